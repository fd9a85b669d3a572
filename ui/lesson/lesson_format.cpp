/*
 * Writes a lesson as indented JSON and reads one back, refusing text that does not hold a whole
 * lesson within its ranges. Writing runs from lessonJson through operationJson and number(), which
 * turns values JSON cannot hold into strings. Reading runs through parseLesson, which wraps the
 * JSON objects in Fields; its getters check presence, type and range and throw a Refusal that
 * names the field's path. parseLesson catches it and returns its text. Both directions share the
 * stateFields table and the "op" tags, so a change on one side needs its match on the other.
 */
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

#include "ui/texts/notation.h"
#include "ui/texts/text_style.h"

namespace korvesta {

namespace {

// The flags and palette indices of the state record, by their names in the file,
// with the largest value each takes; the current point goes with them.
struct StateField {
    std::string_view name;
    // A pointer to member lets one table drive both the writing loop in lessonJson and the reading
    // loop in parseLesson.
    std::int16_t PlotState::*field;
    // Inclusive; parseLesson takes 0 as the lower bound for each row.
    std::int16_t max;
};
// A row added here becomes a required field: parseLesson refuses a file that lacks it, so lessons
// already written would no longer open.
constexpr std::array<StateField, 9> stateFields{{
    {"viewChanged", &PlotState::viewChanged, 1},
    {"gridShown", &PlotState::gridShown, 1},
    {"axesShown", &PlotState::axesShown, 1},
    {"gridColorIndex", &PlotState::gridColorIndex, 15},
    {"powerColorIndex", &PlotState::powerColorIndex, 15},
    {"rationalColorIndex", &PlotState::rationalColorIndex, 15},
    {"modulusColorIndex", &PlotState::modulusColorIndex, 15},
    {"polynomialColorIndex", &PlotState::polynomialColorIndex, 15},
    {"backColorIndex", &PlotState::backColorIndex, 15},
}};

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

// The "op" value is the tag by which operationOf picks the type again. An alternative added to
// SceneOperation needs a branch here and one there.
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
            // One record type is written under two tags; its kind is kept in the tag alone.
            if constexpr (std::is_same_v<T, LinesRecord>)
                return {{"op", o.kind == LinesRecord::Kind::grid ? "grid" : "axes"},
                        {"b", number(o.b)},
                        {"c", number(o.c)},
                        {"color", static_cast<double>(o.color)}};
            if constexpr (std::is_same_v<T, DrawRecord>) {
                QJsonArray values;
                for (double v : o.values) values.append(number(v));
                const DrawSummary& s = o.summary;
                // The counts become doubles, which are exact up to 2^53. An absent pole is written
                // as null rather than left out, since the reader refuses a missing field.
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

    // Builds the name shown in a refusal: "zoom" inside "camera" gives "camera.zoom", while the
    // root, whose path is empty, gives the bare name.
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
    // The length is counted in UTF-16 units and the limit is inclusive; an empty text is accepted.
    [[nodiscard]] QString text(const QString& name, qsizetype longest = maxBoxText) const {
        const QJsonValue v = value(name);
        if (!v.isString()) missing(path(name));
        if (v.toString().size() > longest) outOfRange(path(name));
        return v.toString();
    }
    // A number, or one written as a string.
    [[nodiscard]] double real(const QString& name) const { return realOf(value(name), path(name)); }
    // The strings "inf", "-inf" and "nan" are understood first and then refused, so they are
    // reported as out of range and not as a wrong type.
    [[nodiscard]] double finite(const QString& name) const {
        const double v = real(name);
        if (!std::isfinite(v)) outOfRange(path(name));
        return v;
    }
    [[nodiscard]] float single(const QString& name) const {
        const double v = real(name);
        // Accepts only a double that a float holds exactly: 0.5 passes, while 0.1 is refused
        // because the nearest float differs from it. NaN is let through by its own test, as it
        // never equals itself.
        if (!std::isnan(v) && static_cast<double>(static_cast<float>(v)) != v) outOfRange(path(name));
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

// Picks the operation by its tag and reads the fields that type needs; where is a path such as
// "scene[3]". Members are read in the order they are written, as brace initialisation evaluates
// left to right, so the first bad field is the one named.
SceneOperation operationOf(const QJsonValue& value, const QString& where) {
    const Fields f(value, where);
    const QString op = f.text(QStringLiteral("op"), 16);
    if (op == QLatin1String("line"))
        return SceneLine{f.single("x1"), f.single("y1"), f.single("x2"), f.single("y2"), f.color("color")};
    if (op == QLatin1String("clear")) return SceneClear{};
    if (op == QLatin1String("width"))
        return SceneWidth{static_cast<std::int16_t>(
            f.integer("width", std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()))};
    if (op == QLatin1String("back")) return SceneBack{f.color("color")};
    // The view and the grid and axes records take finite numbers only, while the start, end and
    // values of a draw are read with realOf's rules and may be infinite or NaN.
    if (op == QLatin1String("view")) return SurfaceView{f.finite("x1"), f.finite("y1"), f.finite("x2"), f.finite("y2")};
    if (op == QLatin1String("grid") || op == QLatin1String("axes"))
        return LinesRecord{op == QLatin1String("grid") ? LinesRecord::Kind::grid : LinesRecord::Kind::axes,
                           f.finite("b"), f.finite("c"), f.color("color")};
    // The other tags have returned by now, so whatever is not "draw" is unknown.
    if (op != QLatin1String("draw")) outOfRange(f.path(QStringLiteral("op")));
    DrawRecord r;
    // With lessonFamilyCount at 4 the range is 0 to 3, which fits the eight-bit type.
    r.family = static_cast<std::uint8_t>(f.integer("family", 0, lessonFamilyCount - 1));
    const QJsonValue values = f.value("values");
    // The count must match exactly because the loop below reads one element for each box. A wrong
    // count is reported like a wrong type.
    if (!values.isArray() || values.toArray().size() != static_cast<qsizetype>(textBoxCount))
        missing(f.path(QStringLiteral("values")));
    for (std::size_t i = 0; i < textBoxCount; ++i)
        r.values[i] = Fields::realOf(values.toArray().at(static_cast<qsizetype>(i)), f.path(QStringLiteral("values")));
    r.start = f.real("start");
    r.end = f.real("end");
    r.color = f.color("color");
    r.samples = static_cast<std::uint64_t>(f.integer("samples", 0, lessonMaxSamples));
    const QJsonValue skipped = f.value("skipped");
    if (!skipped.isArray() || skipped.toArray().size() != 2) missing(f.path(QStringLiteral("skipped")));
    for (qsizetype i = 0; i < 2; ++i)
        r.summary.skipped[static_cast<std::size_t>(i)] = static_cast<std::uint64_t>(
            Fields::integerOf(skipped.toArray().at(i), f.path(QStringLiteral("skipped")), 0, exactIntegers));
    // Checked before points() is asked for the upper limit of outside, so that limit comes from
    // counts already found consistent.
    if (r.summary.allSkipped() > r.samples) outOfRange(f.path(QStringLiteral("skipped")));
    r.summary.outside = static_cast<std::uint64_t>(f.integer("outside", 0, static_cast<double>(r.points())));
    r.summary.outsideLowY = f.real("outsideLowY");
    r.summary.outsideHighY = f.real("outsideHighY");
    // A null leaves the optional pole empty; anything else must be a number or one of the strings
    // realOf knows.
    if (!f.value("pole").isNull()) r.summary.pole = f.real("pole");
    return r;
}

}  // namespace

// Boxes, state fields and buttons are keyed by name and not by index, so their tables may be
// reordered without breaking saved lessons, but renaming an entry makes older files unreadable.
QByteArray lessonJson(const Lesson& lesson) {
    QJsonObject boxes;
    for (std::size_t i = 0; i < textBoxCount; ++i) boxes.insert(key(textBoxes[i].name), lesson.texts[i]);
    QJsonObject state;
    for (const StateField& row : stateFields) state.insert(key(row.name), lesson.state.*row.field);
    state.insert("curX", number(lesson.state.curX));
    state.insert("curY", number(lesson.state.curY));
    QJsonObject buttons;
    for (std::size_t i = 0; i < engineButtonCount; ++i)
        buttons.insert(key(engineButtons[i].name), lookJson(lesson.looks[i]));
    QJsonArray scene;
    // The array keeps the order of the scene, which parseLesson restores.
    for (const SceneOperation& operation : lesson.scene) scene.append(operationJson(operation));
    const QJsonObject root{
        {"version", lessonVersion},
        {"boxes", boxes},
        {"state", state},
        {"buttons", buttons},
        {"camera", QJsonObject{{"zoom", lesson.zoom}, {"panX", lesson.pan.x()}, {"panY", lesson.pan.y()}}},
        {"scene", scene},
    };
    // root is const, so the optional field goes into a copy. An empty notation is left out, and
    // parseLesson then leaves it empty again.
    QJsonObject withNotation = root;
    if (!lesson.notation.isEmpty()) withNotation.insert("notation", lesson.notation);
    return QJsonDocument(withNotation).toJson(QJsonDocument::Indented);
}

// Checks from the coarse to the fine: size, syntax, a root object, the version, then the fields.
// The first failure ends the reading with its message, and the lesson filled so far is dropped.
std::variant<Lesson, QString> parseLesson(const QByteArray& json) {
    // Tested before parsing, so an oversized text costs no parse. A text of exactly 16777216 bytes
    // still passes, and the message gives the limit as 16.
    if (json.size() > maxLessonBytes)
        return QCoreApplication::translate("LessonFile", "الملف أكبر مما يكون عليه درس، والحد %1 ميغابايت")
            .arg(maxLessonBytes / (1024 * 1024));
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        return QCoreApplication::translate("LessonFile", "ليس نص درس سليمًا: النص تالف عند الموضع %1").arg(error.offset);
    // An array at the root is valid JSON but has no named fields to read.
    if (!document.isObject())
        return QCoreApplication::translate("LessonFile", "ليس نص درس: النص سليم لكنه لا يحمل حقول درس");
    try {
        const Fields root(document.object(), QString());
        const QJsonValue version = root.value(QStringLiteral("version"));
        // The version is judged before the other fields, so a newer lesson gets its own message
        // and not a complaint about some field. The upper bound keeps the cast to qint64 exact; 0
        // is refused as out of range.
        const double v = Fields::integerOf(version, QStringLiteral("version"), 1, exactIntegers);
        if (v > lessonVersion)
            return QCoreApplication::translate(
                       "LessonFile",
                       "حُفظ الدرس بإصدار أحدث من كورفيستا (صيغة الدرس %1، وهذا الإصدار يقرأ حتى %2)؛ افتحه "
                       "بإصدار أحدث")
                .arg(static_cast<qint64>(v))
                .arg(lessonVersion);
        Lesson lesson;
        const Fields boxes(root.value(QStringLiteral("boxes")), QStringLiteral("boxes"));
        for (std::size_t i = 0; i < textBoxCount; ++i) lesson.texts[i] = boxes.text(key(textBoxes[i].name));
        const Fields state(root.value(QStringLiteral("state")), QStringLiteral("state"));
        for (const StateField& row : stateFields)
            lesson.state.*row.field = static_cast<std::int16_t>(state.integer(key(row.name), 0, row.max));
        lesson.state.curX = state.real(QStringLiteral("curX"));
        lesson.state.curY = state.real(QStringLiteral("curY"));
        const Fields buttons(root.value(QStringLiteral("buttons")), QStringLiteral("buttons"));
        for (std::size_t i = 0; i < engineButtonCount; ++i) {
            const QString name = key(engineButtons[i].name);
            const Fields look(buttons.value(name), buttons.path(name));
            const QString face = look.text(QStringLiteral("face"), 16);
            // Must come before QColor(face), which also takes colour names such as "red".
            if (!isFace(face)) outOfRange(look.path(QStringLiteral("face")));
            // The values follow the member order of Look: caption, name, description, face.
            lesson.looks[i] = {look.text(QStringLiteral("caption")), look.text(QStringLiteral("name")),
                               look.text(QStringLiteral("description")), QColor(face)};
        }
        const Fields camera(root.value(QStringLiteral("camera")), QStringLiteral("camera"));
        lesson.zoom = camera.finite(QStringLiteral("zoom"));
        // Both limits are allowed, 1/64 and 64. NaN would slip past these comparisons, but
        // finite() has already refused it.
        if (lesson.zoom < lessonMinZoom || lesson.zoom > lessonMaxZoom) outOfRange(camera.path(QStringLiteral("zoom")));
        lesson.pan = QPointF(camera.finite(QStringLiteral("panX")), camera.finite(QStringLiteral("panY")));
        // The limit holds for each axis separately, and exactly 1e9 is still accepted.
        if (std::abs(lesson.pan.x()) > maxPan || std::abs(lesson.pan.y()) > maxPan)
            outOfRange(camera.path(QStringLiteral("pan")));
        const QJsonValue scene = root.value(QStringLiteral("scene"));
        if (!scene.isArray()) missing(QStringLiteral("scene"));
        const QJsonArray operations = scene.toArray();
        // The index goes into the path counted from zero, so a fault in the first operation is
        // reported under "scene[0]".
        for (qsizetype i = 0; i < operations.size(); ++i)
            lesson.scene.push_back(operationOf(operations.at(i), QStringLiteral("scene[%1]").arg(i)));
        // A lesson written before notations were kept opens in the one in use.
        if (root.object().contains(QStringLiteral("notation"))) {
            lesson.notation = root.text(QStringLiteral("notation"), 16);
            // A key that notationNamed does not know is refused and not replaced by the notation
            // in use.
            if (!notationNamed(lesson.notation)) outOfRange(QStringLiteral("notation"));
        }
        return lesson;
    } catch (const Refusal& refusal) {
        return refusal.why;
    }
}

}  // namespace korvesta
