#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/host.h"

namespace korvesta {

// The samples of a Draw, as its sampling loop reached them: the x of each, bit
// for bit, and its y, without walking the samples one by one. x grows by
// repeated addition of the step, and between two powers of two each addition
// adds the same amount, the step rounded to the spacing of the doubles there;
// so the samples fall into a few runs of equal increments, each a power of two
// long at most, and the x of any sample is its run's first plus a multiple of
// the increment, exactly. The rational curve's move off the pole starts a run.
class DrawSamples {
public:
    explicit DrawSamples(const DrawRecord& record);

    [[nodiscard]] std::uint64_t count() const { return m_count; }
    // The x of a sample, index below count.
    [[nodiscard]] double x(std::uint64_t index) const;
    // Its y as the Draw computed it; none where the Draw plotted no point.
    [[nodiscard]] std::optional<double> y(std::uint64_t index) const;
    // The sample whose x lies nearest to x, the earlier of two as near; count
    // must not be 0.
    [[nodiscard]] std::uint64_t nearest(double x) const;
    // The first sample from index on, going up (or down) by one, that has a
    // point, looking at no more than limit samples.
    [[nodiscard]] std::optional<std::uint64_t> plottedFrom(std::uint64_t index, bool up,
                                                           std::uint64_t limit = 1u << 20) const;

    // How many runs the samples fall into.
    [[nodiscard]] std::size_t runs() const { return m_runs.size(); }

private:
    struct Run {
        std::uint64_t first;  // the index of its first sample
        double x;             // the x of its first sample
        double increment;     // of x from one sample of the run to the next
    };
    [[nodiscard]] const Run& runOf(std::uint64_t index) const;

    DrawRecord m_record;
    std::uint64_t m_count;
    std::vector<Run> m_runs;
};

}  // namespace korvesta
