#include "ui/features/picture_actions.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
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
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <algorithm>
#include <climits>
#include <cstdio>
#include <unistd.h>

#include "platform/arithmetic.h"
#include "platform/qt/color.h"
#include "ui/controls/notice_banner.h"
#include "ui/features/help_window.h"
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

namespace {

PictureMarks marksShown(const MainWindow& window) {
    const auto* overlay = window.findChild<const MarksOverlay*>();
    return overlay ? overlay->marks() : PictureMarks{};
}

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

// A group of the print's own options, named, in sight above the print dialog's
// buttons, or on a page of the dialog's options where its layout is not a column.
// Sets up one of the program's file dialogs, Qt's own in Arabic, to save (it asks
// before replacing nothing: the program asks itself) or to open an existing file.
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

// What makes the name of path unusable, if anything: a space at its end or just before its
// extension, which the user hardly meant and cannot see, or more bytes than the file system
// of its folder takes in a name.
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

// Whether the file at path is a whole PDF: it ends with the trailer, and the offset of the
// cross-reference table written there points at that table. A write that failed anywhere,
// or stopped, leaves the file short of its trailer or the table away from its offset.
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

}  // namespace

PictureActions::PictureActions(MainWindow& window) : QObject(&window), m_window(window) {
    setObjectName(QStringLiteral("pictureActions"));
    // Qt's own dialogs keep their history and layout among the user's native settings; the
    // program keeps its own (UserSettings) and none of theirs, so those go to a folder that can
    // never be made and are neither read nor written.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("/dev/null"));
    createActions();
}

void PictureActions::createActions() {
    Canvas& canvas = m_window.canvas();
    for (const PictureCommandSpec& entry : pictureCommands) {
        if (entry.startsGroup) {
            auto* separator = new QAction(&canvas);
            separator->setSeparator(true);
            canvas.addAction(separator);
        }
        auto* action = new QAction(translated("PictureCommands", entry.text), &canvas);
        action->setShortcuts(shortcutsOf(entry));
        action->setShortcutContext(entry.context);
        canvas.addAction(action);
        if (entry.command == PictureCommand::quit) {
            // Ends the program as the exit button does, at once.
            connect(action, &QAction::triggered, &m_window, &MainWindow::quit);
            m_window.setExitKeys(action->shortcuts());
            continue;
        }
        // A command triggered while an operation runs waits for it, as input does.
        connect(action, &QAction::triggered, this, [this, command = entry.command] {
            m_window.whenFree([this, command] {
                switch (command) {
                case PictureCommand::undo: m_window.undo(); break;
                case PictureCommand::redo: m_window.redo(); break;
                case PictureCommand::copy: copy(); break;
                case PictureCommand::save: save(); break;
                case PictureCommand::print: print(); break;
                case PictureCommand::worksheet: printWorksheet(); break;
                case PictureCommand::saveLesson: saveLesson(); break;
                case PictureCommand::openLesson: openLesson(); break;
                case PictureCommand::restoreSession: restoreSession(); break;
                case PictureCommand::valueAt: ValueAtDialog::ask(m_window); break;
                case PictureCommand::zoomIn: m_window.camera().zoomIn(); break;
                case PictureCommand::zoomOut: m_window.camera().zoomOut(); break;
                case PictureCommand::designedView: m_window.camera().reset(); break;
                case PictureCommand::keyFeatures: KeyFeaturesWindow::showOver(m_window); break;
                case PictureCommand::valueTable: ValueTableWindow::showOver(m_window); break;
                case PictureCommand::help: showHelp(); break;
                case PictureCommand::about: showAbout(); break;
                case PictureCommand::quit: break;
                }
            });
        });
        if (entry.command == PictureCommand::undo) m_undo = action;
        if (entry.command == PictureCommand::redo) m_redo = action;
    }
    addNotationChoices();
    // The menu belongs to the window, so that it reads from right to left like it
    // (the canvas itself is never mirrored).
    canvas.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&canvas, &QWidget::customContextMenuRequested, this, [this, &canvas](QPoint at) {
        QMenu menu(&m_window);
        menu.setObjectName(QStringLiteral("pictureMenu"));
        menu.addActions(canvas.actions());
        // Greyed while there is nothing to undo or redo; their shortcuts work again after.
        m_undo->setEnabled(m_window.canUndo());
        m_redo->setEnabled(m_window.canRedo());
        menu.exec(canvas.mapToGlobal(at));
        m_undo->setEnabled(true);
        m_redo->setEnabled(true);
    });
}

