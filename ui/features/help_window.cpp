#include "ui/features/help_window.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeySequence>
#include <QRegularExpression>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <array>
#include <charconv>
#include <string>

#include "engine/families.h"
#include "platform/arithmetic.h"
#include "ui/features/version.h"
#include "ui/menu/commands.h"
#include "ui/menu/window_beside.h"
#include "ui/texts/notation.h"
#include "ui/texts/text.h"
#include "ui/texts/text_style.h"
#include "ui/texts/written_formula.h"
#include "ui/window/form_description.h"
#include "ui/window/main_window.h"

namespace korvesta {

namespace {

// The buttons at the top of the panel, each with what the help adds to what it does.
struct ButtonHelp {
    std::string_view control;
    // QT_TRANSLATE_NOOP only marks the text for translation; help looks it up when the page is
    // built, so the context named in the macro must stay the one used there. The text brings its
    // own full stop, since buttonsPart adds none after it.
    std::string_view more;
};
// The order here is the order of the list in the help. Each control must be a name that specOf and
// actionOf know, as caption and action are fetched by it.
constexpr std::array<ButtonHelp, 6> topButtons{{
    {"Command3", QT_TRANSLATE_NOOP("HelpWindow",
                                   "ترسم الشبكة خطوطًا كل وحدة حول مركز العرض، ويصير عنوان الزر «مسح الشبكة»، فتمسحها "
                                   "الضغطة التالية بلون الخلفية.")},
    {"Command4",
     QT_TRANSLATE_NOOP(
         "HelpWindow",
         "يرسم المحورين المارّين بالنقطة (0، 0) وعليهما أرقام الوحدات و«س» و«ص»، ويصير عنوان الزر «مسح المحاور»، "
         "فتمسحهما الضغطة التالية بلون الخلفية مع أرقامهما. وإذا كان محور خارج العرض بقيت أرقامه على حافة منطقة "
         "الرسم.")},
    {"Command7",
     QT_TRANSLATE_NOOP("HelpWindow", "يمسح كل ما رُسم، ويعيد الزرين «رسم الشبكة» و«رسم المحاور» إلى أولهما.")},
    {"Command10",
     QT_TRANSLATE_NOOP("HelpWindow",
                       "يختار اللون التالي للشبكة والمحاور من ستة عشر لونًا، ويظهر اللون على وجه الزر. وقبل أول ضغطة "
                       "يكون وجه الزر أبيض، أما الشبكة والمحاور فتُرسمان بالأسود.")},
    {"Command16",
     QT_TRANSLATE_NOOP(
         "HelpWindow",
         "يختار لونًا آخر للخلفية من الألوان الستة عشر؛ يبقى ما رُسم، وتصير الشبكة والمحاور كأنها لم تُرسم.")},
    {"Command6", QT_TRANSLATE_NOOP("HelpWindow", "يغلق البرنامج فورًا دون سؤال، ولا يُحفظ شيء.")},
}};

// How a number or an expression is written in a box: the form and examples, apart by spaces.
struct NumberForm {
    std::string_view form;
    // Not translated, and split at its spaces by numbersPart, so no example may contain a space
    // itself: "1/3   -3/4" stands for two examples.
    std::string_view example;
};
constexpr std::array<NumberForm, 9> numberForms{{
    {QT_TRANSLATE_NOOP("HelpWindow",
                       "عدد عشري بالأرقام الغربية أو العربية الهندية أو الفارسية، والفاصلة العشرية نقطة أو «٫»"),
     "2.5   ٢٫٥   ۲٫۵"},
    {QT_TRANSLATE_NOOP("HelpWindow", "إشارة قبل العدد: + أو - أو −"), "-3   −0.5"},
    {QT_TRANSLATE_NOOP("HelpWindow", "الأس العشري"), "1e-3"},
    {QT_TRANSLATE_NOOP("HelpWindow", "العمليات + − × ÷ * / ^ والأقواس"), "1/3   -3/4   2^-1   ٣/٤"},
    {QT_TRANSLATE_NOOP("HelpWindow", "العدد π، ويُكتب أيضًا «ط»"), "π   2ط"},
    {QT_TRANSLATE_NOOP("HelpWindow", "الجذر التربيعي √ قبل العدد أو القوس"), "√2   (1+√5)/2"},
    {QT_TRANSLATE_NOOP("HelpWindow", "الضرب دون علامة بين عدد و π أو √ أو قوس"), "2π   3√2   2(1+√5)"},
    {QT_TRANSLATE_NOOP("HelpWindow", "إشارة سالبة قبل القوس أو الجذر"), "-(1+2)   -√3"},
    {QT_TRANSLATE_NOOP("HelpWindow", "ولا تُقبل الفاصلة «,» أو «،» فاصلةً عشرية، فهذا ليس عددًا"), "1,5"},
}};

// A text of one of the tables in the language of the help, for rich text: of the
// families' table, of the window's description, of the help's own tables.
QString family(std::string_view text) { return translated("Families", text).toHtmlEscaped(); }
QString panel(std::string_view text) { return translated("FormDescription", text).toHtmlEscaped(); }
// Here, as in the two functions above, escaping comes after the translation, so a < or & in the
// text of either language is shown as a character and does not open markup.
QString help(std::string_view text) { return translated("HelpWindow", text).toHtmlEscaped(); }

// The help and its paragraphs read in the application's direction: right to left in Arabic.
QString direction() { return QGuiApplication::isRightToLeft() ? QStringLiteral("rtl") : QStringLiteral("ltr"); }

// Set left to right because the plus sign has no direction of its own: within an Arabic sentence
// the parts of "Ctrl+A" could otherwise change places.
QString key(QKeySequence keys) { return leftToRight(keys.toString(QKeySequence::NativeText)); }
// A modifier as the desktop writes it in a shortcut: "Ctrl" of "Ctrl+A".
QString modifier(Qt::Modifier held) {
    // A key is needed to have the modifier written as in a shortcut, so A is added and cut off
    // again: "Shift+A" is cut at its last plus sign and leaves "Shift".
    const QString keys = QKeySequence(held | Qt::Key_A).toString(QKeySequence::NativeText);
    return keys.left(keys.lastIndexOf(QLatin1Char('+')));
}

// A box as the help shows it: its first text on a light face, as in the panel.
// The face's own span keeps its text in one run: an isolate inside it would turn
// "-5" into "5-" in Qt 6.4's layout of a list item.
QString boxFace(std::string_view name) {
    // The hard spaces widen the coloured face on both sides of the text; ordinary spaces could be
    // collapsed or broken at the end of a line. The text comes from the table, so it is the value
    // at the start and not what the user has typed since.
    return QStringLiteral("<span style=\"background-color:#fff4b0; color:#000080;\">&nbsp;%1&nbsp;</span>")
        .arg(toQString(specOf(name).text).toHtmlEscaped());
}

// The result is already escaped by panel and goes into the HTML as it is; escaping it again would
// show entities such as &amp; as text.
QString caption(std::string_view control) {
    return QCoreApplication::translate("HelpWindow", "«%1»").arg(panel(specOf(control).text));
}

// A number of the program in the shortest decimals that give it back: 0.00007.
QString decimal(double value) {
    std::array<char, 64> buffer{};
    // to_chars without a precision gives the shortest digits that read back as the same double.
    // The fixed format is needed too, as without it a small step such as 0.00007 could come out as
    // 7e-05.
    const char* const end =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed).ptr;
    // to_chars writes no terminating zero, so the length is taken from the end it returns.
    return leftToRight(QString::fromLatin1(buffer.data(), end - buffer.data()));
}

// The formula with every {name} as its box, and the names in their order.
QString formulaWithBoxes(std::string_view formula, std::vector<std::string_view>& boxes) {
    // Names are appended to boxes in the order in which fillFormula asks for them; boxes is not
    // cleared here, so the caller passes an empty vector.
    return fillFormula(formula, [&boxes](std::string_view name) {
        boxes.push_back(name);
        return boxFace(name);
    });
}

// This function and the two after it wrap ready HTML and escape nothing: text from a table must
// have been escaped before it gets here.
QString heading(const QString& title) { return QStringLiteral("<h2>%1</h2>").arg(title); }
QString paragraph(const QString& text) { return QStringLiteral("<p>%1</p>").arg(text); }
// bulleted looks for exactly these two tags; an attribute added to the opening one would keep the
// item from getting its bullet.
QString item(const QString& text) { return QStringLiteral("<li>%1</li>").arg(text); }

QString familiesPart() {
    QString html =
        heading(QCoreApplication::translate("HelpWindow", "الدوال")) +
        paragraph(QCoreApplication::translate(
            "HelpWindow",
            "في اللوحة على يسار النافذة قسم لكل دالة: عنوانها، ثم صيغتها مكتوبةً وفيها خانات صغيرة مكان "
            "معاملاتها، ثم سطر مجالها. «د (س)» هي الدالة و«س» هو المتغير. تُقرأ الصيغ من اليمين إلى اليسار، وتظهر "
            "الخانات هنا بقيمها عند بدء البرنامج."));
    for (const FamilySpec& row : families) {
        std::vector<std::string_view> boxes;  // into formula
        const std::string formula = mathWriter().formulaWithBoxes(row.id).rich;
        html += QStringLiteral("<h3>%1</h3><p style=\"font-size:large;\">%2</p><ul>")
                    .arg(family(row.heading), formulaWithBoxes(formula, boxes));
        for (std::string_view box : boxes)
            html += item(QStringLiteral("%1 %2").arg(boxFace(box), family(specOf(box).description)));
        const std::string_view start = controlName(row.start.box), end = controlName(row.end.box);
        const std::string_view color = controlName(row.colorButton);
        html += item(QCoreApplication::translate("HelpWindow",
                                                 "المجال: %1 %2، و%3 %4. تُحسب الدالة من بدايته إلى نهايته كل %5 "
                                                 "من س، وتُرسم كل نقطة نقطةً غليظة.")
                         .arg(boxFace(start), family(row.start.description), boxFace(end), family(row.end.description),
                              decimal(row.step)));
        html +=
            item(QCoreApplication::translate(
                     "HelpWindow",
                     "الزر %1 بجانب الصيغة: %2. والزر %3 تحته: %4، فيُرسم المنحنى التالي باللون الجديد ويظهر "
                     "اللون على وجه الزر. وقبل أول ضغطة يكون وجه الزر أبيض، أما المنحنى فيُرسم بالأسود.")
                     .arg(caption(row.drawButton), family(row.drawAction), caption(color), family(row.colorAction)));
        html += QStringLiteral("</ul>");
    }
    html += paragraph(QCoreApplication::translate(
        "HelpWindow",
        "إذا تعذّر حساب الدالة عند نقطة ظهرت رسالة تبيّن السبب والخانة أو قيمة س، وبقي ما رُسم قبلها. "
        "الضغط على «رسم» مرتين يرسم المنحنى نفسه مرتين، ومنحنيات الدوال المختلفة تبقى معًا في الرسم."));
    return html;
}

// What the notice after each Draw tells, and the powers that have no real value.
QString drawnPart() {
    // Takes UTF-8 text and keeps an expression such as "(-8)^(1/3) = -2" in its order within a
    // right-to-left sentence. The calls below fill %1 to %12 by position, so an argument put in
    // between shifts all that follow it; %2 is used twice, for 1/3. The largest denominator comes
    // from maxOddRootDenominator, so the text follows that constant.
    const auto math = [](const char* text) { return leftToRight(QString::fromUtf8(text).toHtmlEscaped()); };
    return heading(QCoreApplication::translate("HelpWindow", "ما رُسم")) +
           paragraph(QCoreApplication::translate(
               "HelpWindow",
               "بعد كل رسم يظهر أعلى منطقة الرسم تنبيه قصير لبضع ثوانٍ، ويقرؤه قارئ الشاشة أيضًا: الدالة بقيم "
               "معاملاتها وعدد النقاط التي رُسمت وكم منها خارج العرض، وكم نقطة تُركت لأن الدالة لا قيمة لها عندها "
               "ولماذا. وإذا لم يُرسم شيء ذكر السبب:")) +
           QStringLiteral("<ul>") +
           item(QCoreApplication::translate("HelpWindow",
                                            "بداية المجال أكبر من نهايته، والبداية هي الخانة اليمنى في سطر المجال؛")) +
           item(QCoreApplication::translate("HelpWindow", "لا قيمة للدالة عند أي نقطة من المجال؛")) +
           item(QCoreApplication::translate("HelpWindow",
                                            "المنحنى كله خارج العرض، ويذكر التنبيه حينئذ من أين إلى أين تمتد قيم ص؛ "
                                            "فحرّك العرض أو صغّره لتراه.")) +
           QStringLiteral("</ul>") +
           paragraph(QCoreApplication::translate(
                         "HelpWindow",
                         "الأس الكسري لأساس سالب: إذا كان الأس كسرًا مقامه عدد فردي حتى %1، مثل %2 أو %3 أو %4 أو %5 أو "
                         "%6، أُخذ الجذر الحقيقي كما في الكتاب المدرسي: %7، و%8، و%9. ويُكتب الأس كسرًا (%2) لا عددًا "
                         "عشريًا مقرّبًا (%10). أما أي أس كسري آخر لأساس سالب، مثل %11 أو %12، فلا قيمة حقيقية له، فتُترك "
                         "تلك النقاط ويذكرها التنبيه، وكذلك الصفر مرفوعًا إلى أس سالب.")
                         .arg(math(std::to_string(maxOddRootDenominator).c_str()), math("1/3"), math("2/3"),
                              math("-1/3"), math("5/3"), math("0.2"), math("(-8)^(1/3) = -2"), math("(-32)^0.2 = -2"),
                              math("(-8)^(2/3) = 4"), math("0.333"), math("0.5"), math("1/4"))) +
           paragraph(QCoreApplication::translate(
               "HelpWindow",
               "وفي الدالة الكسرية إذا وقعت س على القطب تمامًا تابع الرسم من س + 1، فلا يُرسم ما بينهما من "
               "المجال، ويذكر التنبيه ذلك الجزء."));
}

// Each box face is put beside the description from the same spec: %1 with %2, then %3 with %4.
// These descriptions are translated in the panel's context, unlike those of the families' boxes,
// which have the context of their own table. In the last paragraph the second button is named
// twice, by the repeated %2.
QString centrePart() {
    return heading(QCoreApplication::translate("HelpWindow", "مركز العرض")) +
           paragraph(
               QCoreApplication::translate(
                   "HelpWindow",
                   "تعرض منطقة الرسم نحو خمس وحدات من س وخمس من ص على كل جانب من مركز العرض. في الصف الثاني "
                   "من أعلى اللوحة خانتان بلا عنوان: اليمنى %1 %2، واليسرى %3 %4.")
                   .arg(boxFace("c"), panel(specOf("c").description), boxFace("b"), panel(specOf("b").description))) +
           paragraph(QCoreApplication::translate(
                         "HelpWindow",
                         "لا يتغير العرض وأنت تكتب فيهما: يأخذ المركز الجديد مكانه عند الضغطة التالية على %1 أو %2، "
                         "وإلى ذلك الحين تُرسم المنحنيات في العرض السابق. وأول ضغطة على %2 بعد تغيير المركز تمسح "
                         "الرسم كله قبل أن ترسم المحورين.")
                         .arg(caption("Command3"), caption("Command4")));
}

QString buttonsPart() {
    QString html = heading(QCoreApplication::translate("HelpWindow", "أزرار أعلى اللوحة")) + QStringLiteral("<ul>");
    // The frame puts a full stop after the action and none after the addition, so a text from
    // actionOf should end without one and ButtonHelp::more with one.
    for (const ButtonHelp& button : topButtons)
        html += item(QCoreApplication::translate("HelpWindow", "%1: %2. %3")
                         .arg(caption(button.control), panel(actionOf(button.control)), help(button.more)));
    html += QStringLiteral("</ul>") +
            paragraph(QCoreApplication::translate(
                "HelpWindow",
                "إذا وقفت بالمؤشر على أي زر ظهر وصف قصير لما يفعله. وإذا مررت بالمؤشر فوق منطقة الرسم ظهرت "
                "إحداثيات النقطة التي تحته في ركن المنطقة، ولا تدخل في الرسم المنسوخ أو المحفوظ أو المطبوع. وبالزر "
                "الأيمن للفأرة فوق منطقة الرسم تظهر قائمة التراجع والإعادة والنسخ والحفظ والطباعة والتكبير "
                "والمساعدة.")) +
            paragraph(QCoreApplication::translate(
                "HelpWindow",
                "عجلة الفأرة فوق منطقة الرسم تكبّر الرسم وتصغّره حول المؤشر، والسحب بالزر الأيسر يحرّكه، والنقر "
                "المزدوج يعيده إلى عرضه الأصلي. وبعد النقر على منطقة الرسم تحرّكه مفاتيح الأسهم، وتعمل عليه "
                "اختصارات التكبير والتصغير والعرض الأصلي المذكورة أدناه. وإذا كبُرت النافذة كبُر الرسم معها "
                "ليملأها."));
    return html;
}

QString numbersPart() {
    QString html =
        heading(QCoreApplication::translate("HelpWindow", "كتابة الأعداد في الخانات")) +
        paragraph(QCoreApplication::translate(
            "HelpWindow",
            "تقبل كل خانة عددًا أو عبارة حسابية، وتُقرأ الخانة من جديد كلما احتاج إليها الرسم. وأنت تكتب في "
            "الخانة يتحرك النص داخلها ليظهر موضع الكتابة، وتبقى الخانة في مكانها لا تغطي ما يجاورها. وإذا وقفت "
            "بالمؤشر على صيغة ظهرت بالقيم المكتوبة في خاناتها:")) +
        QStringLiteral("<ul>");
    for (const NumberForm& form : numberForms) {
        QStringList examples;
        for (const QString& example : toQString(form.example).split(QLatin1Char(' '), Qt::SkipEmptyParts))
            examples << leftToRight(example.toHtmlEscaped());
        html += item(QCoreApplication::translate("HelpWindow", "%1: %2")
                         .arg(help(form.form),
                              examples.join(QCoreApplication::translate("HelpWindow", "، ", "between examples"))));
    }
    html += QStringLiteral("</ul>");
    html += paragraph(QCoreApplication::translate(
        "HelpWindow",
        "ويكتب البرنامج النقطة (س، ص) بالإحداثي السيني أولًا في اتجاه قراءة الترميز المختار: من اليمين في "
        "الترميزات التي تُقرأ صيغها من اليمين، ومن اليسار في ترميزي «الخليج» و«المغرب العربي»، وكذلك الفترة. "
        "ويُكتب العدد الدقيق عددًا صحيحًا أو كسرًا عشريًا منتهيًا أو كسرًا مثل ١/٣، وغيره تقريبًا بعشرة أرقام "
        "معنوية بعد العلامة ≈، وتبقى إشارة السالب على يسار أرقامه في كل اتجاه."));
    return html;
}

QString shortcutsPart() {
    QString html =
        heading(QCoreApplication::translate("HelpWindow", "اختصارات لوحة المفاتيح")) + QStringLiteral("<ul>");
    for (const PictureCommandSpec& command : pictureCommands) {
        const QList<QKeySequence> keys = shortcutsOf(command);
        if (keys.isEmpty()) continue;
        html += item(QCoreApplication::translate("HelpWindow", "%1: «%2»، %3.")
                         .arg(key(keys.first()), translated("PictureCommands", command.text).toHtmlEscaped(),
                              translated("PictureCommands", command.what).toHtmlEscaped()));
    }
    html += item(QCoreApplication::translate("HelpWindow",
                                             "داخل الخانة ينسخ %1 ما حُدِّد من نصها، وإن لم يُحدَّد شيء نسخ الرسم؛ "
                                             "ويتراجع %2 عن الكتابة فيها.")
                     .arg(key(Qt::CTRL | Qt::Key_C), key(Qt::CTRL | Qt::Key_Z)));
    html += item(QCoreApplication::translate("HelpWindow",
                                             "%1 و%2: الانتقال إلى الخانة أو الزر التالي أو السابق؛ و%3: الضغط على "
                                             "الزر الذي عليه التركيز.")
                     .arg(key(Qt::Key_Tab), key(Qt::SHIFT | Qt::Key_Tab), key(Qt::Key_Space)));
    html += item(QCoreApplication::translate("HelpWindow",
                                             "%1 ينقل التركيز من اللوحة إلى منطقة الرسم ثم يعيده إلى حيث كان، "
                                             "و%2 أو زر القائمة يفتح قائمة ما عليه التركيز، وقائمة منطقة الرسم من "
                                             "الأزرار.")
                     .arg(key(Qt::Key_F6), key(Qt::SHIFT | Qt::Key_F10)));
    html +=
        item(QCoreApplication::translate(
                 "HelpWindow",
                 "النقر على منحنى مرسوم أو قربه، أو %1 في منطقة الرسم لآخر منحنى رُسم، يتتبّعه: تقف علامة على أقرب "
                 "نقطة رُسمت منه، ويكتب مربع الإحداثيات س وص تلك النقطة كما حسبهما الرسم. السهمان الأيمن والأيسر "
                 "ينقلانها عمود نقاط من الشاشة (ومع %2 عشرة، ومع %3 وحدة كاملة من س)، و%4 و%5 إلى أول المنحنى "
                 "وآخره، والسهمان الأعلى والأسفل إلى النقطة المهمة التالية أو السابقة (الرأس أو المركز ونقاط التقاطع "
                 "والقيم القصوى ونقاط الانقلاب وجوار خط التقارب الرأسي) ويُذكر اسمها، و%6 أو Page Up إلى المنحنى "
                 "التالي وPage Down إلى السابق، و%7 ينهي التتبّع.")
                 .arg(key(Qt::Key_Return), modifier(Qt::SHIFT), modifier(Qt::CTRL), key(Qt::Key_Home), key(Qt::Key_End),
                      key(Qt::Key_Tab), QKeySequence(Qt::Key_Escape).toString(QKeySequence::NativeText)));
    html += item(QCoreApplication::translate(
                     "HelpWindow",
                     "مع «صوت المنحنى» في قائمة منطقة الرسم تُسمع كل نقطة يقف عليها التتبّع: نغمة قصيرة تعلو مع ص "
                     "وتنتقل من الأذن اليسرى إلى اليمنى مع س، أخشن تحت محور السينات، ومعها نقرة عند النقطة المهمة؛ "
                     "و%1 في منطقة الرسم يُسمع المنحنى كله من يسار العرض إلى يمينه في ثلاث ثوانٍ، صامتًا حيث لا "
                     "نقطة منه في العرض. ويكون مشغّلًا من تلقاء نفسه مع قارئ الشاشة.")
                     .arg(key(Qt::Key_P)));
    html += item(QCoreApplication::translate(
                     "HelpWindow",
                     "%1 و%2 أو عجلة الفأرة في خانة من خانات الدوال: تزيد قيمتها أو تنقصها واحدًا، ومع %3 "
                     "عُشرًا، ومع %4 جزءًا من مئة. وما دامت خانة من خانات دالة في التركيز وكل خاناتها أعداد، يظهر "
                     "منحناها بقيمها الحالية متقطعًا فوق الرسم، ومعه سطر يقول كيف ينتج من منحناها الأصلي، ولا يدخل "
                     "الرسم حتى يُضغط «رسم». يوقف ذلك «معاينة المنحنى أثناء الكتابة» في قائمة منطقة الرسم، ويُبقي "
                     "«إظهار المنحنى السابق» فيها المنحنى السابق لكل دالة باهتًا للمقارنة حتى المسح.")
                     .arg(leftToRight(QStringLiteral("↑")), leftToRight(QStringLiteral("↓")),
                          leftToRight(modifier(Qt::SHIFT)), leftToRight(modifier(Qt::CTRL))));
    html += item(QCoreApplication::translate(
        "HelpWindow",
        "«النطق» في قائمة منطقة الرسم يقرأ بصوت سطح المكتب نتيجة كل رسم وكل تنبيه، والتراجع والإعادة، والقيمة "
        "عند س، وكل خطوة من تتبّع المنحنى، وسطر التحويل بعد أن تهدأ كتابة المعامل. يعمل من تلقاء نفسه ما دام قارئ "
        "شاشة يعمل، ويبقى البرنامج كما هو إن لم يكن في النظام صوت."));
    html += item(QCoreApplication::translate(
        "HelpWindow",
        "«تحدٍّ: طابق المنحنى» في قائمة منطقة الرسم يرسم بالرمادي منحنى دالة معاملاتها مخفية، ويكتب "
        "فوق الرسم رقم التحدي: الرقم نفسه يعطي المنحنى نفسه على كل جهاز، فيمكن أن يكتبه المعلم لطلابه. "
        "تُكتب المعاملات في خانات الدالة المذكورة ثم يُضغط «تحقق»: تُقبل الصيغ المتكافئة، وإن لم يتطابق "
        "المنحنيان قيل أيّ خصائصه صحيحة (الرأس أو المركز، خطا التقارب، الاتجاه، التمدد). «الحل» يعرض "
        "المعاملات، و«إنهاء التحدي» يزيل المنحنى الرمادي."));
    html += item(QCoreApplication::translate(
        "HelpWindow",
        "مع «شبكة تملأ العرض» في قائمة منطقة الرسم تمتدّ الشبكة، ما دامت مرسومة، على منطقة الرسم كلها بخطوط "
        "فاتحة عند أرقام المحورين، مهما كُبّر العرض أو صُغّر أو حُرّك."));
    html += item(QCoreApplication::translate(
        "HelpWindow",
        "مع «توقّع الرأس قبل الرسم» يُنقر حيث يُتوقع رأس المنحنى (أو مركز تماثله) قبل الضغط على "
        "«رسم»، فيظهر الرأس الحقيقي بجانب التوقع والمسافة بينهما."));
    html += QStringLiteral("</ul>");
    return html;
}

// aboutText brings its own paragraphs, so it is not wrapped in paragraph, which would nest one <p>
// in another.
QString aboutPart() {
    return heading(QCoreApplication::translate("HelpWindow", "حول البرنامج")) + HelpWindow::aboutText();
}

// The lists set as paragraphs that begin with their bullet, hanging: Qt centres
// a list's own bullet in the height of the list's font from the top of the line,
// above the baseline of a line that Arabic letters and box faces make taller.
QString bulleted(QString html) {
    const QString bullet = QStringLiteral("\u2022\u00A0");
    // The width is measured together with the hard space, as the text of the first line begins
    // after both.
    const int hang = QFontMetrics(programFont(11)).horizontalAdvance(bullet);
    // Matches the opening and the closing tag in their bare form only; a <ul> with attributes
    // would stay in the text. Being static, the expression is built once.
    static const QRegularExpression list(QStringLiteral("</?ul>"));
    // The margin has to lie on the side where lines begin, and the style names it as left or
    // right, so it is chosen by the direction.
    const QString side = QGuiApplication::isRightToLeft() ? QStringLiteral("right") : QStringLiteral("left");
    // With a hang of 10 the margin is 22 and the indent -10: the first line begins at 12 with the
    // bullet, and its text and the lines below begin at 22. html is the function's own copy, as
    // remove and replace change it in place.
    return html.remove(list)
        .replace(QStringLiteral("<li>"),
                 QStringLiteral("<p style=\"margin-top:2px; margin-bottom:2px; margin-%1:%2px; text-indent:-%3px;\">%4")
                     .arg(side)
                     .arg(hang + 12)
                     .arg(hang)
                     .arg(bullet))
        .replace(QStringLiteral("</li>"), QStringLiteral("</p>"));
}

}  // namespace

