#pragma once

#include <QColor>
#include <QElapsedTimer>
#include <QHash>
#include <QKeySequence>
#include <QList>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/plot_state.h"
#include "engine/scene.h"
#include "engine/transformation.h"
#include "engine/undo_history.h"
#include "platform/error.h"
#include "platform/platform.h"
#include "platform/qt/canvas.h"
#include "ui/lesson/lesson_format.h"
#include "ui/window/form_description.h"
#include "ui/window/scene_render.h"

class QLineEdit;
class QProgressDialog;

namespace korvesta {

class CameraControl;
class FaceButton;
struct Notation;
class InputHold;
class LabelPlaces;
class NoticeBanner;
class PanelScroll;

// The main window Form1, built from its description: the drawing surface
// under the panel, the panel's controls in front, every event bound to its
// operation. One operation runs at a time; an error it raises is shown in
// Arabic and the window goes on. Clicks, keys, shortcuts and context menus given
// to the window while an operation runs, and commands that reach a control by
// other ways, wait and are delivered after it, in order; Escape stops a long
// Draw, and closing the window or its exit button ends it and the program.
class MainWindow : public QWidget, public Controls, public Host {
public:
    // When words for a voice are said: at once, or once the typing they follow
    // has rested, so that each keystroke does not say them again.
    enum class Saying { now, afterTyping };

    MainWindow();
    ~MainWindow() override;

    // Controls
    [[nodiscard]] std::string text(TextBox box) const override;
    void setCaption(Button button, std::string_view caption) override;
    void setBackColor(Button button, Color color) override;
    // Host
    [[nodiscard]] bool drawProgress(std::uint64_t done, std::uint64_t total) override;
    void notice(Notice notice) override;
    // Shows text beside the panel for time milliseconds, and tells assistive tools.
    void showNotice(const QString& text, int time);
    void drew(const DrawRecord& record) override;
    [[nodiscard]] std::optional<ShownArea> shownArea() const override;
    void drewLines(const LinesRecord& record) override { m_scene.drewLines(record); }
    void quit() override;

    [[nodiscard]] Canvas& canvas() { return *m_canvas; }
    // The camera the user moves over the picture; each change draws the scene again.
    [[nodiscard]] CameraControl& camera() { return *m_camera; }
    // Everything drawn, from which the picture can be drawn again.
    [[nodiscard]] const Scene& scene() const { return m_scene; }
    [[nodiscard]] const PlotState& state() const { return m_state; }
    // The part of the canvas that the panel leaves free, in the canvas's logical pixels.
    [[nodiscard]] QRect freeArea() const;
    // The labels that stand in front of the picture, in the window's coordinates.
    [[nodiscard]] LabelPlaces& labelPlaces() { return *m_labelPlaces; }
    // The control of the description with this name, or nullptr.
    [[nodiscard]] QWidget* control(std::string_view name) const;
    // The values of a family's boxes, its coefficients and its domain, if every
    // one holds a number now.
    [[nodiscard]] std::optional<BoxValues> familyValues(const FamilySpec& family) const;
    // The family whose box has the focus, if one has.
    [[nodiscard]] const FamilySpec* focusedFamily() const;
    // Whether an operation is running.
    [[nodiscard]] bool busy() const { return m_running; }
    // The kind of error that ended the last operation, if one did.
    [[nodiscard]] std::optional<ErrorKind> lastError() const { return m_lastError; }
    // Runs command now, or after the running operation in its turn with the
    // input that waits; never once the program ends.
    void whenFree(std::function<void()> command);
    // The keys that end the program as the exit button does: at once, also
    // while an operation runs.
    void setExitKeys(QList<QKeySequence> keys);
    // Calls listener after each operation, and after each undo and redo, once
    // what it changed is in place.
    void afterEachOperation(std::function<void()> listener) { m_afterOperation.push_back(std::move(listener)); }
    // Words for a voice that reads to the user, beyond what the controls show:
    // the result of each Draw, each notice, each undo and redo with what the
    // picture then holds, the transformation a family's coefficients make as they
    // are typed, and what the windows around the picture tell.
    void say(const QString& words, Saying when = Saying::now);
    void whenSaid(std::function<void(const QString& words, Saying when)> listener) {
        m_saidListeners.push_back(std::move(listener));
    }

    // Undo and redo of what the buttons of the panel did: each puts back the
    // picture, the state record and the captions and faces of the buttons as they
    // were. An operation that changed nothing cannot be undone; edits of the boxes
    // are not undone here. Neither runs while an operation runs.
    void undo();
    void redo();
    // Takes the Draw of scene().draws() at index out of the picture, as a step
    // that undo takes back; nothing happens while an operation runs.
    void removeDraw(std::size_t index);
    // The same, in one step, for every Draw of scene().draws() that which picks.
    void removeDraws(const std::function<bool(const DrawRecord&)>& which);
    // Takes the place of old, a window built in another language: its lesson,
    // the scene as it was kept, and what can be undone and redone there.
    void takeOver(MainWindow& old);
    [[nodiscard]] bool canUndo() const { return m_history.canUndo(); }
    [[nodiscard]] bool canRedo() const { return m_history.canRedo(); }
    // More for undo and redo to put back, such as a camera: capture runs before
    // and after each operation that can be undone and returns what puts the state
    // of that moment back, which runs before the picture is drawn again.
    void addUndoState(std::function<UndoHistory::Restore()> capture) { m_undoStates.push_back(std::move(capture)); }

