#include "engine/preview.h"

#include <cmath>
#include <optional>
#include <utility>

#include "platform/arithmetic.h"

namespace korvesta {

namespace {

// The arithmetic of a sample without its checks: a preview never stops, it only
// leaves out what has no finite value. Its powers are a Draw's, odd roots of a
// negative base included.
struct Plain {
    ExponentRoots* roots;
    [[nodiscard]] static double add(double a, double b) { return a + b; }
    [[nodiscard]] static double sub(double a, double b) { return a - b; }
    [[nodiscard]] static double mul(double a, double b) { return a * b; }
    [[nodiscard]] static double div(double a, double b) { return a / b; }
    [[nodiscard]] std::optional<double> power(double base, double exponent, double) const {
        const double p = exponent == 2 ? base * base : realPower(base, exponent, roots);
        if (!std::isfinite(p)) return std::nullopt;
        return p;
    }
};

// Builds the lines from the samples in order.
class Lines {
public:
    Lines(double low, double high) : m_low(low), m_high(high) {}

    // The curve goes on from the last point to p, unless broken.
    void to(PreviewPoint p, bool broken) {
        if (broken) m_open = false;
        else if (m_last) segment(*m_last, p);
        m_last = p;
    }
    void breakHere() { m_last.reset(), m_open = false; }
    [[nodiscard]] std::vector<PreviewLine> take() { return std::move(m_lines); }
    [[nodiscard]] const std::optional<PreviewPoint>& last() const { return m_last; }

private:
    // The segment from a to b cut to the band, added to the open line or starting one.
    void segment(PreviewPoint a, PreviewPoint b) {
        // Beyond opposite edges: a pole or a jump, not a line across the band.
        if ((a.y < m_low && b.y > m_high) || (a.y > m_high && b.y < m_low)) {
            m_open = false;
            return;
        }
        double t0 = 0, t1 = 1;
        const double dy = b.y - a.y;
        const auto cut = [&](double edge, bool below) {
            // Keeps the part of the segment on the band's side of edge.
            const double from = a.y - edge;
            if (dy == 0) return below ? from <= 0 : from >= 0;
            const double t = -from / dy;
            const bool entering = below ? dy < 0 : dy > 0;
            if (entering) t0 = std::max(t0, t);
            else t1 = std::min(t1, t);
            return true;
        };
        if (!cut(m_high, true) || !cut(m_low, false) || t0 > t1) {
            m_open = false;
            return;
        }
        const auto at = [&](double t) { return PreviewPoint{a.x + t * (b.x - a.x), a.y + t * dy}; };
        const PreviewPoint start = t0 > 0 ? at(t0) : a, end = t1 < 1 ? at(t1) : b;
        if (!m_open || t0 > 0) {
            m_lines.push_back({start});
            m_open = true;
        }
        m_lines.back().push_back(end);
        if (t1 < 1) m_open = false;
    }

    double m_low, m_high;
    std::optional<PreviewPoint> m_last;
    bool m_open = false;
    std::vector<PreviewLine> m_lines;
};

template <class Formula>
std::vector<PreviewLine> sampleRow(const Family<Formula>& family, const BoxValues& values, const PreviewSpan& span) {
    if (!(span.from <= span.to)) return {};
    const auto k = [&values](TextBox box) { return values[static_cast<std::size_t>(box)]; };
    ExponentRoots roots;
    const Plain fp{&roots};
    // A domain of one x: one point, a Draw's one dot.
    if (span.from == span.to) {
        const std::optional<double> y = family.formula(span.from, k, fp);
        if (!y || !std::isfinite(*y) || *y < span.yLow || *y > span.yHigh) return {};
        return {{{span.from, *y}}};
    }
    const std::optional<double> pole =
        family.entry.pole ? std::optional(values[static_cast<std::size_t>(*family.entry.pole)]) : std::nullopt;
    const std::size_t intervals = std::max<std::size_t>(span.intervals, 1);
    const double width = span.to - span.from;
    Lines lines(span.yLow, span.yHigh);
    for (std::size_t i = 0; i <= intervals; ++i) {
        const double x = i == intervals ? span.to : span.from + width * (double(i) / double(intervals));
        const std::optional<double> y = family.formula(x, k, fp);
        if (!y || !std::isfinite(*y)) {
            lines.breakHere();
            continue;
        }
        const bool acrossPole = pole && lines.last() && (lines.last()->x - *pole) * (x - *pole) <= 0;
        lines.to({x, *y}, acrossPole);
    }
    return lines.take();
}

}  // namespace

std::vector<PreviewLine> previewCurve(FamilyId family, const BoxValues& values, const PreviewSpan& span) {
    std::vector<PreviewLine> lines;
    [&]<std::size_t... i>(std::index_sequence<i...>) {
        ((static_cast<std::size_t>(family) == i ? void(lines = sampleRow(std::get<i>(familyRows), values, span))
                                                : void()),
         ...);
    }
    (std::make_index_sequence<familyCount>{});
    return lines;
}

}  // namespace korvesta
