#include "ui/features/picture_actions.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMessageBox>
#include <QSettings>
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

// The marks are those of the overlay that is a descendant of the window; while no such overlay has
// been made, the set is empty.
PictureMarks marksShown(const MainWindow& window) {
    const auto* overlay = window.findChild<const MarksOverlay*>();
    return overlay ? overlay->marks() : PictureMarks{};
}

}  // namespace

// A child of the window, which deletes it. The window must already have its canvas, since the
// actions are made on it here.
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

// The free area in pixels as the screen shows it; copy takes this, while save and print draw anew
// from source().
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
    // Undoes the camera, screen = plane × zoom + offset. With zoom 2 and offset (100, 50), a free
    // area of 800 × 600 at (0, 0) is the plane's rectangle at (−50, −25) of 400 × 300.
    const QRectF shown((free.topLeft() - camera.offset) / camera.zoom, free.size() / camera.zoom);
    // Two neighbouring screen pixels give the user units for a screen pixel; times the zoom, for a
    // plane pixel. At zoom 2 with 80 screen pixels to the unit, 1/80 × 2 = 1/40, and unitPixels
    // below is 40. The signs are dropped there, because the user's y may run against the pixel
    // rows.
    const QPointF origin = canvas.userAt(QPointF(0, 0)), step = (canvas.userAt(QPointF(1, 1)) - origin) * camera.zoom;
    const PlotState& state = m_window.state();
    std::optional<QRgb> axes;
    if (state.axesShown) axes = toQColor(paletteColor(state.gridColorIndex)).rgb();
    // The scene is borrowed and not copied: the source must be used before the window's scene
    // changes or goes.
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

void PictureActions::showHelp() { HelpWindow::showOver(m_window); }

void PictureActions::showAbout() {
    // about stands in the table, so the search finds it, and the title is the same text as in the
    // menu.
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

// Returns once the user has closed the box, so the loops above open their dialog again only after
// the message is gone.
void PictureActions::report(const QString& message) {
    QMessageBox dialog(QMessageBox::Critical, toQString(form1.caption), message, QMessageBox::NoButton, &m_window);
    dialog.setObjectName(QStringLiteral("pictureError"));
    dialog.addButton(tr("حسنًا"), QMessageBox::AcceptRole);
    dialog.exec();
}

}  // namespace korvesta
