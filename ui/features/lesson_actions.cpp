#include "ui/features/picture_actions.h"

#include <QApplication>
#include <QDate>
#include <QDateTime>
#include <QFileDialog>
#include <QFileInfo>
#include <algorithm>
#include <climits>
#include <cstdio>
#include <unistd.h>

#include "platform/arithmetic.h"
#include "platform/qt/color.h"
#include "ui/controls/notice_banner.h"
#include "ui/features/file_messages.h"
#include "ui/menu/user_settings.h"
#include "ui/output/lesson_file.h"
#include "ui/output/session_keeper.h"
#include "ui/output/whole_file.h"
#include "ui/overlays/axis_numbers_overlay.h"
#include "ui/overlays/picture_marks.h"
#include "ui/reading/key_features_window.h"
#include "ui/reading/value_at_dialog.h"
#include "ui/reading/value_table_window.h"
#include "ui/texts/color_names.h"
#include "ui/texts/language.h"
#include "ui/texts/notation.h"
#include "ui/texts/text.h"
#include "ui/texts/text_style.h"
#include "ui/window/camera_control.h"
#include "ui/window/form_description.h"
#include "ui/window/main_window.h"

namespace korvesta {

// Lessons saved and opened, and the session the run before kept.

void PictureActions::saveLesson() {
    QFileDialog dialog(&m_window, tr("حفظ الدرس"));
    prepareFileDialog(dialog, QStringLiteral("saveLessonDialog"), true, tr("النوع:"));
    dialog.setNameFilters({lessonFilter()});
    dialog.setDefaultSuffix(QLatin1String(lessonSuffix));
    dialog.setDirectory(proposedFolder());
    dialog.selectFile(QStringLiteral("korvesta-%1.%2")
                          .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")),
                               QLatin1String(lessonSuffix)));
    while (const std::optional<QString> path = chosenFile(dialog)) {
        const std::optional<QString> failure = writeLesson(m_window, *path);
        if (!failure) return;
        report(*failure);
    }
}

void PictureActions::openLesson() {
    QFileDialog dialog(&m_window, tr("فتح درس"));
    prepareFileDialog(dialog, QStringLiteral("openLessonDialog"), false, tr("النوع:"));
    dialog.setNameFilters({lessonFilter()});
    dialog.setDirectory(proposedFolder());
    while (const std::optional<QString> path = chosenFile(dialog)) {
        const std::optional<QString> failure = readLesson(m_window, *path);
        if (!failure) return;
        report(*failure);
    }
}

void PictureActions::openLessonFile(const QString& path) {
    if (const std::optional<QString> failure = readLesson(m_window, path)) report(*failure);
}

void PictureActions::restoreSession() {
    const QString path = SessionKeeper::previousSession();
    if (!QFileInfo::exists(path)) {
        report(tr("لا يوجد رسم سابق لاستعادته: لم يحفظ البرنامج في المرة السابقة شيئًا."));
        return;
    }
    openLessonFile(path);
}

std::optional<QString> PictureActions::writeLesson(const MainWindow& window, const QString& path) {
    if (const std::optional<QString> problem = nameProblem(path)) return lessonNotSaved(path, *problem);
    const QByteArray json = lessonJson(window.lesson());
    return writeWhole(
        path, [&json](QIODevice& file) { return file.write(json) == json.size(); }, lessonNotSaved);
}

std::optional<QString> PictureActions::readLesson(MainWindow& window, const QString& path) {
    QFile file(path);
    if (!QFileInfo(path).isFile()) return notOpened(path, tr("لا يوجد ملف بهذا الاسم"));
    if (!file.open(QIODevice::ReadOnly)) return notOpened(path, tr("لا يُسمح بقراءته"));
    if (file.size() > maxLessonBytes)
        return notOpened(path,
                         tr("الملف أكبر مما يكون عليه درس، والحد %1 ميغابايت").arg(maxLessonBytes / (1024 * 1024)));
    const QByteArray json = file.read(maxLessonBytes + 1);
    if (file.error() != QFileDevice::NoError) return notOpened(path, tr("تعذّرت قراءته"));
    std::variant<MainWindow::Lesson, QString> lesson = parseLesson(json);
    if (const QString* why = std::get_if<QString>(&lesson)) return notOpened(path, *why);
    if (const std::optional<QString> why = window.openLesson(std::get<MainWindow::Lesson>(lesson)))
        return notOpened(path, *why);
    return std::nullopt;
}

}  // namespace korvesta
