/*
 * Copies, saves and prints the drawing and opens the help, from a context menu and keyboard
 * shortcuts on the canvas. The command table is turned into actions, and a triggered action passes
 * through the window's whenFree before it reaches its method. Copying, saving and printing all
 * start from the same image: the part of the canvas to the right of the panel. Saving and printing
 * take that image before their dialog opens, and their failures come back as return values that
 * end in one shared error box.
 */
#include "ui/picture_actions.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageWriter>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSaveFile>
#include <QStandardPaths>
#include <algorithm>

#include "ui/coordinate_readout.h"
#include "ui/form_description.h"
#include "ui/help_window.h"
#include "ui/main_window.h"
#include "ui/text.h"
#include "ui/text_style.h"

namespace korvesta {

// The order of the rows is the order in the menu. A new command needs a row here and a case in the
// switch of createActions.
const std::array<PictureCommandSpec, 4> pictureCommands{{
    {PictureCommand::copy, "نسخ الرسم", Qt::CTRL | Qt::Key_C, "ينسخ الرسم إلى الحافظة صورةً تُلصق في برامج أخرى"},
    {PictureCommand::save, "حفظ الرسم كصورة…", Qt::CTRL | Qt::Key_S, "يحفظ الرسم في ملف صورة (PNG أو JPEG أو BMP)"},
    {PictureCommand::print, "طباعة…", Qt::CTRL | Qt::Key_P, "يطبع الرسم على ورقة أو في ملف PDF"},
    {PictureCommand::help, "مساعدة", QKeyCombination(Qt::Key_F1), "يفتح هذه المساعدة"},
}};

namespace {

// The file types the save dialog offers; any other type that the image writer
// knows is taken from the extension too.
struct ImageType {
    // Handed to the dialog as it stands; save finds the entry again by this text's position in the
    // filter list.
    std::string_view filter;
    std::string_view suffix;
};
constexpr std::array<ImageType, 3> imageTypes{{
    {"صورة PNG (*.png)", "png"},
    {"صورة JPEG (*.jpg *.jpeg)", "jpg"},
    {"صورة BMP (*.bmp)", "bmp"},
}};

// Gives only the reason, without a full stop, because notSaved sets it in the middle of its
// sentence.
QString whyNotWritten(QFileDevice::FileError error) {
    switch (error) {
    case QFileDevice::PermissionsError: return QStringLiteral("لا يُسمح بالكتابة في هذا المكان");
    case QFileDevice::OpenError: return QStringLiteral("تعذّر إنشاء الملف في هذا المكان");
    case QFileDevice::ResourceError:
    case QFileDevice::WriteError: return QStringLiteral("تعذّرت الكتابة فيه، وقد يكون القرص ممتلئًا");
    default: return QStringLiteral("تعذّرت الكتابة فيه");
    }
}

// Both values go in through one arg call, so a path that itself contains "%2" is not taken for the
// place of the reason.
QString notSaved(const QString& path, const QString& why) {
    return QStringLiteral("تعذّر حفظ الرسم في الملف «%1»: %2. لم يتغيّر شيء في الرسم.")
        .arg(leftToRight(QDir::toNativeSeparators(path)), why);
}

}  // namespace

PictureActions::PictureActions(MainWindow& window) : QObject(&window), m_window(window) {
    setObjectName(QStringLiteral("pictureActions"));
    createActions();
    // The readout gets a function rather than a rectangle, so it can ask for the area as it is at
    // that moment, after the window or panel has changed size.
    new CoordinateReadout(
        m_window.canvas(), [this] { return freeArea(); }, &m_window);
}

void PictureActions::createActions() {
    Canvas& canvas = m_window.canvas();
    for (const PictureCommandSpec& entry : pictureCommands) {
        if (entry.command == PictureCommand::help) {
            auto* separator = new QAction(&canvas);
            separator->setSeparator(true);
            canvas.addAction(separator);
        }
        auto* action = new QAction(toQString(entry.text), &canvas);
        action->setShortcut(QKeySequence(entry.key));
        // The shortcut works wherever the focus is in the canvas's window, not just on the canvas.
        // It depends on the action being added to the canvas below.
        action->setShortcutContext(Qt::WindowShortcut);
        // A command triggered while an operation runs waits for it, as input does.
        connect(action, &QAction::triggered, this, [this, command = entry.command] {
            m_window.whenFree([this, command] {
                switch (command) {
                case PictureCommand::copy: copy(); break;
                case PictureCommand::save: save(); break;
                case PictureCommand::print: print(); break;
                case PictureCommand::help: showHelp(); break;
                }
            });
        });
        canvas.addAction(action);
    }
    // The menu belongs to the window, so that it reads from right to left like it
    // (the canvas itself is never mirrored).
    canvas.setContextMenuPolicy(Qt::CustomContextMenu);
    // The menu takes whatever actions the canvas holds when it is asked for, in the order they
    // were added. The point arrives in canvas coordinates and has to be turned into screen
    // coordinates for exec.
    connect(&canvas, &QWidget::customContextMenuRequested, this, [this, &canvas](QPoint at) {
        QMenu menu(&m_window);
        menu.setObjectName(QStringLiteral("pictureMenu"));
        menu.addActions(canvas.actions());
        menu.exec(canvas.mapToGlobal(at));
    });
}

QRect PictureActions::freeArea() const {
    const Canvas& canvas = m_window.canvas();
    const QWidget* panel = m_window.control("Picture1");
    // The panel's right edge goes through screen coordinates because panel and canvas need not
    // share a parent. With a canvas 1000 wide and that edge at 250, the free area starts at 250
    // and is 750 wide; the clamp keeps the width from going negative when the edge lies outside
    // the canvas.
    const int left =
        std::clamp(canvas.mapFromGlobal(panel->mapToGlobal(QPoint(panel->width(), 0))).x(), 0, canvas.width());
    return {left, 0, canvas.width() - left, canvas.height()};
}

QImage PictureActions::picture() const { return m_window.canvas().picture(freeArea()); }

void PictureActions::copy() { QGuiApplication::clipboard()->setImage(picture()); }

void PictureActions::save() {
    const QImage image = picture();  // the picture as it was when asked for
    QFileDialog dialog(&m_window, QStringLiteral("حفظ الرسم كصورة"));
    dialog.setObjectName(QStringLiteral("saveDialog"));
    // The dialog's own overwrite question is off because the loop below asks through
    // confirmReplace; with both, the user would be asked twice.
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setLabelText(QFileDialog::LookIn, QStringLiteral("المجلد:"));
    dialog.setLabelText(QFileDialog::FileName, QStringLiteral("اسم الملف:"));
    dialog.setLabelText(QFileDialog::FileType, QStringLiteral("نوع الصورة:"));
    dialog.setLabelText(QFileDialog::Accept, QStringLiteral("حفظ"));
    dialog.setLabelText(QFileDialog::Reject, QStringLiteral("إلغاء"));
    QStringList filters;
    for (const ImageType& type : imageTypes) filters << toQString(type.filter);
    dialog.setNameFilters(filters);
    dialog.setDefaultSuffix(toQString(imageTypes.front().suffix));
    // Keeps the default suffix in step with the chosen type: with the JPEG filter, a name typed as
    // "drawing" becomes "drawing.jpg". A filter not found in the list gives -1, which max turns
    // into the first entry.
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, filters](const QString& filter) {
        const auto index = static_cast<std::size_t>(std::max<qsizetype>(filters.indexOf(filter), 0));
        dialog.setDefaultSuffix(toQString(imageTypes[index].suffix));
    });
    dialog.setDirectory(proposedFolder());
    dialog.selectFile(proposedFileName());
    // Each continue opens the same dialog again, so refusing to replace a file leads back to
    // choosing a name. Once a write has been tried the method ends, whether it succeeded or not.
    while (dialog.exec() == QDialog::Accepted) {
        const QString path = dialog.selectedFiles().value(0);
        if (path.isEmpty()) continue;
        if (QFileInfo::exists(path) && !confirmReplace(path)) {
            dialog.selectFile(QFileInfo(path).fileName());
            continue;
        }
        if (const std::optional<QString> failure = saveImage(image, path)) report(*failure);
        return;
    }
}

