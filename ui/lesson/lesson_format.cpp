#include "ui/lesson/lesson_format.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string_view>
#include <type_traits>

#include "engine/families.h"
#include "engine/operations.h"
#include "engine/sample_sequence.h"
#include "ui/texts/notation.h"
#include "ui/texts/text_style.h"

namespace korvesta {

namespace {

// The boxes of version 1 of the format, in the order its Draws list their
// values: the boxes of its day, for ever.
constexpr std::array<std::string_view, 28> version1Boxes{
    "s",  "a",  "bb", "r",  "cc", "A1", "A2", "A3", "d1", "d2", "d3", "d4", "b1", "b2",
    "b3", "b4", "b5", "b6", "N",  "M",  "n1", "m1", "n2", "m2", "n4", "m4", "b",  "c",
};

// The largest integer a JSON number holds exactly.
constexpr double exactIntegers = 9007199254740992.0;  // 2^53
// The largest move of the camera read, in designed pixels.
constexpr double maxPan = 1e9;
// The longest text of a box read: what a line edit takes at most.
constexpr qsizetype maxBoxText = 32767;

// The size is passed along because a string_view need not end in a null character.
QString key(std::string_view name) { return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())); }

QJsonValue number(double v) {
    // QJsonDocument would write NaN and the infinities as null, which realOf refuses, so they
    // travel as strings.
    if (std::isnan(v)) return QStringLiteral("nan");
    if (std::isinf(v)) return v > 0 ? QStringLiteral("inf") : QStringLiteral("-inf");
    // v == 0 holds for both zeros, so the sign bit tells them apart: -0.0 becomes "-0" and 0.0
    // stays the number 0.
    if (v == 0 && std::signbit(v)) return QStringLiteral("-0");
    return v;
}

// HexRgb gives "#rrggbb" without an alpha, the one form isFace accepts on the way back.
QJsonObject lookJson(const Look& look) {
    return {{"caption", look.caption},
            {"name", look.name},
            {"description", look.description},
            {"face", look.face.name(QColor::HexRgb)}};
}

QJsonObject operationJson(const SceneOperation& operation) {
    return std::visit(
        [](const auto& o) -> QJsonObject {
            using T = std::decay_t<decltype(o)>;
            if constexpr (std::is_same_v<T, SceneLine>)
                return {{"op", "line"},       {"x1", number(o.x1)}, {"y1", number(o.y1)},
                        {"x2", number(o.x2)}, {"y2", number(o.y2)}, {"color", static_cast<double>(o.color)}};
            if constexpr (std::is_same_v<T, SceneClear>) return {{"op", "clear"}};
            if constexpr (std::is_same_v<T, SceneWidth>) return {{"op", "width"}, {"width", o.width}};
            if constexpr (std::is_same_v<T, SceneBack>)
                return {{"op", "back"}, {"color", static_cast<double>(o.color)}};
            if constexpr (std::is_same_v<T, SurfaceView>)
                return {{"op", "view"},
                        {"x1", number(o.x1)},
                        {"y1", number(o.y1)},
                        {"x2", number(o.x2)},
                        {"y2", number(o.y2)}};
            if constexpr (std::is_same_v<T, LinesRecord>)
                return {{"op", o.kind == LinesRecord::Kind::grid ? "grid" : "axes"},
                        {"b", number(o.b)},
                        {"c", number(o.c)},
                        {"color", static_cast<double>(o.color)}};
            if constexpr (std::is_same_v<T, DrawRecord>) {
                // The values the Draw converted, by the names of their boxes; a box it
                // never needed has none.
                QJsonObject values;
                for (std::size_t i = 0; i < textBoxCount; ++i)
                    if (!std::isnan(o.values[i])) values.insert(key(textBoxes[i].name), number(o.values[i]));
                const DrawSummary& s = o.summary;
                return {{"op", "draw"},
                        {"family", o.family},
                        {"values", values},
                        {"start", number(o.start)},
                        {"end", number(o.end)},
                        {"color", static_cast<double>(o.color)},
                        {"samples", static_cast<double>(o.samples)},
                        {"skipped", QJsonArray{static_cast<double>(s.skipped[0]), static_cast<double>(s.skipped[1])}},
                        {"outside", static_cast<double>(s.outside)},
                        {"outsideLowY", number(s.outsideLowY)},
                        {"outsideHighY", number(s.outsideHighY)},
                        {"pole", s.pole ? number(*s.pole) : QJsonValue()}};
            }
        },
        operation);
}

