#include "ui/features/picture_actions.h"

#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QImageWriter>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QVBoxLayout>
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

// Copies of the picture in files and on paper: images, SVG, prints and worksheets.

namespace {

// The file types the save dialog offers, an image at so many times the screen's
// resolution; any other type that the image writer knows is taken from the
// extension too, at the screen's resolution.
struct ImageType {
    std::string_view filter;
    std::string_view suffix;
    int scale;
};
constexpr std::array<ImageType, 6> imageTypes{{
    {QT_TRANSLATE_NOOP("PictureFiles", "صورة PNG بدقة الشاشة (*.png)"), "png", 1},
    {QT_TRANSLATE_NOOP("PictureFiles", "صورة PNG بضعف دقة الشاشة (*.png)"), "png", 2},
    {QT_TRANSLATE_NOOP("PictureFiles", "صورة PNG بأربعة أضعاف دقة الشاشة (*.png)"), "png", 4},
    {QT_TRANSLATE_NOOP("PictureFiles", "صورة JPEG (*.jpg *.jpeg)"), "jpg", 1},
    {QT_TRANSLATE_NOOP("PictureFiles", "صورة BMP (*.bmp)"), "bmp", 1},
    {QT_TRANSLATE_NOOP("PictureFiles", "رسم متجه SVG (*.svg)"), "svg", 1},
}};
constexpr int jpegQuality = 95;
// The most pixels an image is saved with: 256 MB in memory as it is drawn.
constexpr double maxImagePixels = 64.0 * 1024 * 1024;

}  // namespace

void PictureActions::save() {
    // What the window shows as the dialog opens; nothing is drawn while it is open.
    const PictureSource drawing = source();
    QFileDialog dialog(&m_window, tr("حفظ الرسم كصورة"));
    prepareFileDialog(dialog, QStringLiteral("saveDialog"), true, tr("نوع الصورة:"));
    QStringList filters;
    for (const ImageType& type : imageTypes) filters << translated("PictureFiles", type.filter);
    dialog.setNameFilters(filters);
    dialog.setDefaultSuffix(toQString(imageTypes.front().suffix));
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, filters](const QString& filter) {
        const auto index = static_cast<std::size_t>(std::max<qsizetype>(filters.indexOf(filter), 0));
        dialog.setDefaultSuffix(toQString(imageTypes[index].suffix));
    });
    // The dialog greys out its button for a name too long, and lets a space at the end pass:
    // the hint under the name says what is wrong with it.
    auto* hint = new QLabel(&dialog);
    hint->setObjectName(QStringLiteral("nameProblem"));
    hint->setWordWrap(true);
    hint->hide();
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout()))
        grid->addWidget(hint, grid->rowCount(), 0, 1, grid->columnCount());
    if (auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))  // the dialog's name box
        connect(name, &QLineEdit::textChanged, hint, [&dialog, hint](const QString& text) {
            const std::optional<QString> problem =
                text.isEmpty() ? std::nullopt : nameProblem(dialog.directory().filePath(text));
            hint->setText(problem.value_or(QString()));
            hint->setVisible(problem.has_value());
        });
    dialog.setDirectory(proposedFolder());
    dialog.selectFile(proposedFileName());
    while (const std::optional<QString> chosen = chosenFile(dialog)) {
        const QString& path = *chosen;
        const auto type =
            static_cast<std::size_t>(std::max<qsizetype>(filters.indexOf(dialog.selectedNameFilter()), 0));
        const double scale = imageTypes[type].scale * m_window.canvas().devicePixelRatioF();
        const std::optional<QString> failure = savePicture(drawing, path, scale);
        if (!failure) {
            UserSettings::setLastPictureFolder(QFileInfo(path).absolutePath());
            return;
        }
        // The dialog keeps its folder, the name and the type chosen: it opens again
        // as it was, for another try.
        report(*failure);
    }
}

