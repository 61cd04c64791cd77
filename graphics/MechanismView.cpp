// The mechanism view, Picture1: a 10 × 10 cm square with the origin in its centre and y up. Model
// lengths reach it divided by Mx (m per cm), forces divided by MF (N per cm). In the solution mode
// every x is shifted left by L1/Mx, so that the mechanism, which reaches from -L1 to L1 + L2, sits
// better in the view; the test rotor turns about the centre, unshifted.
//
// The view is animated by overdrawing: an update redraws the previous figure in a near-white erase
// colour, then draws the new one, and keeps its coordinates in x1s ... yF23 for the next update.
// The erase colour is not the background, so a moving mechanism leaves faint trails and cuts gaps
// into the grid until the grid is drawn again.
//
// An update that failed may have stored coordinates it could not draw (not finite, beyond a float,
// beyond what the surface addresses), and the force tips survive Start. Such a part of the stored
// figure never reached the surface, so erasing skips it instead of failing every later update on it.

#include "graphics/MechanismView.h"

#include "graphics/Plotting.h"

namespace VENDRIMAR_NS {

namespace {

constexpr Colour kAxisGrey = RGB(200, 200, 200);
constexpr Colour kPinRed = RGB(250, 0, 0);
constexpr Colour kPistonCyan = RGB(0, 250, 250);
constexpr Colour kRodYellow = RGB(250, 250, 0);
constexpr Colour kCrankGreen = RGB(0, 200, 0);
constexpr Colour kForceX = RGB(0, 0, 250);
constexpr Colour kForceY = RGB(0, 0, 180);

constexpr double kPinRadius = 0.1;
constexpr double kPistonHalfWidth = 0.5;
constexpr double kPistonHalfHeight = 0.3;

// the piston: a 1 × 0.6 cm rectangle about its pin; top, bottom, left side, right side
void drawPiston(Surface& view, double x, double y, Colour colour) {
    const double left = x - kPistonHalfWidth, right = x + kPistonHalfWidth;
    const double top = y + kPistonHalfHeight, bottom = y - kPistonHalfHeight;
    drawLine(view, left, top, right, top, colour);
    drawLine(view, left, bottom, right, bottom, colour);
    drawLine(view, left, top, left, bottom, colour);
    drawLine(view, right, top, right, bottom, colour);
}

// Erases one line or circle of the stored figure, or nothing if it cannot be drawn.
template <class Draw>
void eraseStored(Draw draw) {
    try {
        draw();
    } catch (const RunTimeError&) {
        // never drawn: nothing to erase
    }
}

}  // namespace

void DrawMechanismGrid(SimState& s, Surface& view) {
    view.Scale(-5, 5, 5, -5);

    // every line x = k and y = k across the view; the loop indices are the record's and end at 6
    for (s.I = -5; s.I <= 5; ++s.I) {
        for (s.J = -5; s.J <= 5; s.J = s.J + 1) {
            view.Line(static_cast<float>(-s.I), static_cast<float>(s.J), static_cast<float>(s.I),
                      static_cast<float>(s.J), kColour1);
            view.Line(static_cast<float>(s.I), static_cast<float>(-s.J), static_cast<float>(s.I),
                      static_cast<float>(s.J), kColour1);
        }
    }

    // the axes in light grey over the grid lines through the centre
    view.Line(-5, 0, 5, 0, kAxisGrey);
    view.Line(0, -5, 0, 5, kAxisGrey);
}

void DrawMechanism(SimState& s, Surface& view) {

    // erase the figure drawn last at its stored coordinates; the crank from the pivot of the scale now,
    // which is no stored coordinate, so a bad scale fails here as it does in the drawing below
    eraseStored([&] { drawCircle(view, s.x1s, s.y1s, kPinRadius, kEraseColour); });
    eraseStored([&] { drawCircle(view, s.x2s, s.y2s, kPinRadius, kEraseColour); });
    eraseStored([&] { drawCircle(view, s.x3s, s.y3s, kPinRadius, kEraseColour); });
    eraseStored([&] { drawPiston(view, s.x3s, s.y3s, kEraseColour); });
    eraseStored([&] { drawLine(view, s.x3s, s.y3s, s.x1s, s.y1s, kEraseColour); });
    drawLine(view, -s.L1 / s.Mx, 0, s.x1s, s.y1s, kEraseColour);
    eraseStored([&] { drawLine(view, s.xF21, s.y1s, s.x1s, s.y1s, kEraseColour); });
    eraseStored([&] { drawLine(view, s.x1s, s.yF21, s.x1s, s.y1s, kEraseColour); });
    eraseStored([&] { drawLine(view, s.xF23, s.y3s, s.x3s, s.y3s, kEraseColour); });
    eraseStored([&] { drawLine(view, s.x3s, s.yF23, s.x3s, s.y3s, kEraseColour); });

    // the new position in view centimetres, shifted left by the crank length
    set(s.x1s, s.X1 / s.Mx - s.L1 / s.Mx);
    set(s.y1s, s.Y1 / s.Mx);
    set(s.x2s, s.X2 / s.Mx - s.L1 / s.Mx);
    set(s.y2s, s.Y2 / s.Mx);
    set(s.x3s, s.X3 / s.Mx - s.L1 / s.Mx);
    set(s.y3s, s.Y3 / s.Mx);

    // pivot, crank pin, piston pin, rod centre; piston, rod, crank
    drawCircle(view, -s.L1 / s.Mx, 0, kPinRadius, kPinRed);
    drawCircle(view, s.x1s, s.y1s, kPinRadius, kPinRed);
    drawCircle(view, s.x3s, s.y3s, kPinRadius, kPinRed);
    drawCircle(view, s.x2s, s.y2s, kPinRadius, kPinRed);
    drawPiston(view, s.x3s, s.y3s, kPistonCyan);
    drawLine(view, s.x3s, s.y3s, s.x1s, s.y1s, kRodYellow);
    drawLine(view, -s.L1 / s.Mx, 0, s.x1s, s.y1s, kCrankGreen);

    // tips of the joint forces: F21 acts on the crank at its pin, F23 on the piston at its pin
    set(s.xF21, s.F21X / s.MF + s.x1s);
    set(s.yF21, s.F21Y / s.MF + s.y1s);
    set(s.xF23, s.F23X / s.MF + s.x3s);
    set(s.yF23, s.F23Y / s.MF + s.y3s);

    // their components, horizontal and vertical segments from the pins
    drawLine(view, s.xF21, s.y1s, s.x1s, s.y1s, kForceX);
    drawLine(view, s.x1s, s.yF21, s.x1s, s.y1s, kForceY);
    drawLine(view, s.xF23, s.y3s, s.x3s, s.y3s, kForceX);
    drawLine(view, s.x3s, s.yF23, s.x3s, s.y3s, kForceY);
}

void DrawTestRotor(SimState& s, Surface& view) {

    // move the crank-pin marker: erase it, place it about the centre of the view, draw it
    eraseStored([&] { drawCircle(view, s.x1s, s.y1s, kPinRadius, kEraseColour); });
    set(s.x1s, s.X1 / s.Mx);
    set(s.y1s, s.Y1 / s.Mx);
    drawCircle(view, s.x1s, s.y1s, kPinRadius, kColour1);

    // the rotor circle, never erased: redrawing it closes the gaps the marker's erasing cut into it
    drawCircle(view, 0, 0, s.L1 / s.Mx, kColour1);
}

}  // namespace VENDRIMAR_NS
