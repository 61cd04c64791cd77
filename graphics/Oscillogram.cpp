// The oscillogram, Picture2: a storage oscilloscope 16.5 cm wide and 10 cm high, y up, zero at
// mid-height. The sweep time Tsw runs along x through the time scale Mt (s per cm); each shown
// quantity q is plotted as q / (its scale) + Yoff. One dot per quantity and screen update, never
// joined and never redrawn: the traces stay until the sweep wraps or the user clears the graphics.
//
// x = Tsw / Mt is computed in every statement that draws, so a zero Mt fails only when something is
// actually plotted.

#include "graphics/Oscillogram.h"

#include <cmath>

#include "graphics/Plotting.h"

namespace VENDRIMAR_NS {

namespace {

constexpr Colour kRed = RGB(250, 0, 0);
constexpr Colour kDarkRed = RGB(180, 0, 0);
constexpr Colour kGreen = RGB(0, 250, 0);
constexpr Colour kDarkGreen = RGB(0, 180, 0);
constexpr Colour kBlue = RGB(0, 0, 250);
constexpr Colour kDarkBlue = RGB(0, 0, 180);
constexpr Colour kGrey = RGB(200, 200, 200);
constexpr Colour kMomentGreen = RGB(0, 230, 0);
constexpr Colour kGasCyan = RGB(0, 250, 250);
constexpr Colour kMarkerGreen = RGB(0, 220, 0);

constexpr double kSweepWidth = 16.5;  // cm
constexpr double kBottom = -5;        // cm
constexpr double kMomentBand = -4;    // cm: the moments and the test marker lie about this line
constexpr int kReferenceSamples = 2000;
constexpr double kTestRingRadius = 0.05;  // cm

// Where a trace's dot goes vertically.
enum class Placement {
    Scaled,       // quantity / scale + Yoff
    EnergyError,  // (E - E0)·100 / E0 + Yoff: per cent, 1 % per cm
    MomentBand,   // quantity / MF - 4: the moments keep their band whatever the offset
};

struct Trace {
    CheckBox box;
    Placement placement;
    double SimState::*quantity;
    double SimState::*divisor;  // the scale, or E0 for the energy error
    Colour colour;
};

// The rows in drawing order: where two dots share a pixel, the later row wins.
constexpr Trace kTraces[] = {
    {CheckBox::Check11, Placement::Scaled, &SimState::fi1, &SimState::Mfi1, kColour1},
    {CheckBox::Check12, Placement::Scaled, &SimState::w1, &SimState::Mw, kRed},
    {CheckBox::Check13, Placement::Scaled, &SimState::fi2, &SimState::Mfi2, kColour1},
    {CheckBox::Check14, Placement::Scaled, &SimState::w2, &SimState::Mw, kGreen},
    {CheckBox::Check15, Placement::Scaled, &SimState::VX1, &SimState::Mw, kRed},
    {CheckBox::Check16, Placement::Scaled, &SimState::VY1, &SimState::Mw, kDarkRed},
    {CheckBox::Check17, Placement::Scaled, &SimState::VX2, &SimState::Mw, kGreen},
    {CheckBox::Check18, Placement::Scaled, &SimState::VY2, &SimState::Mw, kDarkGreen},
    {CheckBox::Check19, Placement::Scaled, &SimState::VX3, &SimState::Mw, kDarkBlue},
    {CheckBox::Check20, Placement::EnergyError, &SimState::E, &SimState::E0, kGrey},
    {CheckBox::Check1, Placement::Scaled, &SimState::F21X, &SimState::MF, kBlue},
    {CheckBox::Check2, Placement::Scaled, &SimState::Fj21X, &SimState::MF, kBlue},
    {CheckBox::Check3, Placement::Scaled, &SimState::F21Y, &SimState::MF, kDarkBlue},
    {CheckBox::Check4, Placement::Scaled, &SimState::Fj21Y, &SimState::MF, kDarkBlue},
    {CheckBox::Check5, Placement::Scaled, &SimState::F23X, &SimState::MF, kBlue},
    {CheckBox::Check6, Placement::Scaled, &SimState::Fj23X, &SimState::MF, kBlue},
    {CheckBox::Check7, Placement::Scaled, &SimState::F23Y, &SimState::MF, kDarkBlue},
    {CheckBox::Check8, Placement::Scaled, &SimState::Fj23Y, &SimState::MF, kDarkBlue},
    {CheckBox::Check9, Placement::MomentBand, &SimState::MJ1, &SimState::MF, kMomentGreen},
    {CheckBox::Check10, Placement::MomentBand, &SimState::MJ2, &SimState::MF, kMomentGreen},
};

double traceY(const SimState& s, const Trace& trace) {
    const double q = s.*trace.quantity;
    const double divisor = s.*trace.divisor;
    switch (trace.placement) {
        case Placement::EnergyError: return (q - divisor) * 100 / divisor + s.Yoff;
        case Placement::MomentBand: return q / divisor + kMomentBand;
        case Placement::Scaled: break;
    }
    return q / divisor + s.Yoff;
}

double sign(double v) { return v > 0 ? 1.0 : v < 0 ? -1.0 : 0.0; }

}  // namespace

void DrawChartGrid(Surface& chart) {
    chart.Scale(0, 5, 16.5, -5);

    // horizontal lines every cm from the middle outwards; they run on past the right edge at 16.5
    for (const float y : {0.f, -1.f, 1.f, -2.f, 2.f, -3.f, 3.f, -4.f, 4.f})
        chart.Line(0, y, 20, y, kColour1);
    // vertical lines every 2 cm; those at 18 and 20 lie beyond the right edge
    for (int x = 2; x <= 20; x += 2)
        chart.Line(static_cast<float>(x), -5, static_cast<float>(x), 5, kColour1);
}

void PlotTraces(const SimState& s, Surface& chart, const TickedTraces& ticks) {
    // one dot of every quantity whose box is ticked now; the boxes can change during a run
    for (const Trace& trace : kTraces)
        if (ticks(trace.box))
            drawDot(chart, s.Tsw / s.Mt, traceY(s, trace), trace.colour);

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
                           + (-s.M0 / s.J1 / s.w0) * (s.Tsw - std::sin(s.w0 * s.Tsw) / s.w0));
            set(s.Ms, std::sin(s.w0 * s.Tsw) * s.M0);
        }
        drawDot(chart, s.Tsw / s.Mt, s.fi1 / s.Mfi1 + s.Yoff, kColour1);

        // the moment marker, unscaled in the band about -4: its sign, or its normalised sine
        if (constantMoment)
            drawDot(chart, s.Tsw / s.Mt, sign(s.M0) + kMomentBand, kMarkerGreen);
        if (!constantMoment)
            drawDot(chart, s.Tsw / s.Mt, sign(s.M0) * std::sin(s.w0 * s.Tsw) + kMomentBand,
                    kMarkerGreen);
    }
}

void PlotTestPoint(const SimState& s, Surface& chart) {
    drawCircle(chart, s.Tsw / s.Mt, s.fi1 / s.Mfi1 + s.Yoff, kTestRingRadius, kColour1);
}

}  // namespace VENDRIMAR_NS