// A face as the file writes it, "#rrggbb". Other forms of a colour (a name, an
// alpha, more digits) would not be written back as they were read.
bool isFace(const QString& face) {
    const auto hex = [](QChar c) {
        return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
    };
    // The size is tested first, so face[0] is not read from an empty text. Upper-case digits pass
    // too; lookJson writes them in lower case.
    return face.size() == 7 && face[0] == u'#' && std::all_of(face.begin() + 1, face.end(), hex);
}

// Why a lesson is refused, in Arabic.
struct Refusal {
    QString why;
};

// Serves both an absent field and one of the wrong type. As it does not return, callers need no
// return statement after it.
[[noreturn]] void missing(const QString& field) {
    throw Refusal{
        QCoreApplication::translate("LessonFile", "الحقل «%1» مفقود أو من نوع غير صحيح").arg(leftToRight(field))};
}
[[noreturn]] void outOfRange(const QString& field) {
    throw Refusal{
        QCoreApplication::translate("LessonFile", "قيمة الحقل «%1» خارج المدى المسموح").arg(leftToRight(field))};
}

// The fields of one object of the file, each read by its name and checked.
class Fields {
public:
    // The path is stored before the check because missing() names it, and where has been moved
    // from by then.
    Fields(const QJsonValue& value, QString where) : m_where(std::move(where)) {
        if (!value.isObject()) missing(m_where);
        m_object = value.toObject();
    }

    [[nodiscard]] QString path(const QString& name) const {
        return m_where.isEmpty() ? name : m_where + QLatin1Char('.') + name;
    }
    [[nodiscard]] QJsonValue value(const QString& name) const {
        // An absent name comes back as Undefined. A null counts as present and is passed on, which
        // the "pole" field of a draw relies on.
        const QJsonValue v = m_object.value(name);
        if (v.isUndefined()) missing(path(name));
        return v;
    }
    [[nodiscard]] QString text(const QString& name, qsizetype longest = maxBoxText) const {
        const QJsonValue v = value(name);
        if (!v.isString()) missing(path(name));
        if (v.toString().size() > longest) outOfRange(path(name));
        return v.toString();
    }
    // A number, or one written as a string.
    [[nodiscard]] double real(const QString& name) const { return realOf(value(name), path(name)); }
    [[nodiscard]] double finite(const QString& name) const {
        const double v = real(name);
        if (!std::isfinite(v)) outOfRange(path(name));
        return v;
    }
    // A finite number of single precision, as the surface takes it.
    [[nodiscard]] float single(const QString& name) const {
        const double v = finite(name);
        if (std::fabs(v) > std::numeric_limits<float>::max() || static_cast<double>(static_cast<float>(v)) != v)
            outOfRange(path(name));
        return static_cast<float>(v);
    }
    // Returns a double that is whole and within low and high. Callers cast it afterwards, so the
    // bounds they pass must fit the type they cast to.
    [[nodiscard]] double integer(const QString& name, double low, double high) const {
        return integerOf(value(name), path(name), low, high);
    }
    [[nodiscard]] Color color(const QString& name) const {
        return static_cast<Color>(integer(name, 0, std::numeric_limits<Color>::max()));
    }
    // Lets parseLesson ask whether an optional field is there, since value() refuses when it is
    // not.
    [[nodiscard]] const QJsonObject& object() const { return m_object; }

