#include "ui/features/file_messages.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QPrintDialog>
#include <QRegularExpression>
#include <algorithm>
#include <climits>
#include <unistd.h>

#include "ui/output/lesson_file.h"
#include "ui/texts/text_style.h"

namespace korvesta {

void prepareFileDialog(QFileDialog& dialog, const QString& name, bool save, const QString& typeLabel) {
    dialog.setObjectName(name);
    dialog.setOptions(save ? QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite
                           : QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setLabelText(QFileDialog::LookIn, QCoreApplication::translate("PictureFiles", "المجلد:"));
    dialog.setLabelText(QFileDialog::FileName, QCoreApplication::translate("PictureFiles", "اسم الملف:"));
    dialog.setLabelText(QFileDialog::FileType, typeLabel);
    dialog.setLabelText(QFileDialog::Accept, save ? QCoreApplication::translate("PictureFiles", "حفظ")
                                                  : QCoreApplication::translate("PictureFiles", "فتح"));
    dialog.setLabelText(QFileDialog::Reject, QCoreApplication::translate("PictureFiles", "إلغاء"));
}

QGroupBox* addOptions(QPrintDialog& dialog, const QString& title, const QString& name) {
    auto* options = new QGroupBox(title);
    options->setObjectName(name);
    options->setWindowTitle(title);
    if (auto* column = qobject_cast<QBoxLayout*>(dialog.layout())) column->insertWidget(column->count() - 1, options);
    else dialog.setOptionTabs({options});
    return options;
}

std::optional<QString> nameProblem(const QString& path) {
    const QFileInfo file(path);
    const auto endsWithSpace = [](const QString& text) { return !text.isEmpty() && text.back().isSpace(); };
    if (endsWithSpace(file.fileName()) || endsWithSpace(file.completeBaseName()))
        return QCoreApplication::translate("PictureFiles", "في آخر اسم الملف أو قبل امتداده مسافة؛ احذفها");
    const long limit = ::pathconf(QFile::encodeName(file.absolutePath()).constData(), _PC_NAME_MAX);
    const qsizetype bytes = QFile::encodeName(file.fileName()).size();
    const qsizetype allowed = limit > 0 ? limit : NAME_MAX;
    if (bytes > allowed)
        return QCoreApplication::translate("PictureFiles",
                                           "اسم الملف أطول مما يسمح به نظام الملفات: %1 بايت، والحد %2؛ اختر اسمًا أقصر")
            .arg(bytes)
            .arg(allowed);
    return std::nullopt;
}

QString notSaved(const QString& path, const QString& why) {
    return (QFileInfo(path).isFile()
                ? QCoreApplication::translate(
                      "PictureFiles", "تعذّر حفظ الرسم في الملف «%1»: %2. بقي الملف كما كان، ولم يتغيّر شيء في الرسم.")
                : QCoreApplication::translate("PictureFiles",
                                              "تعذّر حفظ الرسم في الملف «%1»: %2. لم يتغيّر شيء في الرسم."))
        .arg(leftToRight(QDir::toNativeSeparators(path)), why);
}

QString notOpened(const QString& path, const QString& why) {
    return QCoreApplication::translate("PictureFiles", "تعذّر فتح الدرس «%1»: %2. لم يتغيّر شيء في الرسم.")
        .arg(leftToRight(QDir::toNativeSeparators(path)), why);
}

QString lessonNotSaved(const QString& path, const QString& why) {
    return (QFileInfo(path).isFile()
                ? QCoreApplication::translate(
                      "PictureFiles", "تعذّر حفظ الدرس في الملف «%1»: %2. بقي الملف كما كان، ولم يتغيّر شيء في الرسم.")
                : QCoreApplication::translate("PictureFiles",
                                              "تعذّر حفظ الدرس في الملف «%1»: %2. لم يتغيّر شيء في الرسم."))
        .arg(leftToRight(QDir::toNativeSeparators(path)), why);
}

QString lessonFilter() {
    return QCoreApplication::translate("PictureFiles", "درس كورفيستا (*.%1)").arg(QLatin1String(lessonSuffix));
}

QString notPrinted(const QString& path, const QString& why) {
    return (QFileInfo(path).isFile()
                ? QCoreApplication::translate(
                      "PictureFiles", "تعذّرت طباعة الرسم في الملف «%1»: %2. بقي الملف كما كان، ولم يتغيّر شيء في الرسم.")
                : QCoreApplication::translate("PictureFiles",
                                              "تعذّرت طباعة الرسم في الملف «%1»: %2. لم يتغيّر شيء في الرسم."))
        .arg(leftToRight(QDir::toNativeSeparators(path)), why);
}

bool isCompletePdf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.read(5) != "%PDF-") return false;
    file.seek(std::max<qint64>(file.size() - 64, 0));
    static const QRegularExpression trailer(QStringLiteral("startxref\\s+(\\d+)\\s+%%EOF\\s*$"));
    const QRegularExpressionMatch match = trailer.match(QString::fromLatin1(file.readAll()));
    return match.hasMatch() && file.seek(match.captured(1).toLongLong()) && file.read(4) == "xref";
}

bool isSvg(const QString& path) {
    return QFileInfo(path).suffix().compare(QLatin1String("svg"), Qt::CaseInsensitive) == 0;
}

}  // namespace korvesta
