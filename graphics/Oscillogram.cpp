// The oscillogram, Picture2: a storage oscilloscope kSweepWidth (16.5 cm) wide and 10 cm high, y up,
// zero at mid-height. The sweep time Tsw runs along x through the time scale Mt (s per cm); each
// shown quantity q, a row of the read-out table, is plotted as q / (its scale) + Yoff. One dot per quantity and screen update, never
// joined and never redrawn: the traces stay until the sweep wraps or the user clears the graphics.
//
// x = Tsw / Mt is computed in every statement that draws, so a zero Mt fails only when something is
// actually plotted.

#include "graphics/Oscillogram.h"

#include <cmath>

#include "core/Math.h"
#include "core/Readouts.h"
#include "graphics/Plotting.h"

namespace VENDRIMAR_NS {

namespace {

constexpr Colour kGasCyan = RGB(0, 250, 250);
constexpr Colour kMarkerGreen = RGB(0, 220, 0);

constexpr double kBottom = -5;  // cm
constexpr int kReferenceSamples = 2000;
constexpr double kTestRingRadius = 0.05;  // cm

double sign(double v) { return v > 0 ? 1.0 : v < 0 ? -1.0 : 0.0; }

}  // namespace

void DrawChartGrid(Surface& chart) {
    chart.Scale(0, 5, kSweepWidth, -5);

    // horizontal lines every cm from the middle outwards; they run on past the right edge
    for (const float y : {0.f, -1.f, 1.f, -2.f, 2.f, -3.f, 3.f, -4.f, 4.f})
        chart.Line(0, y, 20, y, kColour1);
    // vertical lines every 2 cm; those at 18 and 20 lie beyond the right edge
    for (int x = 2; x <= 20; x += 2)
        chart.Line(static_cast<float>(x), -5, static_cast<float>(x), 5, kColour1);
}

void PlotTraces(const SimState& s, Surface& chart, const TickedTraces& ticks) {
    // one dot of every quantity whose box is ticked now, in the rows' order (where two dots share a
    // pixel, the later row wins); the boxes can change during a run
    for (const Readout& r : kReadouts)
        if (r.hasTrace() && ticks(r.trace.check))
            drawDot(chart, s.Tsw / s.Mt, TracePlotY(s, r), r.trace.colour.rgb);

    // the gas force as a bar from the bottom edge, 1 cm for the full force Fr
    if (s.Fr > 0) {
        const double x = s.Tsw / s.Mt;
        drawLine(chart, x, kBottom, x, s.Fg / s.Fr + kBottom, kGasCyan);
    }
}

void DrawReferenceCurve(SimState& s, Surface& chart, bool constantMoment) {

    // one sweep of the exact rotor, from one sample step to the right edge; t itself lives in Tsw
    for (s.I = 1; s.I <= kReferenceSamples; ++s.I) {
        set(s.Tsw, kSweepWidth * s.Mt * s.I / kReferenceSamples);

        // the exact angle of J1·fi1'' = -Ms(t) from fi10, w10, and the moment itself
        if (constantMoment) {
            set(s.fi1, (s.w10 * s.Tsw + s.fi10) - (s.Tsw * s.Tsw / 2) * s.M0 / s.J1);
            s.Ms = s.M0;
        } else {
            set(s.fi1, (s.w10 * s.Tsw + s.fi10)
                           + (-s.M0 / s.J1 / s.w0) * (s.Tsw - math::sin(s.w0 * s.Tsw) / s.w0));
            set(s.Ms, math::sin(s.w0 * s.Tsw) * s.M0);
        }
        drawDot(chart, s.Tsw / s.Mt, s.fi1 / s.Mfi1 + s.Yoff, kColour1);

        // the moment marker, unscaled in the band about -4: its sign, or its normalised sine
        if (constantMoment)
            drawDot(chart, s.Tsw / s.Mt, sign(s.M0) + kMomentBand, kMarkerGreen);
        if (!constantMoment)
            drawDot(chart, s.Tsw / s.Mt, sign(s.M0) * math::sin(s.w0 * s.Tsw) + kMomentBand,
                    kMarkerGreen);
    }
}

void PlotTestPoint(const SimState& s, Surface& chart) {
    drawCircle(chart, s.Tsw / s.Mt, s.fi1 / s.Mfi1 + s.Yoff, kTestRingRadius, kColour1);
}

}  // namespace VENDRIMAR_NS