std::optional<QString> PictureActions::savePicture(const PictureSource& source, const QString& path, double scale) {
    if (!isSvg(path)) {
        const QSizeF size = source.shown.size() * scale;
        if (size.width() * size.height() > maxImagePixels)
            return notSaved(path, tr("الصورة بهذه الدقة أكبر مما يُحفظ، %1 × %2 نقطة؛ اختر دقة أقل")
                                      .arg(leftToRight(QString::number(std::lround(size.width()))),
                                           leftToRight(QString::number(std::lround(size.height())))));
        return saveImage(renderImage(source, scale), path);
    }
    if (const std::optional<QString> problem = nameProblem(path)) return notSaved(path, *problem);
    const QByteArray svg = renderSvg(source);
    return writeWhole(
        path, [&svg](QIODevice& file) { return !svg.isEmpty() && file.write(svg) == svg.size(); }, notSaved);
}

std::optional<QString> PictureActions::saveImage(const QImage& image, const QString& path) {
    if (const std::optional<QString> problem = nameProblem(path)) return notSaved(path, *problem);
    QByteArray format = QFileInfo(path).suffix().toLower().toLatin1();
    if (format.isEmpty()) format = "png";
    if (!QImageWriter::supportedImageFormats().contains(format))
        return notSaved(path, tr("امتداد الملف لا يدل على نوع صورة معروف؛ اختر الامتداد png أو jpg أو bmp أو svg"));
    return writeWhole(
        path,
        [&](QIODevice& file) {
            QImageWriter writer(&file, format);
            if (format == "jpg" || format == "jpeg") writer.setQuality(jpegQuality);
            return writer.write(image);
        },
        notSaved);
}

bool PictureActions::confirmReplace(const QString& path) {
    QMessageBox question(
        QMessageBox::Question, toQString(form1.caption),
        tr("الملف «%1» موجود من قبل. هل تريد استبداله بالرسم؟").arg(leftToRight(QFileInfo(path).fileName())),
        QMessageBox::NoButton, &m_window);
    question.setObjectName(QStringLiteral("replaceQuestion"));
    QPushButton* replace = question.addButton(tr("استبدال"), QMessageBox::AcceptRole);
    question.setDefaultButton(question.addButton(tr("إلغاء"), QMessageBox::RejectRole));
    question.exec();
    return question.clickedButton() == replace;
}

std::optional<QString> PictureActions::chosenFile(QFileDialog& dialog) {
    while (dialog.exec() == QDialog::Accepted) {
        const QString path = dialog.selectedFiles().value(0);
        if (path.isEmpty()) continue;
        if (dialog.acceptMode() == QFileDialog::AcceptSave && QFileInfo::exists(path) && !confirmReplace(path)) {
            dialog.selectFile(QFileInfo(path).fileName());
            continue;
        }
        return path;
    }
    return std::nullopt;
}

void PictureActions::print() {
    const PictureSource drawing = source();
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("korvesta"));
    printer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    QPrintDialog dialog(&printer, &m_window);
    dialog.setWindowTitle(tr("طباعة الرسم"));
    QGroupBox* options = addOptions(dialog, tr("الرسم"), QStringLiteral("printOptions"));
    auto* white = new QCheckBox(tr("الطباعة على خلفية بيضاء"), options);
    white->setObjectName(QStringLiteral("whiteBackground"));
    white->setChecked(m_printOptions.whiteBackground);
    auto* trueScale = new QCheckBox(tr("بالمقياس الحقيقي: كل وحدة 1 سم على الورق"), options);
    trueScale->setObjectName(QStringLiteral("trueScale"));
    trueScale->setChecked(m_printOptions.trueScale);
    auto* layout = new QVBoxLayout(options);
    layout->addWidget(white);
    layout->addWidget(trueScale);
    if (dialog.exec() != QDialog::Accepted) return;
    m_printOptions = {white->isChecked(), trueScale->isChecked()};
    if (const std::optional<QString> failure = printPicture(drawing, printer, m_printOptions)) report(*failure);
}