void PictureActions::addNotationChoices() {
    // The notations, and the languages by their own names; each choice applies at
    // once and is kept for the next runs. English and French write f(x) whichever
    // notation is chosen, so the notations wait for Arabic.
    auto* notationMenu = new QMenu(tr("الترميز"), &m_window);
    notationMenu->setObjectName(QStringLiteral("notationMenu"));
    auto* notationGroup = new QActionGroup(notationMenu);
    for (const Notation& notation : notations) {
        QAction* choice = notationMenu->addAction(translated("Notation", notation.name));
        choice->setObjectName(toQString(notation.key));
        choice->setCheckable(true);
        notationGroup->addAction(choice);
        connect(choice, &QAction::triggered, this, [this, &notation] {
            m_window.whenFree([this, &notation] {
                UserSettings::setNotation(toQString(notation.key));
                if (&notation == &chosenNotation()) return;
                useNotation(notation, notationLanguage());
                m_window.applyNotation();
            });
        });
    }
    auto* languageMenu = new QMenu(QStringLiteral("اللغة / Language / Langue"), &m_window);
    languageMenu->setObjectName(QStringLiteral("languageMenu"));
    auto* languageGroup = new QActionGroup(languageMenu);
    constexpr std::array<std::pair<std::string_view, std::string_view>, languages.size()> ownNames{{
        {"ar", "العربية"},
        {"en", "English"},
        {"fr", "Français"},
    }};
    for (const auto& [code, name] : ownNames) {
        QAction* choice = languageMenu->addAction(toQString(name));
        choice->setObjectName(toQString(code));
        choice->setCheckable(true);
        languageGroup->addAction(choice);
        connect(choice, &QAction::triggered, this, [this, code = toQString(code)] {
            m_window.whenFree([this, code] {
                UserSettings::setLanguage(code);
                if (code == notationLanguage()) return;
                useLanguage(code);
                useNotation(chosenNotation(), code);
                m_window.applyNotation();
                // The texts of menus and windows are read as they are built: the window's owner builds it again.
                emit languageChanged();
            });
        });
    }
    // Each shows what is in use as it opens.
    connect(notationMenu, &QMenu::aboutToShow, notationMenu, [notationMenu] {
        for (QAction* choice : notationMenu->actions()) {
            choice->setChecked(choice->objectName() == toQString(chosenNotation().key));
            choice->setEnabled(notationLanguage() == QLatin1String("ar"));
        }
    });
    connect(languageMenu, &QMenu::aboutToShow, languageMenu, [languageMenu] {
        for (QAction* choice : languageMenu->actions()) choice->setChecked(choice->objectName() == notationLanguage());
    });
    addViewSwitch(m_window.canvas(), notationMenu->menuAction());
    addViewSwitch(m_window.canvas(), languageMenu->menuAction());
    addRemoveCurve();
}

void PictureActions::addRemoveCurve() {
    // One entry for each curve drawn since the last clear, named by its family and
    // its colour, and a count where two would read alike.
    auto* menu = new QMenu(tr("حذف منحنى"), &m_window);
    menu->setObjectName(QStringLiteral("removeCurveMenu"));
    connect(menu, &QMenu::aboutToShow, menu, [this, menu] {
        menu->clear();
        const std::vector<DrawRecord> draws = m_window.scene().draws();
        std::vector<QString> named;
        for (std::size_t i = 0; i < draws.size(); ++i) {
            const QString family = translated("Families", families[draws[i].family].name);
            const QString colour = translated("ColorNames", colorName(draws[i].color));
            const QString name = colour.isEmpty() ? family : tr("%1 باللون %2").arg(family, colour);
            const auto alike = std::ranges::count(named, name);
            named.push_back(name);
            QAction* entry = menu->addAction(alike == 0 ? name : tr("%1، المرة %2").arg(name).arg(alike + 1));
            connect(entry, &QAction::triggered, this,
                    [this, i] { m_window.whenFree([this, i] { m_window.removeDraw(i); }); });
        }
        if (draws.empty()) menu->addAction(tr("لا منحنى مرسوم"))->setEnabled(false);
    });
    addViewSwitch(m_window.canvas(), menu->menuAction());
}

QImage PictureActions::picture() const {
    QImage shown = m_window.canvas().picture(m_window.freeArea());
    // With what stands over the drawing as part of the picture: the numbers on the
    // axes, and the marks of the key features and of a table of values.
    if (const auto* numbers = m_window.findChild<const AxisNumbersOverlay*>()) numbers->paintOver(shown);
    if (const auto* marks = m_window.findChild<const MarksOverlay*>()) marks->paintOver(shown);
    return shown;
}

