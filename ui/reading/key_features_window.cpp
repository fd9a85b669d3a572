#include "ui/reading/key_features_window.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeySequence>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollBar>
#include <QShortcut>
#include <QStringList>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <cmath>

#include "engine/key_features.h"
#include "engine/scene.h"
#include "platform/expression.h"
#include "ui/menu/window_beside.h"
#include "ui/overlays/number_text.h"
#include "ui/overlays/picture_marks.h"
#include "ui/texts/notation.h"
#include "ui/texts/text.h"
#include "ui/texts/text_style.h"
#include "ui/window/form_description.h"
#include "ui/window/main_window.h"

namespace korvesta {

namespace {

// What each kind of curve is, in the textbook's words; %1 the formula, the
// exponent or the degree where the kind names one.
struct KindText {
    CurveKind kind;
    std::string_view words;
};
constexpr std::array<KindText, 10> kindTexts{{
    {CurveKind::nothing, QT_TRANSLATE_NOOP("KeyFeatures", "لا قيمة حقيقية للدالة عند أي عدد س، فلا منحنى لها")},
    {CurveKind::constant, QT_TRANSLATE_NOOP("KeyFeatures", "الدالة ثابتة، ومنحناها مستقيم أفقي: د(س) = %1")},
    {CurveKind::line, QT_TRANSLATE_NOOP("KeyFeatures", "المنحنى مستقيم: د(س) = %1")},
    {CurveKind::parabola, QT_TRANSLATE_NOOP("KeyFeatures", "المنحنى قطع مكافئ")},
    {CurveKind::cubic, QT_TRANSLATE_NOOP("KeyFeatures", "المنحنى منحنى دالة من الدرجة الثالثة")},
    {CurveKind::hyperbola, QT_TRANSLATE_NOOP("KeyFeatures", "المنحنى قطع زائد")},
    {CurveKind::vShape, QT_TRANSLATE_NOOP("KeyFeatures", "المنحنى نصفا مستقيمين يلتقيان في الرأس")},
    {CurveKind::power, QT_TRANSLATE_NOOP("KeyFeatures", "المنحنى منحنى قوة أسها %1")},
    {CurveKind::polynomial, QT_TRANSLATE_NOOP("KeyFeatures", "المنحنى منحنى كثيرة حدود من الدرجة %1")},
    {CurveKind::sumOfPowers,
     QT_TRANSLATE_NOOP("KeyFeatures", "الدالة مجموع قوى للمتغير س، ليست أسسها كلها أعدادًا صحيحة موجبة")},
}};

// Whether the window's texts and its table read from right to left, as in Arabic.
bool rightToLeft() { return QGuiApplication::isRightToLeft(); }

// The arrows of the table, up or down in the direction it runs: towards the
// left in Arabic, towards the right in a language written from left to right.
QString rising() { return rightToLeft() ? QStringLiteral("↖") : QStringLiteral("↗"); }
QString falling() { return rightToLeft() ? QStringLiteral("↙") : QStringLiteral("↘"); }
QString level() { return rightToLeft() ? QStringLiteral("←") : QStringLiteral("→"); }

// The direction of the window's rich text.
QString direction() { return rightToLeft() ? QStringLiteral("rtl") : QStringLiteral("ltr"); }

double valueOf(const DrawRecord& record, TextBox box) { return record.values[static_cast<std::size_t>(box)]; }

QString describe(TextBox box) { return translated("Families", familyBoxDescription(box)); }

// The boxes of the family whose texts now give other values than the Draw's.
QStringList changedBoxes(const FamilySpec& family, const DrawRecord& record, const Controls& boxes) {
    QStringList changed;
    const auto check = [&](TextBox box, double drawn) {
        if (std::isnan(drawn)) return;
        const std::optional<double> now = evaluate(boxes.text(box)).value;
        if (!now || *now != drawn) changed << describe(box);
    };
    for (const FamilyBox& box : family.coefficients) check(box.box, valueOf(record, box.box));
    check(family.start.box, record.start);
    check(family.end.box, record.end);
    return changed;
}

// Mathematics written for the window, or spoken for assistive tools, which
// read the window's text without its raised exponents.
struct Voice {
    const QLocale& locale;
    bool spoken = false;

