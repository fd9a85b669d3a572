#include "engine/powers.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace korvesta {

namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();
// A turning point where the sum is this close to zero, relative to its largest
// term, is a root that the sum touches.
constexpr double touching = 1e-13;

int signOf(double v) { return (v > 0) - (v < 0); }

// The root t itself where the terms vanish there exactly, else a small-denominator
// fraction next to t that is a root exactly, else t as found.
Number refined(std::span<const PowerTerm> terms, const Number& t) {
    if (t.exact) {
        const Number v = valueOf(terms, t);
        if (v.exact && v.exact->p == 0) return t;
    }
    for (std::int64_t q = 1; q <= 99; ++q) {
        const double p = std::nearbyint(t.value * static_cast<double>(q));
        if (!(p >= 1 && p <= 0x1p53)) continue;
        const Number candidate = Number(static_cast<std::int64_t>(p)) / Number(q);
        if (!candidate.exact || std::fabs(candidate.value - t.value) > 1e-12 * t.value) continue;
        const Number v = valueOf(terms, candidate);
        if (v.exact && v.exact->p == 0) return candidate;
    }
    return Number::approximately(t.value);
}

// The root between lo and hi, 0 < lo < hi finite, where the sign is sLo at lo and
// the opposite at hi: bisected, by the geometric mean while the ends lie far apart,
// down to adjacent doubles.
double bisect(std::span<const PowerTerm> terms, double lo, double hi, int sLo) {
    for (int i = 0; i < 4200; ++i) {
        const double mid = hi > 2 * lo ? std::sqrt(lo) * std::sqrt(hi) : lo + (hi - lo) / 2;
        if (!(mid > lo && mid < hi)) break;
        const int s = signOf(terms, mid);
        if (s == 0) return mid;
        (s == sLo ? lo : hi) = mid;
    }
    return std::fabs(valueOf(terms, lo)) <= std::fabs(valueOf(terms, hi)) ? lo : hi;
}

}  // namespace

double valueOf(std::span<const PowerTerm> terms, double t) {
    double sum = 0;
    for (const PowerTerm& term : terms) sum += term.c.value * std::pow(t, term.e.value);
    return sum;
}

Number valueOf(std::span<const PowerTerm> terms, const Number& t) {
    Number sum(0);
    for (const PowerTerm& term : terms) sum = sum + term.c * power(t, term.e);
    return sum;
}

int signOf(std::span<const PowerTerm> terms, double t, double zeroWithin) {
    double sum = 0, largestTerm = 0;
    bool finite = true;
    for (const PowerTerm& term : terms) {
        const double v = term.c.value * std::pow(t, term.e.value);
        finite = finite && std::isfinite(v);
        sum += v;
        largestTerm = std::max(largestTerm, std::fabs(v));
    }
    if (finite && std::isfinite(sum)) return std::fabs(sum) <= zeroWithin * largestTerm ? 0 : signOf(sum);
    // Past the double range: the terms scaled by the largest, through their logarithms.
    const double logT = std::log(t);
    double largestLog = -infinity;
    for (const PowerTerm& term : terms)
        largestLog = std::max(largestLog, std::log(std::fabs(term.c.value)) + term.e.value * logT);
    double scaled = 0;
    for (const PowerTerm& term : terms)
        scaled += signOf(term.c.value) * std::exp(std::log(std::fabs(term.c.value)) + term.e.value * logT - largestLog);
    return std::fabs(scaled) <= zeroWithin ? 0 : signOf(scaled);
}

std::vector<PowerTerm> derivative(std::span<const PowerTerm> terms) {
    std::vector<PowerTerm> d;
    for (const PowerTerm& term : terms)
        if (!term.e.isZero()) d.push_back({term.c * term.e, term.e - Number(1)});
    return d;
}

std::vector<Root> positiveRoots(std::span<const PowerTerm> terms) {
    if (terms.size() < 2) return {};
    if (terms.size() == 2) {
        // c0·t^e0 + c1·t^e1 = 0 where t^(e1 − e0) = −c0/c1.
        const Number k = -(terms[0].c / terms[1].c);
        if (!(k.value > 0)) return {};
        const Number t = power(k, Number(1) / (terms[1].e - terms[0].e));
        if (!(t.value > 0 && std::isfinite(t.value))) return {};
        return {{t, true}};
    }
    // The terms divided by the lowest power, which keeps the roots and makes the
    // first term a constant: its sign is the sum's near zero, the last term's far out.
    std::vector<PowerTerm> g(terms.begin(), terms.end());
    for (PowerTerm& term : g) term.e = term.e - terms[0].e;
    struct Mark {
        double t;
        int sign;
    };
    std::vector<Mark> marks{{0, signOf(g.front().c.value)}};
    std::vector<Root> roots;
    for (const Root& turn : positiveRoots(derivative(g))) {
        const int s = signOf(g, turn.t.value, touching);
        if (s == 0) roots.push_back({refined(terms, turn.t), !turn.crosses});
        marks.push_back({turn.t.value, s});
    }
    marks.push_back({infinity, signOf(g.back().c.value)});
    for (std::size_t i = 0; i + 1 < marks.size(); ++i) {
        const Mark a = marks[i], b = marks[i + 1];
        if (a.sign * b.sign >= 0) continue;
        double lo = a.t, hi = b.t;
        // Unbounded ends brought in to where the sign is that of the end.
        const auto reach = [&](double& end, double from, int sign, double factor) {
            for (end = from; end > 0 && std::isfinite(end); end *= factor) {
                const int s = signOf(g, end);
                if (s == sign) return true;
                if (s == 0) {
                    roots.push_back({refined(terms, Number::approximately(end)), true});
                    return false;
                }
            }
            return false;
        };
        if (lo == 0 && hi == infinity) {
            const int s = signOf(g, 1.0);
            if (s == 0) {
                roots.push_back({refined(terms, Number(1)), true});
                continue;
            }
            (s == a.sign ? lo : hi) = 1.0;
        }
        if (lo == 0 && !reach(lo, hi / 2, a.sign, 0.5)) continue;
        if (hi == infinity && !reach(hi, std::max(2 * lo, 1.0), b.sign, 2.0)) continue;
        roots.push_back({refined(terms, Number::approximately(bisect(g, lo, hi, a.sign))), true});
    }
    std::ranges::sort(roots, {}, [](const Root& root) { return root.t.value; });
    return roots;
}

}  // namespace korvesta