// Returns nothing on success, else the whole message for the user.
std::optional<QString> PictureActions::saveImage(const QImage& image, const QString& path) {
    // The extension alone decides the format: "plot.JPEG" gives "jpeg", while "plot.v2" gives "v2"
    // and is refused before any file is opened.
    QByteArray format = QFileInfo(path).suffix().toLower().toLatin1();
    if (format.isEmpty()) format = "png";
    if (!QImageWriter::supportedImageFormats().contains(format))
        return QStringLiteral(
                   "لم يُحفظ الرسم في «%1»: امتداد الملف لا يدل على نوع صورة معروف؛ اختر الامتداد png أو jpg "
                   "أو bmp. لم يتغيّر شيء في الرسم.")
            .arg(leftToRight(QDir::toNativeSeparators(path)));
    // QSaveFile writes to a temporary file and puts it in place on commit, so a failed write
    // leaves an existing picture as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return notSaved(path, whyNotWritten(file.error()));
    QImageWriter writer(&file, format);
    if (!writer.write(image)) {
        // Read before cancelWriting, which sets an error of its own; afterwards a failed
        // conversion would look like a failed write.
        const QFileDevice::FileError error = file.error();
        file.cancelWriting();
        return notSaved(path, error == QFileDevice::NoError ? QStringLiteral("تعذّر تحويل الرسم إلى هذا النوع من الصور")
                                                            : whyNotWritten(error));
    }
    if (!file.commit()) return notSaved(path, whyNotWritten(file.error()));
    return std::nullopt;
}