    // Static, so that array elements, which have no name of their own, can be read with the path
    // of their array.
    static double realOf(const QJsonValue& v, const QString& field) {
        if (v.isDouble()) return v.toDouble();
        // Just the four spellings number() writes are known; a string such as "1.5" falls through
        // to the refusal below.
        if (v.isString()) {
            const QString s = v.toString();
            if (s == QLatin1String("nan")) return std::numeric_limits<double>::quiet_NaN();
            if (s == QLatin1String("inf")) return std::numeric_limits<double>::infinity();
            if (s == QLatin1String("-inf")) return -std::numeric_limits<double>::infinity();
            if (s == QLatin1String("-0")) return -0.0;
        }
        missing(field);
    }
    static double integerOf(const QJsonValue& v, const QString& field, double low, double high) {
        if (!v.isDouble()) missing(field);
        const double d = v.toDouble();
        // A fraction differs from its floor, so 2.5 is refused and 3.0 passes. Both bounds are
        // inclusive. Strings were turned away above, so NaN does not get here.
        if (d != std::floor(d) || d < low || d > high) outOfRange(field);
        return d;
    }

private:
    QString m_where;
    QJsonObject m_object;
};

// A box of a family's formula, by its name; none for a name of no such box.
std::optional<TextBox> coefficientNamed(const FamilySpec& family, const QString& name) {
    for (const FamilyBox& coefficient : family.coefficients)
        if (key(textBoxName(coefficient.box)) == name) return coefficient.box;
    return std::nullopt;
}

// The values a Draw converted: each one a box of its family's formula, a
// finite number (what a box converts to), or none where the Draw never needed it.
void readValues(DrawRecord& r, const Fields& f, int version) {
    const FamilySpec& family = families[r.family];
    const QString where = f.path(QStringLiteral("values"));
    const QJsonValue values = f.value("values");
    const auto take = [&](const QString& name, const QJsonValue& value) {
        const double v = Fields::realOf(value, where + QLatin1Char('.') + name);
        if (std::isnan(v)) return;
        const std::optional<TextBox> box = coefficientNamed(family, name);
        if (!box || !std::isfinite(v)) outOfRange(where + QLatin1Char('.') + name);
        r.values[static_cast<std::size_t>(*box)] = v;
    };
    if (version == 1) {
        // A list in the order of the boxes of its day.
        if (!values.isArray() || values.toArray().size() != static_cast<qsizetype>(version1Boxes.size()))
            missing(where);
        for (std::size_t i = 0; i < version1Boxes.size(); ++i)
            take(key(version1Boxes[i]), values.toArray().at(static_cast<qsizetype>(i)));
        return;
    }
    if (!values.isObject()) missing(where);
    const QJsonObject byName = values.toObject();
    for (auto it = byName.begin(); it != byName.end(); ++it) take(it.key(), it.value());
}

DrawRecord drawOf(const Fields& f, int version) {
    DrawRecord r;
    r.family = static_cast<std::uint8_t>(f.integer("family", 0, familyCount - 1));
    const FamilySpec& family = families[r.family];
    readValues(r, f, version);
    r.start = f.finite("start");
    r.end = f.finite("end");
    r.color = f.color("color");
    // No more samples than the domain holds, counted as the Draw takes them: a
    // Draw stopped early holds fewer, none more.
    r.samples = static_cast<std::uint64_t>(f.integer("samples", 0, drawSampleLimit));
    if (r.samples > 0 && SampleSequence(r.start, family.step).skipUpTo(r.end, r.samples) < r.samples)
        outOfRange(f.path(QStringLiteral("samples")));
    const QJsonValue skipped = f.value("skipped");
    if (!skipped.isArray() || skipped.toArray().size() != 2) missing(f.path(QStringLiteral("skipped")));
    for (qsizetype i = 0; i < 2; ++i)
        r.summary.skipped[static_cast<std::size_t>(i)] = static_cast<std::uint64_t>(
            Fields::integerOf(skipped.toArray().at(i), f.path(QStringLiteral("skipped")), 0, exactIntegers));
    if (r.summary.allSkipped() > r.samples) outOfRange(f.path(QStringLiteral("skipped")));
    r.summary.outside = static_cast<std::uint64_t>(f.integer("outside", 0, static_cast<double>(r.points())));
    r.summary.outsideLowY = f.real("outsideLowY");
    r.summary.outsideHighY = f.real("outsideHighY");
    if (!f.value("pole").isNull()) {
        if (!family.pole) outOfRange(f.path(QStringLiteral("pole")));
        r.summary.pole = f.finite("pole");
    }
    return r;
}