    [[nodiscard]] QString pick(const MathText& t, bool rich = false) const {
        return spoken ? spokenText(t) : rich ? richText(t) : plainText(t);
    }
    [[nodiscard]] MathWriter writer() const { return mathWriter(locale); }
    [[nodiscard]] QString number(const Number& n) const { return pick(writer().number(n)); }
    [[nodiscard]] QString bound(const Bound& b) const { return pick(writer().bound(b)); }
    [[nodiscard]] QString point(const Point& p) const { return pick(writer().point(p)); }
    [[nodiscard]] QString interval(const Interval& i) const { return pick(writer().interval(i)); }
    [[nodiscard]] QString set(std::span<const Interval> s) const { return pick(writer().set(s)); }
    [[nodiscard]] QString sum(std::span<const PowerTerm> t) const { return pick(writer().sum(t), true); }
    [[nodiscard]] QString line(const Line& l) const { return pick(writer().line(l), true); }
    [[nodiscard]] QString formula(const DrawRecord& r) const {
        return pick(writer().formula(families[r.family].id, r.values), true);
    }
};

QString kindSentence(const KeyFeatures& f, const DrawRecord& record, const Voice& v) {
    QString words = translated("KeyFeatures", std::ranges::find(kindTexts, f.kind, &KindText::kind)->words);
    switch (f.kind) {
    case CurveKind::constant:
    case CurveKind::line: words = words.arg(v.sum(f.simplified)); break;
    case CurveKind::power: words = words.arg(v.number(Number::of(valueOf(record, TextBox::r)))); break;
    case CurveKind::polynomial: words = words.arg(v.number(f.simplified.back().e)); break;
    default: break;
    }
    if (!f.because.empty()) {
        QStringList reasons;
        for (const TextBox box : f.because)
            reasons << QStringLiteral("%1 = %2").arg(describe(box), v.number(Number::of(valueOf(record, box))));
        words = QCoreApplication::translate("KeyFeatures", "%1، لأن %2")
                    .arg(words, reasons.join(QCoreApplication::translate("KeyFeatures", " و",
                                                                         "between the reasons a curve is what it is")));
    }
    const bool formulaTold = f.kind == CurveKind::constant || f.kind == CurveKind::line;
    if (!formulaTold && f.family == FamilyId::polynomial && !f.simplified.empty())
        words = QCoreApplication::translate("KeyFeatures", "%1: د(س) = %2").arg(words, v.sum(f.simplified));
    return words + QStringLiteral(".");
}

QString joined(const QStringList& parts) {
    return parts.join(QCoreApplication::translate("KeyFeatures", "، ", "between the items of a list"));
}

// The features as a list, in the order a textbook asks for them.
QStringList featureItems(const KeyFeatures& f, const DrawRecord& record, const Voice& v) {
    QStringList items{kindSentence(f, record, v)};
    items << QCoreApplication::translate("KeyFeatures", "مجال التعريف: %1").arg(v.set(f.domain));
    items << QCoreApplication::translate("KeyFeatures", "المجال المرسوم: %1").arg(v.interval(f.drawn));
    if (f.kind == CurveKind::nothing) return items;

    if (f.onXAxis)
        items << QCoreApplication::translate("KeyFeatures",
                                             "المنحنى على محور السينات: د(س) = ٠ لكل س من مجال التعريف.");
    else if (f.xIntercepts.empty())
        items << QCoreApplication::translate("KeyFeatures", "لا يقطع المنحنى محور السينات.");
    else {
        QStringList points;
        for (const Number& x : f.xIntercepts) points << v.point({x, Number(0)});
        items << QCoreApplication::translate("KeyFeatures", "يقطع المنحنى محور السينات في %1").arg(joined(points));
    }
    if (f.yIntercept)
        items << QCoreApplication::translate("KeyFeatures", "يقطع المنحنى محور الصادات في %1")
                     .arg(v.point(*f.yIntercept));
    else
        items << QCoreApplication::translate("KeyFeatures",
                                             "لا يقطع المنحنى محور الصادات، فالعدد ٠ ليس من مجال التعريف.");

    if (f.vertex) items << QCoreApplication::translate("KeyFeatures", "الرأس: %1").arg(v.point(*f.vertex));
    if (f.centre) items << QCoreApplication::translate("KeyFeatures", "مركز التناظر: %1").arg(v.point(*f.centre));
    QStringList axes;
    for (const Line& axis : f.axes) axes << v.line(axis);
    if (axes.size() == 1) items << QCoreApplication::translate("KeyFeatures", "محور التناظر: %1").arg(axes.front());
    if (axes.size() > 1) items << QCoreApplication::translate("KeyFeatures", "محورا التناظر: %1").arg(joined(axes));
    // Sums of four powers may have a symmetry that is not looked for; the other curves have none besides.
    const bool symmetryKnown = f.kind != CurveKind::polynomial && f.kind != CurveKind::sumOfPowers;
    if (axes.empty() && !f.centre && symmetryKnown && f.kind != CurveKind::constant && f.kind != CurveKind::line)
        items << QCoreApplication::translate("KeyFeatures", "ليس للمنحنى محور تناظر ولا مركز تناظر.");
    QStringList inflections;
    for (const Point& p : f.inflections) inflections << v.point(p);
    if (inflections.size() == 1)
        items << QCoreApplication::translate("KeyFeatures", "نقطة الانقلاب: %1").arg(inflections.front());
    if (inflections.size() > 1)
        items << QCoreApplication::translate("KeyFeatures", "نقاط الانقلاب: %1").arg(joined(inflections));

    QStringList asymptotes;
    for (const Line& a : f.asymptotes) {
        const QString line = v.line(a);
        QString text = a.vertical ? QCoreApplication::translate("KeyFeatures", "خط تقارب رأسي: %1").arg(line)
                       : a.slope.isZero() ? QCoreApplication::translate("KeyFeatures", "خط تقارب أفقي: %1").arg(line)
                                          : QCoreApplication::translate("KeyFeatures", "خط تقارب مائل: %1").arg(line);
        if (!a.vertical && a.towardsMinusInfinity != a.towardsPlusInfinity)
            text = QCoreApplication::translate("KeyFeatures", "%1 عند %2", "an asymptote towards an infinity")
                       .arg(text, v.bound(Bound::infinite(a.towardsPlusInfinity ? 1 : -1)));
        asymptotes << text;
    }
    if (asymptotes.empty()) items << QCoreApplication::translate("KeyFeatures", "ليس للمنحنى خطوط تقارب.");
    else items << asymptotes;

    items << QCoreApplication::translate("KeyFeatures", "المدى: %1").arg(v.set(f.range));
    const auto intervals = [&v](const std::vector<Interval>& set) {
        QStringList parts;
        for (const Interval& i : set) parts << v.interval(i);
        return parts.join(QCoreApplication::translate("KeyFeatures", " وعلى ", "between intervals"));
    };
    if (!f.increasing.empty())
        items << QCoreApplication::translate("KeyFeatures", "الدالة متزايدة على %1").arg(intervals(f.increasing));
    if (!f.decreasing.empty())
        items << QCoreApplication::translate("KeyFeatures", "الدالة متناقصة على %1").arg(intervals(f.decreasing));
    if (!f.constant.empty())
        items << QCoreApplication::translate("KeyFeatures", "الدالة ثابتة على %1").arg(intervals(f.constant));

    if (f.extrema.empty()) items << QCoreApplication::translate("KeyFeatures", "ليس للدالة قيم قصوى.");
    for (const Extremum& e : f.extrema) {
        // The value, where it is, and whether that is an end of the domain.
        const QString text =
            e.maximum ? (e.absolute ? QCoreApplication::translate("KeyFeatures", "قيمة عظمى مطلقة %1 عند س = %2%3")
                                    : QCoreApplication::translate("KeyFeatures", "قيمة عظمى محلية %1 عند س = %2%3"))
                      : (e.absolute ? QCoreApplication::translate("KeyFeatures", "قيمة صغرى مطلقة %1 عند س = %2%3")
                                    : QCoreApplication::translate("KeyFeatures", "قيمة صغرى محلية %1 عند س = %2%3"));
        items << text.arg(v.number(e.at.y), v.number(e.at.x),
                          e.atEnd ? QCoreApplication::translate("KeyFeatures", "، عند طرف المجال") : QString());
    }

    switch (f.parity) {
    case Parity::even:
        items << QCoreApplication::translate("KeyFeatures", "الدالة زوجية: منحناها متماثل حول محور الصادات.");
        break;
    case Parity::odd:
        items << QCoreApplication::translate("KeyFeatures", "الدالة فردية: منحناها متماثل حول نقطة الأصل.");
        break;
    case Parity::both:
        items << QCoreApplication::translate("KeyFeatures", "الدالة زوجية وفردية معًا، فهي الدالة الصفرية.");
        break;
    case Parity::neither: items << QCoreApplication::translate("KeyFeatures", "الدالة ليست زوجية ولا فردية."); break;
    }
    return items;
}

// Where a value of the table stands in its cell: at the top, at the bottom, or
// across both rows.
enum class Height { top, bottom, middle };

Height heightAfter(Direction before) {  // of a value a run ends at
    return before == Direction::increasing   ? Height::top
           : before == Direction::decreasing ? Height::bottom
                                             : Height::middle;
}
Height heightBefore(Direction after) {  // of a value a run starts from
    return after == Direction::decreasing   ? Height::top
           : after == Direction::increasing ? Height::bottom
                                            : Height::middle;
}

// The table of variations as the textbook draws it, x growing in the direction
// the language is written, from right to left in Arabic: the row of x, the row of the derivative's sign, and the two
// rows of the function, values high or low with the arrows between them.
QString variationsTable(const Variations& v, const QLocale& l) {
    const std::size_t n = v.columns.size();
    // The cells of each row in reading order, the heading first.
    QStringList xRow{QStringLiteral("<th>%1</th>").arg(QCoreApplication::translate("KeyFeatures", "س"))};
    QStringList signRow{QStringLiteral("<th>%1</th>").arg(QCoreApplication::translate("KeyFeatures", "إشارة د′(س)"))};
    QStringList top{
        QStringLiteral("<th rowspan=\"2\">%1</th>").arg(QCoreApplication::translate("KeyFeatures", "تغيّرات د(س)"))},
        bottom;
    const auto cell = [](const QString& text, const QString& attributes = {}) {
        return QStringLiteral("<td align=\"center\"%1>%2</td>").arg(attributes, text);
    };
    for (std::size_t i = 0; i < n; ++i) {
        const Column& c = v.columns[i];
        const Direction* before = i > 0 ? &v.directions[i - 1] : nullptr;
        const Direction* after = i + 1 < n ? &v.directions[i] : nullptr;
        xRow << cell(boundText(c.x, l));
        const bool pole = c.fromLeft && c.fromRight;
        signRow << cell(c.stationary ? numberText(Number(0), l) : pole ? QStringLiteral("‖") : QString());
        // The values: the one at x, or the limits either side of it.
        struct Value {
            QString text;
            Height height;
        };
        std::vector<Value> values;
        if (c.y) {
            const Height h = before ? heightAfter(*before) : heightBefore(*after);
            const Height other = after ? heightBefore(*after) : h;
            values.push_back({numberText(*c.y, l), h == other ? h : Height::middle});
        } else {
            if (c.fromLeft) values.push_back({boundText(*c.fromLeft, l), heightAfter(*before)});
            if (c.fromRight) values.push_back({boundText(*c.fromRight, l), heightBefore(*after)});
        }
        const bool split = values.size() == 2 && values[0].height != values[1].height &&
                           values[0].height != Height::middle && values[1].height != Height::middle;
        if (split) {
            // The bar between the two sides: the limit from the left stands before it
            // in the text's direction (right of it in Arabic), the one from the right after it.
            const auto barred = [&](std::size_t i) {
                return i == 0 ? values[0].text + QStringLiteral(" ‖") : QStringLiteral("‖ ") + values[1].text;
            };
            top << cell(barred(values[0].height == Height::top ? 0 : 1), QStringLiteral(" valign=\"top\""));
            bottom << cell(barred(values[0].height == Height::bottom ? 0 : 1), QStringLiteral(" valign=\"bottom\""));
        } else {
            QStringList texts;
            for (const Value& value : values) texts << value.text;
            const Height h = values.empty() ? Height::middle : values.front().height;
            const QString text = texts.join(QStringLiteral(" ‖ "));
            if (h == Height::middle) top << cell(text, QStringLiteral(" rowspan=\"2\" valign=\"middle\""));
            else if (h == Height::top) top << cell(text, QStringLiteral(" valign=\"top\"")), bottom << cell({});
            else top << cell({}), bottom << cell(text, QStringLiteral(" valign=\"bottom\""));
        }
        if (!after) continue;
        xRow << cell({});
        const QString sign = *after == Direction::increasing   ? QStringLiteral("+")
                             : *after == Direction::decreasing ? QString(QChar(0x2212))
                                                               : numberText(Number(0), l);
        signRow << cell(sign);
        const QString arrow = *after == Direction::increasing   ? rising()
                              : *after == Direction::decreasing ? falling()
                                                                : level();
        top << cell(QStringLiteral("<big>%1</big>").arg(arrow), QStringLiteral(" rowspan=\"2\" valign=\"middle\""));
    }
    // The text layout puts a table's cells from left to right whatever its
    // direction: from right to left, each row is written from its last cell to
    // its heading. A cell spanning two rows keeps the places of the cells under it
    // mirrored too.
    const bool mirrored = rightToLeft();
    QString rows;
    for (QStringList* row : {&xRow, &signRow, &top, &bottom}) {
        if (mirrored) std::ranges::reverse(*row);
        rows += QStringLiteral("<tr>") + row->join(QString()) + QStringLiteral("</tr>");
    }
    return QStringLiteral("<table dir=\"%1\" align=\"%2\" border=\"1\" cellspacing=\"0\" cellpadding=\"6\">")
               .arg(direction(), mirrored ? QStringLiteral("right") : QStringLiteral("left")) +
           rows + QStringLiteral("</table>");
}

// The table of variations in words, from left to right along x: what a screen
// reader reads, since the table's cells stand in the text from right to left.
QString variationsInWords(const Variations& v, const Voice& voice) {
    QStringList sentences;
    for (std::size_t i = 0; i < v.directions.size(); ++i) {
        const Column &left = v.columns[i], &right = v.columns[i + 1];
        const std::optional<Bound> from = left.y ? std::optional(Bound::at(*left.y)) : left.fromRight;
        const std::optional<Bound> to = right.y ? std::optional(Bound::at(*right.y)) : right.fromLeft;
        if (i > 0 && !left.y && left.x.finite())
            sentences
                << QCoreApplication::translate("KeyFeatures", "لا قيمة للدالة عند س = %1").arg(voice.bound(left.x));
        const QString start = voice.bound(left.x), end = voice.bound(right.x);
        const bool increasing = v.directions[i] == Direction::increasing;
        switch (v.directions[i]) {
        case Direction::constant:
            sentences << QCoreApplication::translate("KeyFeatures", "من س = %1 إلى س = %2 تبقى د(س) = %3")
                             .arg(start, end, voice.bound(from ? *from : to.value_or(Bound{})));
            break;
        case Direction::increasing:
        case Direction::decreasing:
            if (from && to)
                sentences << (increasing ? QCoreApplication::translate("KeyFeatures",
                                                                       "من س = %1 إلى س = %2 تتزايد د(س) من %3 إلى %4")
                                         : QCoreApplication::translate("KeyFeatures",
                                                                       "من س = %1 إلى س = %2 تتناقص د(س) من %3 إلى %4"))
                                 .arg(start, end, voice.bound(*from), voice.bound(*to));
            else
                sentences << (increasing
                                  ? QCoreApplication::translate("KeyFeatures", "من س = %1 إلى س = %2 تتزايد د(س)")
                                  : QCoreApplication::translate("KeyFeatures", "من س = %1 إلى س = %2 تتناقص د(س)"))
                                 .arg(start, end);
            break;
        }
    }
    return sentences.join(
               QCoreApplication::translate("KeyFeatures", "؛ ", "between the sentences of the table in words")) +
           QStringLiteral(".");
}

// boxes: the texts of the boxes now, for the family's last Draw; none for an earlier one.
QString curveHtml(const DrawRecord& record, const Controls* boxes, const QLocale& l) {
    const FamilySpec& family = families[record.family];
    QString html = QStringLiteral("<h2>%1</h2><p>%2</p>")
                       .arg(translated("Families", family.name).toHtmlEscaped(), formulaText(record, l));
    const QStringList changed = boxes ? changedBoxes(family, record, *boxes) : QStringList();
    if (!changed.isEmpty())
        html += QCoreApplication::translate(
                    "KeyFeatures",
                    "<p><b>تغيّرت بعد آخر رسم لهذه الدالة:</b> %1. الخصائص هنا للقيم التي رُسم بها المنحنى، لا لما في "
                    "الخانات الآن.</p>")
                    .arg(joined(changed));
    const KeyFeatures f = keyFeatures(record);
    if (!f.missing.empty()) {
        QStringList missing;
        for (const TextBox box : f.missing) missing << describe(box);
        return html + QCoreApplication::translate("KeyFeatures",
                                                  "<p>توقف الرسم قبل أن يحتاج إلى %1، فلا تُعرف خصائص المنحنى.</p>")
                          .arg(joined(missing));
    }
    html += QStringLiteral("<ul>");
    for (const QString& item : featureItems(f, record, Voice{l})) html += QStringLiteral("<li>%1</li>").arg(item);
    html += QStringLiteral("</ul>");
    if (!f.variations.columns.empty())
        html += QStringLiteral("<h3>%1</h3>").arg(QCoreApplication::translate("KeyFeatures", "جدول التغيرات")) +
                variationsTable(f.variations, l) +
                QStringLiteral("<p>%1</p>").arg(variationsInWords(f.variations, Voice{l}));
    return html;
}

// A curve's features in words: its family, its formula, and each feature a sentence.
QString curveSpoken(const DrawRecord& record, const QLocale& l) {
    const Voice voice{l, true};
    QStringList sentences{translated("Families", families[record.family].name), voice.formula(record)};
    const KeyFeatures f = keyFeatures(record);
    if (f.missing.empty()) {
        sentences << featureItems(f, record, voice);
        if (!f.variations.columns.empty()) sentences << variationsInWords(f.variations, voice);
    }
    for (QString& sentence : sentences)
        if (!sentence.endsWith(QLatin1Char('.'))) sentence += QLatin1Char('.');
    // The sentences' own symbols, in words too: f(x) and =.
    static const QRegularExpression isolates(QStringLiteral("[\\x{2066}-\\x{2069}]"));
    const MathWriter writer = voice.writer();
    const QString call = toQString(writer.expr(Expr::call()).plain).remove(isolates);
    const QString equals =
        spokenText(writer.expr(Expr::equation(Expr::variable(), Expr::variable()))).section(QLatin1Char(' '), 1, -2);
    return notated(sentences.join(QLatin1Char(' ')))
        .replace(call, spokenText(writer.expr(Expr::call())))
        .replace(QStringLiteral(" = "), QLatin1Char(' ') + equals + QLatin1Char(' '));
}

// The curves the window tells of.
std::vector<DrawRecord> shownCurves(const Scene& scene) {
    std::vector<DrawRecord> curves = latestDraws(scene);
    if (curves.size() > mostCurves) curves.resize(mostCurves);
    return curves;
}

}  // namespace

bool sameCurve(const DrawRecord& a, const DrawRecord& b) {
    const auto equal = [](double x, double y) { return x == y || (std::isnan(x) && std::isnan(y)); };
    return a.family == b.family && a.start == b.start && a.end == b.end &&
           std::ranges::equal(a.values, b.values, equal);
}

std::vector<DrawRecord> latestDraws(const Scene& scene) {
    std::vector<DrawRecord> latest;
    const std::vector<DrawRecord> draws = scene.draws();
    const auto same = sameCurve;
    for (auto it = draws.rbegin(); it != draws.rend() && latest.size() <= mostCurves; ++it)
        if (std::ranges::none_of(latest, [&](const DrawRecord& r) { return same(r, *it); })) latest.push_back(*it);
    return latest;
}

KeyFeaturesWindow::KeyFeaturesWindow(MainWindow& window)
    : QWidget(&window, Qt::Window),
      m_window(window),
      m_onPicture(new QCheckBox(tr("إظهار الخصائص على الرسم"), this)),
      m_browser(new QTextBrowser(this)) {
    setObjectName(QStringLiteral("keyFeaturesWindow"));
    setWindowTitle(tr("خصائص الدالة"));
    setLayoutDirection(QGuiApplication::layoutDirection());
    setFont(programFont(11));
    m_browser->setObjectName(QStringLiteral("keyFeatures"));
    m_browser->setAccessibleName(tr("خصائص الدالة"));
    m_browser->setOpenLinks(false);
    // A curve's link takes it, every Draw of it, out of the picture.
    connect(m_browser, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) {
        bool number = false;
        const int shown = link.path().toInt(&number);
        const std::vector<DrawRecord> curves = latestDraws(m_window.scene());
        if (link.scheme() != QLatin1String("remove") || !number || shown < 0 ||
            static_cast<std::size_t>(shown) >= curves.size())
            return;
        m_window.whenFree([this, curve = curves[static_cast<std::size_t>(shown)]] {
            m_window.removeDraws([&curve](const DrawRecord& draw) { return sameCurve(draw, curve); });
        });
    });
    // A caret that the keys move through the text, as a screen reader follows it.
    m_browser->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
    QTextOption option = m_browser->document()->defaultTextOption();
    option.setTextDirection(QGuiApplication::layoutDirection());
    m_browser->document()->setDefaultTextOption(option);
    m_onPicture->setObjectName(QStringLiteral("featuresOnPicture"));
    m_onPicture->setChecked(true);
    m_onPicture->setToolTip(
        tr("يرسم خطوط التقارب متقطعة ويعلّم النقاط المهمة على الرسم؛ تظهر في النسخ والحفظ والطباعة"));
    connect(m_onPicture, &QCheckBox::toggled, this, &KeyFeaturesWindow::markPicture);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_browser, 1);
    auto* options = new QVBoxLayout;
    options->setContentsMargins(8, 4, 8, 6);
    options->addWidget(m_onPicture);
    layout->addLayout(options);
    new QShortcut(QKeySequence::Cancel, this, this, &QWidget::close);  // Esc
    // A Draw, a clear, an undo: what the window says follows the scene.
    window.afterEachOperation([features = QPointer(this)] {
        if (features && features->isVisible()) features->refresh();
    });
    resize(640, 700);
}

