// The legend sketch: the mechanism in the frame of the model (x towards the piston, y up) with
// each symbol drawn where it acts: the angles, the moment on the crank, the weights at the
// centres of mass and the components of the joint forces at the two pins.

#include "graphics/LegendSketch.h"

#include <cmath>
#include <numbers>

#include "core/Math.h"

namespace vendrimar {
namespace {

constexpr SketchColour kInk{0, 0, 0};
constexpr SketchColour kLink{0, 110, 0};
constexpr SketchColour kForce{0, 0, 200};
constexpr SketchColour kWeight{190, 0, 0};
constexpr SketchColour kAngle{130, 0, 150};
constexpr SketchColour kPiston{210, 230, 230};

}  // namespace

void drawArrow(SketchPainter& p, SketchPoint from, SketchPoint to, SketchColour colour) {
    p.line(from, to, colour, 1.2, SketchStroke::Square);
    const double a = math::atan2(to.y - from.y, to.x - from.x);
    const double head = 5.0, spread = 0.45;
    p.triangle(to, to - SketchPoint{head * math::cos(a - spread), head * math::sin(a - spread)},
               to - SketchPoint{head * math::cos(a + spread), head * math::sin(a + spread)}, colour);
}

void drawLegendSketch(SketchPainter& p) {
    // axes through the crank pivot
    const SketchPoint pivot{52, 80};
    drawArrow(p, {10, pivot.y}, {286, pivot.y}, kInk);
    drawArrow(p, {pivot.x, 114}, {pivot.x, 6}, kInk);
    p.text({281, pivot.y + 12}, "X", kInk);
    p.text({pivot.x - 11, 13}, "Y", kInk);

    // crank at fi1 = 55°, connecting rod, piston on the X axis
    const double fi1 = 55.0 * std::numbers::pi / 180.0, L1 = 46.0, L2 = 112.0;
    const SketchPoint pin{pivot.x + L1 * math::cos(fi1), pivot.y - L1 * math::sin(fi1)};
    const double rise = pivot.y - pin.y;
    const SketchPoint piston{pin.x + std::sqrt(L2 * L2 - rise * rise), pivot.y};
    p.line(pivot, pin, kLink, 3.0, SketchStroke::Round);
    p.line(pin, piston, kLink, 3.0, SketchStroke::Round);
    p.rect({piston.x - 13, piston.y - 8}, 26, 16, kInk, 1.2, kPiston);
    for (SketchPoint joint : {pivot, pin, piston}) p.disc(joint, 2.8, kInk, 1.2, kSketchPaper);

    // fi1 from the X axis to the crank; fi2 from the horizontal to the rod (negative here)
    p.arc(pivot, 17, 0, 55, kAngle);
    p.text({pivot.x + 17, pivot.y - 5}, "fi1", kAngle);
    const double fi2 = math::atan2(pin.y - piston.y, piston.x - pin.x) * 180.0 / std::numbers::pi;
    p.line(pin, pin + SketchPoint{34, 0}, kAngle, 1.0, SketchStroke::Dashed);
    p.arc(pin, 28, fi2, 0, kAngle);
    p.text({pin.x + 31, pin.y + 11}, "fi2", kAngle);

    // the resisting moment about the pivot, drawn against positive rotation
    p.turn({pivot.x - 9, pivot.y - 9}, 18, 200, -130, kInk);
    p.text({pivot.x - 29, pivot.y - 8}, "Ms", kInk);

    // weights at the centres of mass
    const SketchPoint crankCentre = (pivot + pin) / 2, rodCentre = (pin + piston) / 2;
    drawArrow(p, crankCentre, crankCentre + SketchPoint{0, 26}, kWeight);
    p.text(crankCentre + SketchPoint{3, 36}, "m1*g", kWeight);
    drawArrow(p, rodCentre, rodCentre + SketchPoint{0, 26}, kWeight);
    p.text(rodCentre + SketchPoint{3, 30}, "m2*g", kWeight);
    drawArrow(p, piston + SketchPoint{0, 8}, piston + SketchPoint{0, 32}, kWeight);
    p.text(piston + SketchPoint{4, 34}, "m3*g", kWeight);

    // the rod's forces on the crank (21) and on the piston (23), by components
    drawArrow(p, pin, pin + SketchPoint{0, -26}, kForce);
    p.text(pin + SketchPoint{4, -18}, "Fy21", kForce);
    drawArrow(p, pin, pin + SketchPoint{-24, 0}, kForce);
    p.text(pin + SketchPoint{-26, -4}, "Fx21", kForce);
    drawArrow(p, piston, piston + SketchPoint{40, 0}, kForce);
    p.text(piston + SketchPoint{30, -4}, "Fx23", kForce);
    drawArrow(p, piston, piston + SketchPoint{0, -34}, kForce);
    p.text(piston + SketchPoint{4, -28}, "Fy23", kForce);
}

}  // namespace vendrimar
