#include "graphics/MechanismsTogether.h"

#include <algorithm>
#include <cmath>

#include "core/Math.h"

namespace vendrimar {
namespace {

constexpr SketchColour kPaper{255, 255, 255}, kInk{0, 0, 0}, kGuide{150, 150, 150};

}  // namespace

void DrawMechanismsTogether(PlotPainter& p, const std::vector<MechanismPose>& poses, double L1, double L2,
                            double width, double height, double zoom, const std::string& caption) {
    p.fillRect({0, 0}, width, height, kPaper);
    if (!(L1 > 0 && L2 > L1) || !(width > 40 && height > 60)) return;
    const double legendHeight = (kPlotTextSize + 4) * static_cast<double>(poses.size()) + 8;
    const double top = legendHeight, bottom = height - 22;
    // the whole mechanism, the crank's circle and the piston's stroke, fits at zoom 1
    const double spanX = 2 * L1 + L2 + 0.3 * L1, spanY = 2 * L1 + 0.3 * L1;
    const double fit = std::min(width / spanX, (bottom - top) / spanY);
    const double scale = fit * std::max(1.0, zoom);
    double cx = (L2 - 0.0) / 2, cy = 0;  // the middle of the mechanism, m
    if (zoom > 1 && !poses.empty() && std::isfinite(poses[0].fi1)) {
        const double t = std::min(1.0, (zoom - 1) / 3);  // towards the crank pin as it enlarges
        cx = cx + t * (L1 * math::cos(poses[0].fi1) - cx);
        cy = t * L1 * math::sin(poses[0].fi1);
    }
    const double ox = width / 2, oy = (top + bottom) / 2;
    const auto at = [&](double x, double y) { return SketchPoint{ox + (x - cx) * scale, oy - (y - cy) * scale}; };

    // the guide and the pivot
    p.line(at(-L1 - L2, 0), at(2 * L1 + 2 * L2, 0), {kGuide, 1, PlotDash::Solid});
    const double pinRadius = std::max(2.5, 0.035 * L1 * scale);
    p.circle(at(0, 0), pinRadius, {kInk, 1.5, PlotDash::Solid}, &kGuide);

    // the outlines first, the exact one over them
    for (std::size_t k = poses.size(); k-- > 0;) {
        const MechanismPose& m = poses[k];
        if (!std::isfinite(m.fi1)) continue;
        const double X1 = L1 * math::cos(m.fi1), Y1 = L1 * math::sin(m.fi1);
        const double X3 = X1 + std::sqrt(L2 * L2 - Y1 * Y1);
        const bool exact = k == 0;
        PlotPen pen = m.pen;
        pen.width = exact ? 4 : 2;
        p.polyline({at(0, 0), at(X1, Y1), at(X3, 0)}, pen);
        const double half = 0.12 * L1;  // the piston, a block on the guide
        p.polyline({at(X3 - 2 * half, -half), at(X3 + 2 * half, -half), at(X3 + 2 * half, half),
                    at(X3 - 2 * half, half), at(X3 - 2 * half, -half)},
                   pen);
        p.circle(at(X1, Y1), pinRadius, pen, exact ? &pen.colour : nullptr);
    }

    // which is which, and the time
    for (std::size_t k = 0; k < poses.size(); ++k) {
        const double y = 6 + (kPlotTextSize + 4) * (static_cast<double>(k) + 0.5);
        PlotPen pen = poses[k].pen;
        pen.width = k == 0 ? 4 : 2;
        p.line({8, y}, {40, y}, pen);
        p.text({46, y + 4}, poses[k].name, kInk, TextAnchor::Start);
    }
    p.text({width / 2, height - 6}, caption, kInk, TextAnchor::Middle);
}

}  // namespace vendrimar