// Static, so the text can be had without a help window. The direction goes into both paragraphs
// through the repeated %1; the caption and the version are set left to right within the sentence.
QString HelpWindow::aboutText() {
    // Each paragraph in the program's direction of its own, wherever it is shown:
    // the first begins with the program's Latin name.
    return QStringLiteral("<p dir=\"%1\">%2</p><p dir=\"%1\">%3</p>")
        .arg(direction(),
             tr("%1، الإصدار %2: برنامج يرسم منحنيات الدوال لطلاب الرياضيات.")
                 .arg(leftToRight(toQString(form1.caption)), leftToRight(toQString(programVersion))),
             tr("حقوق النسخ © 2026 فريق كورفيستا. البرنامج حرّ، يُوزَّع بموجب رخصة MIT: يجوز لأي أحد استعماله "
                "ونسخه وتعديله ونشره وبيعه دون قيد، بشرط أن يبقى نص حقوق النسخ والترخيص مع كل نسخة منه، وهو يُقدَّم "
                "كما هو دون أي ضمان."));
}

// Qt::Window makes this a window of its own although it has a parent; the parent still owns it and
// destroys it with itself.
HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window), m_browser(new QTextBrowser(this)) {
    setObjectName(QStringLiteral("helpWindow"));
    setWindowTitle(tr("مساعدة %1").arg(toQString(form1.caption)));
    setLayoutDirection(QGuiApplication::layoutDirection());
    // Must be the size that bulleted measures the bullet with, or the first lines no longer align
    // with those below them.
    setFont(programFont(11));
    // Keeps the browser from loading the target of a clicked link in place of the help.
    m_browser->setOpenLinks(false);
    // The option is read, changed and set back, so its other settings stay. It gives the direction
    // to the text of the document, whereas setLayoutDirection arranges the widget and its scroll
    // bar.
    QTextOption option = m_browser->document()->defaultTextOption();
    option.setTextDirection(QGuiApplication::layoutDirection());
    m_browser->document()->setDefaultTextOption(option);
    m_browser->setHtml(html());
    // The text wraps at the window's width; the hanging first lines of the
    // bulleted paragraphs only seem to reach beyond it.
    m_browser->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_browser);
    new QShortcut(QKeySequence::Cancel, this, this, &QWidget::close);  // Esc
    resize(620, 680);
}

void HelpWindow::showOver(MainWindow& window) {
    HelpWindow* help = window.findChild<HelpWindow*>(QString(), Qt::FindDirectChildrenOnly);
    if (!help) {
        help = new HelpWindow(&window);
        placeBesidePicture(*help, window);
    }
    help->show();
    help->raise();
    help->activateWindow();
}

QString HelpWindow::html() {
    // The direction on the body holds for what sets none of its own. bulleted runs once over the
    // joined parts, so a part may use plain list markup without caring for its bullets; the tags
    // of the body are added outside it.
    return QStringLiteral("<html><body dir=\"%1\">").arg(direction()) +
           bulleted(familiesPart() + drawnPart() + centrePart() + buttonsPart() + numbersPart() + shortcutsPart() +
                    aboutPart()) +
           QStringLiteral("</body></html>");
}

}  // namespace korvesta