SceneOperation operationOf(const QJsonValue& value, const QString& where, int version) {
    const Fields f(value, where);
    const QString op = f.text(QStringLiteral("op"), 16);
    if (op == QLatin1String("line"))
        return SceneLine{f.single("x1"), f.single("y1"), f.single("x2"), f.single("y2"), f.color("color")};
    if (op == QLatin1String("clear")) return SceneClear{};
    if (op == QLatin1String("width"))
        return SceneWidth{static_cast<std::int16_t>(
            f.integer("width", std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()))};
    if (op == QLatin1String("back")) return SceneBack{f.color("color")};
    if (op == QLatin1String("view")) return SurfaceView{f.finite("x1"), f.finite("y1"), f.finite("x2"), f.finite("y2")};
    if (op == QLatin1String("grid") || op == QLatin1String("axes"))
        return LinesRecord{op == QLatin1String("grid") ? LinesRecord::Kind::grid : LinesRecord::Kind::axes,
                           f.finite("b"), f.finite("c"), f.color("color")};
    if (op != QLatin1String("draw")) outOfRange(f.path(QStringLiteral("op")));
    return drawOf(f, version);
}

}  // namespace

QByteArray lessonJson(const Lesson& lesson) {
    QJsonObject boxes;
    for (std::size_t i = 0; i < textBoxCount; ++i) boxes.insert(key(textBoxes[i].name), lesson.texts[i]);
    QJsonObject state;
    for (const PlotStateFlag& row : plotStateFlags) state.insert(key(row.name), lesson.state.*row.field);
    for (const PlotStateReal& row : plotStateReals) state.insert(key(row.name), number(lesson.state.*row.field));
    QJsonObject buttons;
    for (std::size_t i = 0; i < engineButtonCount; ++i)
        buttons.insert(key(engineButtons[i].name), lookJson(lesson.looks[i]));
    QJsonArray scene;
    for (const SceneOperation& operation : lesson.scene) scene.append(operationJson(operation));
    const QJsonObject root{
        {"version", lessonVersion},
        {"boxes", boxes},
        {"state", state},
        {"buttons", buttons},
        {"camera",
         QJsonObject{
             {"zoom", number(lesson.zoom)}, {"panX", number(lesson.pan.x())}, {"panY", number(lesson.pan.y())}}},
        {"scene", scene},
    };
    QJsonObject withNotation = root;
    if (!lesson.notation.isEmpty()) withNotation.insert("notation", lesson.notation);
    return QJsonDocument(withNotation).toJson(QJsonDocument::Indented);
}