void PictureActions::printWorksheet() {
    const PictureSource drawing = source();
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("korvesta-worksheet"));
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    QPrintDialog dialog(&printer, &m_window);
    dialog.setWindowTitle(tr("طباعة ورقة عمل"));
    QGroupBox* pages = addOptions(dialog, tr("ورقة العمل"), QStringLiteral("worksheetPages"));
    auto* layout = new QVBoxLayout(pages);
    constexpr std::array<std::pair<Worksheet, std::string_view>, 3> choices{{
        {Worksheet::picture, QT_TRANSLATE_NOOP("korvesta::PictureActions", "الرسم كما هو")},
        {Worksheet::blankGrid,
         QT_TRANSLATE_NOOP("korvesta::PictureActions", "شبكة فارغة وصيغ الدوال، يرسم عليها الطالب")},
        {Worksheet::answerKey, QT_TRANSLATE_NOOP("korvesta::PictureActions", "ورقة الحل: الشبكة والمنحنيات")},
    }};
    std::array<QRadioButton*, choices.size()> buttons{};
    for (std::size_t i = 0; i < choices.size(); ++i) {
        buttons[i] = new QRadioButton(translated("korvesta::PictureActions", choices[i].second), pages);
        buttons[i]->setObjectName(QStringLiteral("worksheet%1").arg(i));
        buttons[i]->setChecked(choices[i].first == m_worksheet);
        layout->addWidget(buttons[i]);
    }
    if (dialog.exec() != QDialog::Accepted) return;
    for (std::size_t i = 0; i < choices.size(); ++i)
        if (buttons[i]->isChecked()) m_worksheet = choices[i].first;
    if (const std::optional<QString> failure =
            printWith(printer, [&](QPrinter& on) { return paintWorksheet(drawing, on, m_worksheet); }))
        report(*failure);
}

std::optional<QString> PictureActions::printPicture(const PictureSource& source, QPrinter& printer,
                                                    PrintOptions options) {
    return printWith(printer, [&](QPrinter& on) { return paintPage(source, on, options, printTitle()); });
}

std::optional<QString> PictureActions::printWith(QPrinter& printer, const std::function<bool(QPrinter&)>& paint) {
    const QString target = printer.outputFileName();
    if (target.isEmpty()) {
        if (paint(printer)) return std::nullopt;
        return tr("تعذّرت طباعة الرسم على «%1». لم يتغيّر شيء في الرسم.").arg(leftToRight(printer.printerName()));
    }
    if (const std::optional<QString> problem = nameProblem(target)) return notPrinted(target, *problem);
    // The printer reports no failed write, so the PDF goes to a file of its own beside the
    // target and takes the target's place only when it is whole.
    const QFileInfo info(target);
    const QString final = info.isFile() ? info.canonicalFilePath() : info.absoluteFilePath();
    const std::optional<PartFile> part = newFileBeside(final);
    if (!part) return notPrinted(target, whyNotWritten(final, QFileDevice::OpenError));
    if (info.isFile()) QFile::setPermissions(part->path(), info.permissions());
    printer.setOutputFileName(part->path());
    const bool painted = paint(printer);
    printer.setOutputFileName(target);
    if (painted && isCompletePdf(part->path()) &&
        std::rename(QFile::encodeName(part->path()).constData(), QFile::encodeName(final).constData()) == 0)
        return std::nullopt;
    const QString why = whyNotWritten(final, QFileDevice::NoError);  // while the part still takes its room
    QFile::remove(part->path());
    return notPrinted(target, why);
}

QString PictureActions::printTitle() {
    return tr("%1 — رُسم في %2")
        .arg(toQString(form1.caption),
             leftToRight(QLocale().toString(QDate::currentDate(), QStringLiteral("yyyy/MM/dd"))));
}

QString PictureActions::proposedFileName() {
    return QStringLiteral("korvesta-%1.png")
        .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")));
}

QString PictureActions::proposedFolder() {
    const QString last = UserSettings::lastPictureFolder();
    if (!last.isEmpty() && QFileInfo(last).isDir()) return last;
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return !pictures.isEmpty() && QDir(pictures).exists() ? pictures : QDir::homePath();
}

}  // namespace korvesta
