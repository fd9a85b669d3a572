/*
 * Plays the surface, the controls and the host at once, so one object shows what an engine
 * operation does and in what order. Calls put their values into typed lists, and many also add a
 * word to log for the sequence. A test sets the box texts, stopAfter, shown, state and scene
 * beforehand to steer what the calls answer, record or pass on. Nothing is reset between
 * operations.
 */
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/plot_state.h"
#include "engine/scene.h"
#include "platform/arithmetic.h"
#include "platform/conversion.h"
#include "platform/surface.h"

namespace korvesta::test {

// Records what the engine does to the surface, the controls and the host.
class RecordingPlatform : public Surface, public Controls, public Host {
public:
    struct Scale {
        double x1, y1, x2, y2;
        bool operator==(const Scale&) const = default;
    };
    struct Dot {
        float x, y;
        Color color;
        int width;
        bool operator==(const Dot&) const = default;
    };
    struct Segment {
        float x1, y1, x2, y2;
        Color color;
        int width;
        bool operator==(const Segment&) const = default;
    };
    struct Caption {
        Button button;
        std::string text;
        std::int16_t gridShown, axesShown;
        bool operator==(const Caption&) const = default;
    };

    // The texts the window opens with.
    RecordingPlatform() {
        for (const TextBoxRow& row : textBoxes) setText(row.box, std::string(row.firstText));
    }

    // The Platform refers to this object in all three roles, so the object must outlive it.
    Platform platform() { return Platform{*this, *this, *this}; }
    void setText(TextBox box, std::string text) { texts[static_cast<std::size_t>(box)] = std::move(text); }

    // Surface
    void scale(double x1, double y1, double x2, double y2) override {
        scales.push_back({x1, y1, x2, y2});
        log.push_back("scale");
    }
    void pset(float x, float y, Color color) override {
        // The surface call carries no width, so the dot takes the one last set by setDrawWidth.
        dots.push_back({x, y, color, width});
        // A run of points takes one log entry: two points and a line give "pset", "line". The dots
        // list still holds both points.
        if (log.empty() || log.back() != "pset") log.push_back("pset");
    }
    void line(float x1, float y1, float x2, float y2, Color color) override {
        segments.push_back({x1, y1, x2, y2, color, width});
        log.push_back("line");
    }
    // Dots and segments recorded earlier stay in their lists; only the log tells of the clear.
    void cls() override { log.push_back("cls"); }
    void setDrawWidth(std::int16_t w) override {
        width = w;
        log.push_back("width " + std::to_string(w));
    }
    void setBackColor(Color color) override {
        windowBack = color;
        log.push_back("window back");
    }

    // Controls
    std::string text(TextBox box) const override {
        // Reading is const for the engine, which is why reads has to be mutable.
        reads.push_back(box);
        return texts[static_cast<std::size_t>(box)];
    }
    void setCaption(Button button, std::string_view caption) override {
        // The flags are copied now, so a test can tell whether the flag or the caption was written
        // first. Without a state both are -1.
        captions.push_back({button, std::string(caption), state ? state->gridShown : std::int16_t{-1},
                            state ? state->axesShown : std::int16_t{-1}});
        log.push_back("caption");
    }
    void setBackColor(Button button, Color color) override {
        buttonBacks.push_back({button, color});
        log.push_back("button back");
    }

    // Host
    bool drawProgress(std::uint64_t done, std::uint64_t total) override {
        progress.push_back({done, total});
        // False asks the Draw to stop: with stopAfter at 40 intervals the first 39 reports return
        // true and the fortieth false.
        return done < stopAfter;
    }
    void notice(Notice n) override {
        notices.push_back(n);
        log.push_back("notice");
    }
    void drew(const DrawRecord& record) override {
        // Kept and passed on but not logged, so the end of a Draw does not show in log.
        draws.push_back(record);
        if (scene) scene->drew(record);
    }
    void drewLines(const LinesRecord& record) override {
        // Not kept here: without a scene the record is dropped.
        if (scene) scene->drewLines(record);
    }
    std::optional<ShownArea> shownArea() const override { return shown; }
    void quit() override { quitCalled = true; }

    std::array<std::string, textBoxCount> texts;
    const PlotState* state = nullptr;  // snapshot flags when a caption is written
    int width = 0;
    std::vector<std::string> log;
    std::vector<Scale> scales;
    std::vector<Dot> dots;
    std::vector<Segment> segments;
    std::vector<Caption> captions;
    std::vector<std::pair<Button, Color>> buttonBacks;
    std::vector<std::pair<std::uint64_t, std::uint64_t>> progress;
    std::vector<Notice> notices;
    std::vector<DrawRecord> draws;
    Scene* scene = nullptr;          // where Draws and grid and axes passes go as they end, as in the window
    std::optional<ShownArea> shown;  // what the window shows, for a Draw to count its points outside it
    mutable std::vector<TextBox> reads;
    std::uint64_t stopAfter = UINT64_MAX;
    Color windowBack = 0;
    bool quitCalled = false;
};

}  // namespace korvesta::test