std::variant<Lesson, QString> parseLesson(const QByteArray& json) {
    if (json.size() > maxLessonBytes)
        return QCoreApplication::translate("LessonFile", "الملف أكبر مما يكون عليه درس، والحد %1 ميغابايت")
            .arg(maxLessonBytes / (1024 * 1024));
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        return QCoreApplication::translate("LessonFile", "ليس نص درس سليمًا: النص تالف عند الموضع %1").arg(error.offset);
    if (!document.isObject())
        return QCoreApplication::translate("LessonFile", "ليس نص درس: النص سليم لكنه لا يحمل حقول درس");
    try {
        const Fields root(document.object(), QString());
        const QJsonValue version = root.value(QStringLiteral("version"));
        const double v = Fields::integerOf(version, QStringLiteral("version"), 1, exactIntegers);
        if (v > lessonVersion)
            return QCoreApplication::translate(
                       "LessonFile",
                       "حُفظ الدرس بإصدار أحدث من كورفيستا (صيغة الدرس %1، وهذا الإصدار يقرأ حتى %2)؛ افتحه "
                       "بإصدار أحدث")
                .arg(static_cast<qint64>(v))
                .arg(lessonVersion);
        Lesson lesson;
        // What a lesson of an earlier version lacks takes what the window opens with.
        const auto optional = [&](const QString& name) {
            const QJsonValue v = root.object().value(name);
            return v.isUndefined() ? std::optional<Fields>() : std::optional<Fields>(Fields(v, name));
        };
        const std::optional<Fields> boxes = optional(QStringLiteral("boxes"));
        for (std::size_t i = 0; i < textBoxCount; ++i) {
            const QString name = key(textBoxes[i].name);
            lesson.texts[i] = boxes && boxes->object().contains(name)
                                  ? boxes->text(name)
                                  : QString::fromUtf8(textBoxes[i].firstText.data(),
                                                      static_cast<qsizetype>(textBoxes[i].firstText.size()));
        }
        if (const std::optional<Fields> state = optional(QStringLiteral("state"))) {
            for (const PlotStateFlag& row : plotStateFlags)
                if (state->object().contains(key(row.name)))
                    lesson.state.*row.field = static_cast<std::int16_t>(state->integer(key(row.name), 0, row.max));
            for (const PlotStateReal& row : plotStateReals)
                if (state->object().contains(key(row.name))) lesson.state.*row.field = state->real(key(row.name));
        }
        const Fields buttons(root.value(QStringLiteral("buttons")), QStringLiteral("buttons"));
        for (std::size_t i = 0; i < engineButtonCount; ++i) {
            const QString name = key(engineButtons[i].name);
            const Fields look(buttons.value(name), buttons.path(name));
            const QString face = look.text(QStringLiteral("face"), 16);
            if (!isFace(face)) outOfRange(look.path(QStringLiteral("face")));
            lesson.looks[i] = {look.text(QStringLiteral("caption")), look.text(QStringLiteral("name")),
                               look.text(QStringLiteral("description")), QColor(face)};
        }
        if (const std::optional<Fields> camera = optional(QStringLiteral("camera"))) {
            lesson.zoom = camera->finite(QStringLiteral("zoom"));
            if (lesson.zoom < lessonMinZoom || lesson.zoom > lessonMaxZoom)
                outOfRange(camera->path(QStringLiteral("zoom")));
            lesson.pan = QPointF(camera->finite(QStringLiteral("panX")), camera->finite(QStringLiteral("panY")));
            if (std::abs(lesson.pan.x()) > maxPan || std::abs(lesson.pan.y()) > maxPan)
                outOfRange(camera->path(QStringLiteral("pan")));
        }
        const QJsonValue scene = root.value(QStringLiteral("scene"));
        if (!scene.isArray()) missing(QStringLiteral("scene"));
        const QJsonArray operations = scene.toArray();
        for (qsizetype i = 0; i < operations.size(); ++i)
            lesson.scene.push_back(
                operationOf(operations.at(i), QStringLiteral("scene[%1]").arg(i), static_cast<int>(v)));
        // A lesson written before notations were kept opens in the one in use.
        if (root.object().contains(QStringLiteral("notation"))) {
            lesson.notation = root.text(QStringLiteral("notation"), 16);
            if (!notationNamed(lesson.notation)) outOfRange(QStringLiteral("notation"));
        }
        return lesson;
    } catch (const Refusal& refusal) {
        return refusal.why;
    }
}

}  // namespace korvesta