    // How an engine button looks, and everything a lesson keeps.
    using Look = korvesta::Look;
    using Lesson = korvesta::Lesson;
    [[nodiscard]] Lesson lesson() const;
    // Writes the panel again in the notation and the language in use: its
    // captions, its formula rows (each box moved to its place in a formula that
    // reads left to right), the formulas its tooltips tell; what the boxes hold,
    // the state, the camera and the picture stay as they are.
    void applyNotation();
    // Puts everything of lesson in place of what the window holds, and draws the
    // picture again, as a step that undo takes back. A lesson whose picture
    // cannot be drawn (a record that fails where no Draw or pass failed) is
    // refused with why, in the language in use, and nothing changes; nothing
    // happens while an operation runs.
    [[nodiscard]] std::optional<QString> openLesson(const Lesson& lesson);
    // How large a scene is drawn again at once rather than on another thread (see SceneRender).
    static constexpr std::uint64_t renderHereUpTo = SceneRender::hereUpTo;
    void setRenderHereUpTo(std::uint64_t samples) { m_render->setHereUpTo(samples); }

    // A Draw that has run this long shows its progress, in milliseconds; from then
    // on the window takes its events (held back, but for the stop) at each of the
    // Draw's reports.
    static constexpr int progressDelay = 50;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void build();
    // The steps of build, in order.
    void createControls();
    [[nodiscard]] QWidget* createControl(const ControlSpec& entry, QWidget* parent);
    void placeFormulaPieces();
    void indexControls();
    // The tooltip and accessible description of each formula row: the formula with the values typed.
    void describeFormulas();
    // The family boxes step their values, show when they hold no number, and
    // each heading tells how its curve comes from its parent.
    void watchFamilyBoxes();
    void setTabOrder();
    // The smallest client area at which every control can be reached.
    [[nodiscard]] QSize minimumClientSize() const;
    // The height that shows every control that takes input, in pixels.
    [[nodiscard]] int controlsHeight() const;
    // The panel's area to the window's size: scrolling where the window is lower than the controls need.
    void fitPanel();
    void bind();
    void run(const Binding& binding);
    void report(const QString& message, std::optional<TextBox> box);
    // The picture could not be drawn again from the scene.
    void renderFailed(const Error& error);
    // Says what undo or redo (command, as the menu names it) left in the picture.
    void sayUndone(const QString& command);
    // Knows the description describe writes now, so that applyNotation writes it again.
    void learnDescription(std::function<QString()> describe);
    // Draws the scene again on the canvas under the current camera, once the
    // running operation, whose Draw is not in the scene yet, has ended: at once,
    // or for a large scene on another thread, the window going on meanwhile.
    void render();

    struct Snapshot {
        PlotState state;
        std::array<Look, engineButtonCount> looks;
        std::uint64_t centreEdits;  // edits of b and c so far
        std::vector<UndoHistory::Restore> more;
    };
    [[nodiscard]] Snapshot snapshot() const;
    // What a lesson puts in place besides the scene and the snapshot, to put back.
    struct Held {
        Snapshot snapshot;
        std::array<QString, textBoxCount> texts;
        double zoom;
        QPointF pan;
        const Notation* notation;
    };
    [[nodiscard]] Held held() const;
    void putBack(const Held& held);
    // Puts scene and after in place of what the window holds, as one step that
    // undo takes back by putting back the scene and what it held before.
    void swapIn(Scene scene, Held after);
    void restore(const Snapshot& snapshot);
    // Keeps an undo entry for an operation that changed something.
    void keepUndo(Snapshot before, std::size_t mark);

    PlotState m_state;
    // The window that undo steps act on: this one, until another takes its place.
    std::shared_ptr<MainWindow*> m_self = std::make_shared<MainWindow*>(this);
    Canvas* m_canvas = nullptr;
    PanelScroll* m_panelScroll = nullptr;  // holds the panel and the controls in front of it
    Scene m_scene;
    UndoHistory m_history{m_scene, [this] { render(); }};
    std::vector<std::function<UndoHistory::Restore()>> m_undoStates;
    std::uint64_t m_centreEdits = 0;
    std::unique_ptr<RecordingSurface> m_surface;  // the canvas, every call kept in the scene
    CameraControl* m_camera = nullptr;
    std::unique_ptr<SceneRender> m_render;
    std::vector<QWidget*> m_widgets;  // parallel to the description table
    std::array<QLineEdit*, textBoxCount> m_boxes{};
    std::array<FaceButton*, engineButtonCount> m_engineButtons{};
    QProgressDialog* m_progress = nullptr;
    LabelPlaces* m_labelPlaces = nullptr;
    NoticeBanner* m_notice = nullptr;  // in front of the canvas, beside the panel
    QElapsedTimer m_runTime;
    bool m_running = false;
    std::string_view m_runningControl;  // the control whose operation runs, or ran last
    bool m_ending = false;              // the program ends: nothing more runs
    InputHold* m_hold = nullptr;
    std::optional<ErrorKind> m_lastError;
    std::optional<DrawRecord> m_drawn;  // the Draw of the running operation, once it has ended
    std::vector<std::function<void()>> m_afterOperation;
    std::vector<std::function<void(const QString&, Saying)>> m_saidListeners;
    std::vector<std::function<void()>> m_describers;    // what tells the formulas and the headings' lines
    QHash<QString, std::string_view> m_captionSources;  // each caption shown, by the text it was written from
    // Each description an engine button can be given, by what writes it in the language in use.
    QHash<QString, std::function<QString()>> m_descriptionSources;
};

// Application-wide settings the window relies on: names, icon, and the
// language in use (Arabic unless another was chosen) with its direction and
// Qt's own texts (context menus, standard buttons).
void configureApplication();

// Where the window opens: its designed client rectangle, moved up or left only
// as far as needed for the frame around it to lie inside the screen's available
// area, and made smaller only where moving is not enough. In pixels.
[[nodiscard]] QRect placeWindow(const QRect& designed, const QRect& available, const QMargins& frame);

}  // namespace korvesta