bool PictureActions::confirmReplace(const QString& path) {
    QMessageBox question(QMessageBox::Question, toQString(form1.caption),
                         QStringLiteral("الملف «%1» موجود من قبل. هل تريد استبداله بالرسم؟")
                             .arg(leftToRight(QFileInfo(path).fileName())),
                         QMessageBox::NoButton, &m_window);
    question.setObjectName(QStringLiteral("replaceQuestion"));
    QPushButton* replace = question.addButton(QStringLiteral("استبدال"), QMessageBox::AcceptRole);
    // Cancel is the default, so pressing Enter by habit does not replace the file.
    question.setDefaultButton(question.addButton(QStringLiteral("إلغاء"), QMessageBox::RejectRole));
    question.exec();
    return question.clickedButton() == replace;
}

void PictureActions::print() {
    // Taken before the dialog opens, so the page shows the drawing as it was when printing was
    // asked for.
    const QImage image = picture();
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("korvesta"));
    printer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    QPrintDialog dialog(&printer, &m_window);
    dialog.setWindowTitle(QStringLiteral("طباعة الرسم"));
    if (dialog.exec() != QDialog::Accepted) return;
    if (!printImage(image, printer)) {
        // An output file name is set when printing goes to a file such as a PDF; otherwise the
        // message names the printer.
        const QString where = printer.outputFileName().isEmpty() ? printer.printerName()
                                                                 : QDir::toNativeSeparators(printer.outputFileName());
        report(QStringLiteral("تعذّرت طباعة الرسم على «%1». لم يتغيّر شيء في الرسم.").arg(leftToRight(where)));
    }
}

// Draws the title at the top of the page and the image, as large as fits, centred in the room
// below. Returns false if painting cannot start on the printer.
bool PictureActions::printImage(const QImage& image, QPrinter& printer) {
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    painter.setLayoutDirection(Qt::RightToLeft);
    painter.setFont(programFont(12, QFont::Bold));
    const QRect page = painter.viewport();
    constexpr int titleFlags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip;
    const QString title = printTitle();
    const QRect titleArea = painter.boundingRect(page, titleFlags, title);
    painter.drawText(titleArea, titleFlags, title);
    // Leaves half the title's height as a gap. For a page starting at 0 and a title 200 high,
    // bottom() is 199, so the room for the image starts at 199 + 100 = 299.
    const int below = titleArea.bottom() - page.top() + titleArea.height() / 2;
    const QRect room(page.left(), page.top() + below, page.width(), page.height() - below);
    // Scales up or down without distortion: an 800 by 600 image in a room of 4000 by 6000 becomes
    // 4000 by 3000.
    QRect target(QPoint(), image.size().scaled(room.size(), Qt::KeepAspectRatio));
    target.moveCenter(room.center());
    painter.drawImage(target, image);
    return painter.end();
}

// The date uses the default locale's digits, and its left-to-right run keeps year, month and day
// in order inside the Arabic title.
QString PictureActions::printTitle() {
    return QStringLiteral("%1 — رُسم في %2")
        .arg(toQString(form1.caption),
             leftToRight(QLocale().toString(QDate::currentDate(), QStringLiteral("yyyy/MM/dd"))));
}

// The time down to the second lets repeated saves propose new names rather than the previous one.
QString PictureActions::proposedFileName() {
    return QStringLiteral("korvesta-%1.png")
        .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")));
}

QString PictureActions::proposedFolder() {
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // The system may name a pictures folder that has not been created, hence the check before
    // falling back to the home folder.
    return !pictures.isEmpty() && QDir(pictures).exists() ? pictures : QDir::homePath();
}

void PictureActions::showHelp() {
    // Made at the first request and reused after that; raising and activating bring it forward if
    // it is already open behind another window.
    if (!m_help) m_help = new HelpWindow(&m_window);
    m_help->show();
    m_help->raise();
    m_help->activateWindow();
}

// Blocks until the user closes the box.
void PictureActions::report(const QString& message) {
    QMessageBox dialog(QMessageBox::Critical, toQString(form1.caption), message, QMessageBox::NoButton, &m_window);
    dialog.setObjectName(QStringLiteral("pictureError"));
    dialog.addButton(QStringLiteral("حسنًا"), QMessageBox::AcceptRole);
    dialog.exec();
}

}  // namespace korvesta
