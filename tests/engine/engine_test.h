/*
 * Runs engine operations against a recording platform and holds what came of them for a test to
 * check. SetUp sends initPlotState through the same run() the tests use, then empties the log,
 * reads and scales. Each run() asks rec for a new Platform, while rec and state last for the whole
 * test, so a later operation works on what an earlier one left. The PrintTo overloads let gtest
 * spell out a failed comparison.
 */
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <utility>

#include "engine/operations.h"
#include "platform/error.h"
#include "tests/engine/recording_platform.h"

namespace korvesta::test {

using Scale = RecordingPlatform::Scale;
using Dot = RecordingPlatform::Dot;
using Segment = RecordingPlatform::Segment;
using Caption = RecordingPlatform::Caption;

inline void PrintTo(const Scale& s, std::ostream* out) {
    *out << "scale (" << s.x1 << ", " << s.y1 << ")-(" << s.x2 << ", " << s.y2 << ")";
}
inline void PrintTo(const Dot& d, std::ostream* out) {
    *out << "dot (" << d.x << ", " << d.y << ") colour " << std::hex << d.color << std::dec << " width " << d.width;
}
inline void PrintTo(const Segment& s, std::ostream* out) {
    *out << "line (" << s.x1 << ", " << s.y1 << ")-(" << s.x2 << ", " << s.y2 << ") colour " << std::hex << s.color
         << std::dec << " width " << s.width;
}
inline void PrintTo(const Caption& c, std::ostream* out) {
    *out << "caption of " << buttonName(c.button) << " \"" << c.text << "\" grid " << c.gridShown << " axes "
         << c.axesShown;
}

// Runs fn, which must throw Error of this kind; gives the error for further checks.
template <class Fn>
Error expectError(ErrorKind kind, Fn&& fn) {
    try {
        std::forward<Fn>(fn)();
    } catch (const Error& e) {
        EXPECT_EQ(e.kind(), kind) << e.what();
        return e;
    }
    // Reached when fn returns normally; the failure is not fatal, so the test goes on with the
    // error returned here. An exception of another type passes through.
    ADD_FAILURE() << "no error";
    return Error(kind);
}

// The engine on the recording double, started as the window starts it; the
// records of the start are cleared.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        rec.state = &state;
        run(initPlotState);
        rec.log.clear();
        rec.reads.clear();
        rec.scales.clear();
    }
    void run(Operation op) {
        Platform p = rec.platform();
        op(state, p);
    }
    Error expectError(ErrorKind kind, Operation op) {
        // The test:: is needed because this member hides the free template of the same name.
        return test::expectError(kind, [&] { run(op); });
    }

    RecordingPlatform rec;
    PlotState state;
};

}  // namespace korvesta::test
