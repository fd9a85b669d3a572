#pragma once

namespace korvesta {

// Clips the segment (x0, y0)-(x1, y1) to the box lo..hiX by lo..hiY, one edge at a
// time; a clipped end lands exactly on its edge, so that far ends lose no precision.
// False when nothing of the segment lies inside.
[[nodiscard]] inline bool clip(double& x0, double& y0, double& x1, double& y1, double lo, double hiX, double hiY) {
    // Keeps the part with a >= edge (sign +1) or a <= edge (sign -1).
    const auto edge = [](double& a0, double& b0, double& a1, double& b1, double edgeAt, double sign) {
        const bool in0 = sign * (a0 - edgeAt) >= 0, in1 = sign * (a1 - edgeAt) >= 0;
        if (!in0 && !in1) return false;
        if (!in0) {
            b0 += (b1 - b0) * ((edgeAt - a0) / (a1 - a0));
            a0 = edgeAt;
        } else if (!in1) {
            b1 += (b0 - b1) * ((edgeAt - a1) / (a0 - a1));
            a1 = edgeAt;
        }
        return true;
    };
    return edge(x0, y0, x1, y1, lo, 1) && edge(x0, y0, x1, y1, hiX, -1) && edge(y0, x0, y1, x1, lo, 1) &&
           edge(y0, x0, y1, x1, hiY, -1);
}

}  // namespace korvesta
