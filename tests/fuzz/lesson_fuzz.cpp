// libFuzzer target for the lesson reader. Built and run by scripts/fuzz.sh with
// AddressSanitizer and UndefinedBehaviorSanitizer.
//
// The input is the text of a lesson's file. Properties: the reader reads it or
// refuses it with a message, and never fails otherwise; a lesson it reads, written
// again, is read again as the same lesson; what it reads is drawn again, as the
// window draws it, on a surface that keeps nothing: the check before opening
// fails with the program's error or passes, and a scene that passes draws
// without an error. Each Draw takes at most sampleBudget samples, so that a run
// stays short. Once, at the start: a lesson padded to the largest size read is
// still read, and one byte more is refused.

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <variant>

#include "engine/scene.h"
#include "ui/lesson/lesson_format.h"

namespace {

void require(bool ok) {
    if (!ok) __builtin_trap();
}

bool sameBits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

// Lessons are the same: equal fields, numbers equal bit for bit (a NaN is the
// same NaN, -0 is not 0), and the same scene as the file writes it.
bool same(const korvesta::Lesson& a, const korvesta::Lesson& b) {
    korvesta::PlotState stateA = a.state, stateB = b.state;
    if (!sameBits(stateA.curX, stateB.curX) || !sameBits(stateA.curY, stateB.curY)) return false;
    stateA.curX = stateA.curY = stateB.curX = stateB.curY = 0;
    return a.texts == b.texts && stateA == stateB && a.looks == b.looks && sameBits(a.zoom, b.zoom) &&
           sameBits(a.pan.x(), b.pan.x()) && sameBits(a.pan.y(), b.pan.y()) && a.notation == b.notation &&
           a.scene.size() == b.scene.size() && korvesta::lessonJson(a) == korvesta::lessonJson(b);
}

constexpr std::uint64_t sampleBudget = 20000;

class Nowhere : public korvesta::Surface {
public:
    void scale(double, double, double, double) override {}
    void pset(float, float, korvesta::Color) override {}
    void psetMany(std::span<const Point>, korvesta::Color) override {}
    void line(float, float, float, float, korvesta::Color) override {}
    void cls() override {}
    void setDrawWidth(std::int16_t) override {}
    void setBackColor(korvesta::Color) override {}
};

void drawAgain(korvesta::Lesson lesson) {
    for (korvesta::SceneOperation& operation : lesson.scene)
        if (auto* draw = std::get_if<korvesta::DrawRecord>(&operation))
            draw->samples = std::min(draw->samples, sampleBudget);
    const korvesta::Scene scene = korvesta::Scene::fromOperations(lesson.scene);
    if (scene.firstFailure()) return;
    Nowhere nowhere;
    try {
        scene.replay(nowhere);
    } catch (const korvesta::Error&) {
        require(false);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    QByteArray padded = korvesta::lessonJson(korvesta::Lesson{});
    require(padded.size() < korvesta::maxLessonBytes);
    padded.append(korvesta::maxLessonBytes - padded.size(), ' ');
    require(std::holds_alternative<korvesta::Lesson>(korvesta::parseLesson(padded)));
    padded.append(' ');
    const auto refused = korvesta::parseLesson(padded);
    require(std::holds_alternative<QString>(refused) && !std::get<QString>(refused).isEmpty());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray text(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::variant<korvesta::Lesson, QString> read = korvesta::parseLesson(text);
    if (const QString* why = std::get_if<QString>(&read)) {
        require(!why->isEmpty());
        return 0;
    }
    const korvesta::Lesson& lesson = std::get<korvesta::Lesson>(read);
    const std::variant<korvesta::Lesson, QString> again = korvesta::parseLesson(korvesta::lessonJson(lesson));
    require(std::holds_alternative<korvesta::Lesson>(again));
    require(same(lesson, std::get<korvesta::Lesson>(again)));
    drawAgain(lesson);
    return 0;
}
