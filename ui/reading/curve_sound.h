#pragma once

#include <QAccessible>
#include <QObject>
#include <cstddef>
#include <functional>
#include <optional>

#include "engine/sonify.h"

class QAction;

namespace korvesta {

class CurveTrace;
class MainWindow;

// The curve heard (engine/sonify.h). While the switch «صوت المنحنى» of the
// drawing area's menu is on, every move of the trace plays the note of the point
// traced, with a blip where the move reaches a key point, and «سماع المنحنى كله»
// (P while the drawing area has the focus) plays the curve traced, or else the
// last drawn, across the view from left to right. Each sound cuts the one
// before short. The sound goes to the system's default audio output; where
// there is none, nothing is heard and nothing else changes. The switch is kept
// between runs; until the user first switches it, it follows whether a screen
// reader runs.
class CurveSound : public QObject, private QAccessible::ActivationObserver {
    Q_OBJECT

public:
    // What hears each sound.
    using Player = std::function<void(const Sound&)>;

    CurveSound(MainWindow& window, CurveTrace& trace);
    ~CurveSound() override;

    [[nodiscard]] bool switchedOn() const;
    // For this run: kept only when the user switches it.
    void switchOn(bool on);
    // Plays the whole curve traced, or the last drawn, while switched on; whether it did.
    bool playCurve();
    // Hands every later sound to player rather than to the audio output.
    void setPlayer(Player player) { m_player = std::move(player); }

private:
    void accessibilityActiveChanged(bool active) override;
    void traceMoved();
    // The view of the picture as the Draw of scene().draws() at curve shows under the camera.
    [[nodiscard]] SurfaceView viewOf(std::size_t curve) const;

    MainWindow& m_window;
    CurveTrace& m_trace;
    QAction* m_switch = nullptr;
    QAction* m_play = nullptr;
    bool m_chosen = false;  // the user switched it, now or in a run before
    Player m_player;
    // Where the trace stood before its last move.
    std::optional<std::size_t> m_curve;
    double m_x = 0;
};

}  // namespace korvesta