PictureSource PictureActions::source() const {
    const Canvas& canvas = m_window.canvas();
    // The free area as the camera shows it, in the plane's logical pixels.
    const Camera& camera = canvas.camera();
    const QRectF free(m_window.freeArea());
    const QRectF shown((free.topLeft() - camera.offset) / camera.zoom, free.size() / camera.zoom);
    const QPointF origin = canvas.userAt(QPointF(0, 0)), step = (canvas.userAt(QPointF(1, 1)) - origin) * camera.zoom;
    const PlotState& state = m_window.state();
    std::optional<QRgb> axes;
    if (state.axesShown) axes = toQColor(paletteColor(state.gridColorIndex)).rgb();
    return {.scene = &m_window.scene(),
            .viewSize = canvas.viewSize(),
            .shown = shown,
            .zoom = camera.zoom,
            .unitPixels = QSizeF(1 / std::abs(step.x()), 1 / std::abs(step.y())),
            .back = canvas.backColor(),
            .axes = axes,
            .marks = marksShown(m_window)};
}

void PictureActions::copy() {
    QGuiApplication::clipboard()->setImage(picture());
    // Said, since Ctrl+C in a box with nothing selected copies the picture too.
    m_window.showNotice(tr("نُسخ الرسم إلى الحافظة"), NoticeBanner::briefTime);
}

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
    while (dialog.exec() == QDialog::Accepted) {
        const QString path = dialog.selectedFiles().value(0);
        if (path.isEmpty()) continue;
        if (QFileInfo::exists(path) && !confirmReplace(path)) {
            dialog.selectFile(QFileInfo(path).fileName());
            continue;
        }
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

void PictureActions::saveLesson() {
    QFileDialog dialog(&m_window, tr("حفظ الدرس"));
    prepareFileDialog(dialog, QStringLiteral("saveLessonDialog"), true, tr("النوع:"));
    dialog.setNameFilters({lessonFilter()});
    dialog.setDefaultSuffix(QLatin1String(lessonSuffix));
    dialog.setDirectory(proposedFolder());
    dialog.selectFile(QStringLiteral("korvesta-%1.%2")
                          .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")),
                               QLatin1String(lessonSuffix)));
    while (dialog.exec() == QDialog::Accepted) {
        const QString path = dialog.selectedFiles().value(0);
        if (path.isEmpty()) continue;
        if (QFileInfo::exists(path) && !confirmReplace(path)) {
            dialog.selectFile(QFileInfo(path).fileName());
            continue;
        }
        const std::optional<QString> failure = writeLesson(m_window, path);
        if (!failure) return;
        report(*failure);
    }
}

void PictureActions::openLesson() {
    QFileDialog dialog(&m_window, tr("فتح درس"));
    prepareFileDialog(dialog, QStringLiteral("openLessonDialog"), false, tr("النوع:"));
    dialog.setNameFilters({lessonFilter()});
    dialog.setDirectory(proposedFolder());
    while (dialog.exec() == QDialog::Accepted) {
        const QString path = dialog.selectedFiles().value(0);
        if (path.isEmpty()) continue;
        const std::optional<QString> failure = readLesson(m_window, path);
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

void PictureActions::showHelp() { HelpWindow::showOver(m_window); }

void PictureActions::showAbout() {
    const auto entry = std::ranges::find(pictureCommands, PictureCommand::about, &PictureCommandSpec::command);
    const QString heading =
        QStringLiteral("<h3 dir=\"%1\">%2</h3>")
            .arg(QGuiApplication::isRightToLeft() ? QStringLiteral("rtl") : QStringLiteral("ltr"), tr("كورفيستا"));
    QMessageBox about(QMessageBox::NoIcon, translated("PictureCommands", entry->text),
                      heading + HelpWindow::aboutText(), QMessageBox::NoButton, &m_window);
    about.setObjectName(QStringLiteral("aboutBox"));
    about.setTextFormat(Qt::RichText);
    about.setIconPixmap(QApplication::windowIcon().pixmap(64));
    about.addButton(tr("حسنًا"), QMessageBox::AcceptRole);
    about.exec();
}

void PictureActions::report(const QString& message) {
    QMessageBox dialog(QMessageBox::Critical, toQString(form1.caption), message, QMessageBox::NoButton, &m_window);
    dialog.setObjectName(QStringLiteral("pictureError"));
    dialog.addButton(tr("حسنًا"), QMessageBox::AcceptRole);
    dialog.exec();
}

}  // namespace korvesta
