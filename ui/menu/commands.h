#pragma once

#include <QKeyCombination>
#include <QKeySequence>
#include <QList>
#include <array>
#include <cstddef>
#include <string_view>

class QAction;
class QWidget;

namespace korvesta {

// The commands of the drawing area's context menu, each with its shortcuts.
enum class PictureCommand {
    undo,
    redo,
    copy,
    save,
    print,
    worksheet,
    saveLesson,
    openLesson,
    restoreSession,
    keyFeatures,
    valueTable,
    valueAt,
    zoomIn,
    zoomOut,
    designedView,
    help,
    about,
    quit
};
struct PictureCommandSpec {
    PictureCommand command;
    std::string_view text;  // the menu entry, in Arabic, translated where shown
    // Its shortcuts, in context: the desktop's keys for the command where it has
    // them (QKeySequence::UnknownKey where not), and the command's own key, if
    // any, which it takes on every desktop. A box with text selected keeps Ctrl+C.
    QKeySequence::StandardKey standard;
    QKeyCombination key;
    std::string_view what;  // what the command does, in Arabic, for the help, translated there
    // Where the key works: in the whole window, or only while the drawing area has the focus.
    Qt::ShortcutContext context = Qt::WindowShortcut;
    bool startsGroup = false;  // a line above it in the menu
};
inline constexpr std::size_t pictureCommandCount = static_cast<std::size_t>(PictureCommand::quit) + 1;
extern const std::array<PictureCommandSpec, pictureCommandCount> pictureCommands;
// The shortcuts of command, the desktop's first.
[[nodiscard]] QList<QKeySequence> shortcutsOf(const PictureCommandSpec& command);

// Adds a switch of something shown over the picture to the drawing area's menu:
// switches stand in a group of their own, above the help.
void addViewSwitch(QWidget& canvas, QAction* toggle);

}  // namespace korvesta
