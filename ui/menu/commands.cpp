#include "ui/menu/commands.h"

#include <QAction>
#include <QWidget>
#include <algorithm>

#include "ui/texts/text.h"

namespace korvesta {

const std::array<PictureCommandSpec, pictureCommandCount> pictureCommands{{
    {PictureCommand::undo, QT_TRANSLATE_NOOP("PictureCommands", "تراجع"), QKeySequence::Undo, Qt::CTRL | Qt::Key_Z,
     QT_TRANSLATE_NOOP("PictureCommands",
                       "يلغي آخر عملية على الرسم (رسم منحنى أو الشبكة أو المحاور أو المسح أو تغيير لون)، فيعود الرسم "
                       "والأزرار كما كانت قبلها")},
    {PictureCommand::redo, QT_TRANSLATE_NOOP("PictureCommands", "إعادة"), QKeySequence::Redo,
     Qt::CTRL | Qt::SHIFT | Qt::Key_Z, QT_TRANSLATE_NOOP("PictureCommands", "يعيد آخر عملية أُلغيت بالتراجع")},
    {PictureCommand::copy, QT_TRANSLATE_NOOP("PictureCommands", "نسخ الرسم"), QKeySequence::Copy, Qt::CTRL | Qt::Key_C,
     QT_TRANSLATE_NOOP("PictureCommands", "ينسخ الرسم إلى الحافظة صورةً تُلصق في برامج أخرى"), Qt::WindowShortcut, true},
    {PictureCommand::save, QT_TRANSLATE_NOOP("PictureCommands", "حفظ الرسم كصورة…"), QKeySequence::Save,
     Qt::CTRL | Qt::Key_S,
     QT_TRANSLATE_NOOP(
         "PictureCommands",
         "يحفظ الرسم في ملف صورة: PNG بدقة الشاشة أو ضعفها أو أربعة أضعافها، أو JPEG أو BMP، أو رسمًا متجهًا SVG")},
    {PictureCommand::print, QT_TRANSLATE_NOOP("PictureCommands", "طباعة…"), QKeySequence::Print, Qt::CTRL | Qt::Key_P,
     QT_TRANSLATE_NOOP("PictureCommands", "يطبع الرسم على ورقة أو في ملف PDF")},
    {PictureCommand::worksheet, QT_TRANSLATE_NOOP("PictureCommands", "ورقة عمل…"), QKeySequence::UnknownKey,
     Qt::CTRL | Qt::SHIFT | Qt::Key_P,
     QT_TRANSLATE_NOOP("PictureCommands",
                       "يطبع ورقة عمل على ورقة A4 بالمقياس الحقيقي، فيها سطور للاسم والصف والتاريخ والمحوران مرقّمان "
                       "وصيغ الدوال: الرسم كما هو، أو شبكة فارغة يرسم عليها الطالب، أو ورقة الحل")},
    {PictureCommand::saveLesson, QT_TRANSLATE_NOOP("PictureCommands", "حفظ الدرس"), QKeySequence::SaveAs,
     Qt::CTRL | Qt::SHIFT | Qt::Key_S,
     QT_TRANSLATE_NOOP(
         "PictureCommands",
         "يحفظ الدرس في ملف: نصوص المربعات والألوان والرسم كما هو والتكبير والتحريك، ليُفتح ثانيةً كما كان"),
     Qt::WindowShortcut, true},
    {PictureCommand::openLesson, QT_TRANSLATE_NOOP("PictureCommands", "فتح درس"), QKeySequence::Open,
     Qt::CTRL | Qt::Key_O,
     QT_TRANSLATE_NOOP("PictureCommands",
                       "يفتح درسًا محفوظًا فيعود كل شيء كما حُفظ: نصوص المربعات والألوان والرسم والتكبير والتحريك")},
    {PictureCommand::restoreSession, QT_TRANSLATE_NOOP("PictureCommands", "استعادة الرسم السابق"),
     QKeySequence::UnknownKey, Qt::CTRL | Qt::SHIFT | Qt::Key_O,
     QT_TRANSLATE_NOOP("PictureCommands",
                       "يعيد ما كان في النافذة حين انتهى البرنامج آخر مرة، ولو انتهى فجأة: الرسم والمربعات والألوان "
                       "والتكبير والتحريك")},
    {PictureCommand::keyFeatures, QT_TRANSLATE_NOOP("PictureCommands", "خصائص الدالة"), QKeySequence::UnknownKey,
     Qt::CTRL | Qt::Key_I,
     QT_TRANSLATE_NOOP(
         "PictureCommands",
         "يعرض خصائص كل منحنى مرسوم كما رُسم: مجال التعريف ونقاط التقاطع مع المحورين والرأس أو المركز ومحور التناظر "
         "وخطوط التقارب والمدى والتزايد والتناقص والقيم القصوى والزوجية وجدول التغيرات"),
     Qt::WindowShortcut, true},
    {PictureCommand::valueTable, QT_TRANSLATE_NOOP("PictureCommands", "جدول القيم"), QKeySequence::UnknownKey,
     Qt::CTRL | Qt::Key_T,
     QT_TRANSLATE_NOOP("PictureCommands",
                       "يحسب قيم دالة من بداية وبخطوة وعدد تختارها، كما يحسبها الرسم، وينسخ الجدول إلى الحافظة")},
    {PictureCommand::valueAt, QT_TRANSLATE_NOOP("PictureCommands", "قيمة عند س…"), QKeySequence::UnknownKey,
     Qt::CTRL | Qt::Key_L,
     QT_TRANSLATE_NOOP(
         "PictureCommands",
         "يسأل عن قيمة س (عدد أو عملية حسابية) ويعرض ص عندها لكل منحنى مرسوم كما حسبها الرسم، أو «غير معرّفة» أو "
         "«خارج المجال»")},
    {PictureCommand::zoomIn, QT_TRANSLATE_NOOP("PictureCommands", "تكبير"), QKeySequence::UnknownKey,
     QKeyCombination(Qt::Key_Plus), QT_TRANSLATE_NOOP("PictureCommands", "يكبّر الرسم مرتين حول وسط منطقة الرسم"),
     Qt::WidgetShortcut, true},
    {PictureCommand::zoomOut, QT_TRANSLATE_NOOP("PictureCommands", "تصغير"), QKeySequence::UnknownKey,
     QKeyCombination(Qt::Key_Minus), QT_TRANSLATE_NOOP("PictureCommands", "يصغّر الرسم إلى النصف حول وسط منطقة الرسم"),
     Qt::WidgetShortcut},
    {PictureCommand::designedView, QT_TRANSLATE_NOOP("PictureCommands", "العرض الأصلي"), QKeySequence::UnknownKey,
     QKeyCombination(Qt::Key_Home),
     QT_TRANSLATE_NOOP("PictureCommands",
                       "يعيد الرسم إلى عرضه الأصلي قبل كل تكبير وتحريك، وكذلك النقر المزدوج على منطقة الرسم"),
     Qt::WidgetShortcut},
    {PictureCommand::help, QT_TRANSLATE_NOOP("PictureCommands", "مساعدة"), QKeySequence::HelpContents,
     QKeyCombination(Qt::Key_F1), QT_TRANSLATE_NOOP("PictureCommands", "يفتح هذه المساعدة"), Qt::WindowShortcut, true},
    {PictureCommand::about, QT_TRANSLATE_NOOP("PictureCommands", "حول كورفيستا"), QKeySequence::UnknownKey,
     QKeyCombination(), QT_TRANSLATE_NOOP("PictureCommands", "يعرض إصدار البرنامج ورخصته")},
    {PictureCommand::quit, QT_TRANSLATE_NOOP("PictureCommands", "انهاء"), QKeySequence::Quit, Qt::CTRL | Qt::Key_Q,
     QT_TRANSLATE_NOOP("PictureCommands", "ينهي البرنامج في الحال كزر «انهاء»، ولو في أثناء الرسم"), Qt::WindowShortcut,
     true},
}};

QList<QKeySequence> shortcutsOf(const PictureCommandSpec& command) {
    QList<QKeySequence> keys;
    if (command.standard != QKeySequence::UnknownKey) keys = QKeySequence::keyBindings(command.standard);
    if (command.key != QKeyCombination() && !keys.contains(QKeySequence(command.key)))
        keys << QKeySequence(command.key);
    return keys;
}

void addViewSwitch(QWidget& canvas, QAction* toggle) {
    const QList<QAction*> actions = canvas.actions();
    const QString help =
        translated("PictureCommands",
                   std::ranges::find(pictureCommands, PictureCommand::help, &PictureCommandSpec::command)->text);
    const auto at = std::ranges::find(actions, help, &QAction::text);
    // The separator that starts the help's group, else the end.
    QAction* before = at != actions.begin() && at != actions.end() ? *(at - 1) : nullptr;
    const bool first =
        std::ranges::none_of(actions, [](const QAction* a) { return a->property("viewSwitch").toBool(); });
    if (first) {
        auto* separator = new QAction(&canvas);
        separator->setSeparator(true);
        canvas.insertAction(before, separator);
    }
    toggle->setProperty("viewSwitch", true);
    canvas.insertAction(before, toggle);
}

}  // namespace korvesta