void KeyFeaturesWindow::showOver(MainWindow& window) {
    auto* features = window.findChild<KeyFeaturesWindow*>(QString(), Qt::FindDirectChildrenOnly);
    if (!features) {
        features = new KeyFeaturesWindow(window);
        placeBesidePicture(*features, window);
    }
    features->refresh();
    features->show();
    features->raise();
    features->activateWindow();
    features->m_browser->setFocus();
}

void KeyFeaturesWindow::refresh() {
    const std::vector<DrawRecord> records = latestDraws(m_window.scene());
    const int scrolled = m_browser->verticalScrollBar()->value();
    // In the notation's names and digits: some sentences write their zero.
    const QString text = html(records, m_window);
    m_browser->setHtml(notated(withLocalDigits(text)));
    m_browser->setAccessibleDescription(spoken(records));
    m_browser->verticalScrollBar()->setValue(scrolled);
    markPicture();
}

void KeyFeaturesWindow::markPicture() {
    auto* overlay = m_window.findChild<MarksOverlay*>();
    if (!overlay) return;
    overlay->setMarks(MarksOverlay::Kind::features, isVisible() && m_onPicture->isChecked()
                                                        ? featureMarks(shownCurves(m_window.scene()))
                                                        : PictureMarks{});
}

void KeyFeaturesWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    markPicture();
}

void KeyFeaturesWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    markPicture();
}

QString KeyFeaturesWindow::spoken(std::span<const DrawRecord> records, const QLocale& locale) {
    QStringList curves;
    for (const DrawRecord& record : records.first(std::min(records.size(), mostCurves)))
        curves << curveSpoken(record, locale);
    return curves.join(QLatin1Char(' '));
}

QString KeyFeaturesWindow::html(std::span<const DrawRecord> records, const Controls& boxes, const QLocale& locale) {
    QString html = QStringLiteral("<html><body dir=\"%1\">").arg(direction());
    if (records.empty()) html += tr("<p>لم يُرسم منحنى بعد. ارسم دالة بزر «رسم» ثم اطلب خصائصها.</p>");
    std::vector<std::uint8_t> seen;  // families whose last Draw came before
    std::size_t shown = 0;
    for (const DrawRecord& record : records.first(std::min(records.size(), mostCurves))) {
        const bool last = std::ranges::find(seen, record.family) == seen.end();
        if (last) seen.push_back(record.family);
        html += curveHtml(record, last ? &boxes : nullptr, locale) +
                QStringLiteral("<p><a href=\"remove:%1\">%2</a></p>").arg(shown++).arg(tr("حذف هذا المنحنى من الرسم"));
    }
    if (records.size() > mostCurves)
        html += tr("<p>ورُسمت قبلها منحنيات أخرى لا تُذكر هنا؛ ارسم من جديد الدالة التي تريد خصائصها.</p>");
    return html + QStringLiteral("</body></html>");
}

}  // namespace korvesta
