// The classical fourth-order Runge-Kutta step over all N slots of Y.
//
// The time base advances before the first stage, so the four evaluations see Tn + h, Tn + 3h/2
// (twice) and Tn + 2h, one step later than the textbook scheme; only a load that depends on time
// (the sinusoidal moment) feels it. After the step T = Tn + h is one step ahead of the new state.

#include "core/RK4Step.h"

#include "models/Models.h"

namespace VENDRIMAR_NS {

void ReadSelections(Sim& sim) {
    using enum OptionButton;
    WindowOps& w = sim.win;
    sim.sel.test = w.optionValue(Option1);
    sim.sel.elastic = w.optionValue(Option8);
    sim.sel.lagrange = w.optionValue(Option9);
    sim.sel.virtualDisplacements = w.optionValue(Option10);
    sim.sel.sinusoidalMoment = w.optionValue(Option4);
}

void EvalDerivatives(Sim& sim) {
    const Selections& sel = sim.sel;
    if (sel.test) {
        Diffur0(sim);
        return;
    }
    // the methods exclude each other in the window, so exactly one of these runs
    if (sel.elastic) Diffur1(sim);
    if (sel.lagrange) Diffur2(sim);
    if (sel.virtualDisplacements) Diffur3(sim);
}

void RK4Step(Sim& sim) {
    SimState& s = sim.s;
    ReadSelections(sim);
    const int n = s.N;

    set(s.Tn, s.Tn + s.h);
    s.T = s.Tn;
    for (s.K = 1; s.K <= n; s.K = s.K + 1) s.Y0(s.K) = s.Y(s.K);

    // stage 1 at the start point
    EvalDerivatives(sim);
    for (s.K = 1; s.K <= n; s.K = s.K + 1) {
        set(s.K1(s.K), s.h * s.F(s.K));
        set(s.Y(s.K), s.K1(s.K) / 2 + s.Y0(s.K));
    }

    // stages 2 and 3 at the half step
    set(s.T, s.h / 2 + s.Tn);
    EvalDerivatives(sim);
    for (s.K = 1; s.K <= n; s.K = s.K + 1) {
        set(s.K2(s.K), s.h * s.F(s.K));
        set(s.Y(s.K), s.K2(s.K) / 2 + s.Y0(s.K));
    }
    EvalDerivatives(sim);
    for (s.K = 1; s.K <= n; s.K = s.K + 1) {
        set(s.K3(s.K), s.h * s.F(s.K));
        set(s.Y(s.K), s.Y0(s.K) + s.K3(s.K));
    }

    // stage 4 at the full step
    set(s.T, s.Tn + s.h);
    EvalDerivatives(sim);
    for (s.K = 1; s.K <= n; s.K = s.K + 1) set(s.K4(s.K), s.h * s.F(s.K));

    // the weighted sum, formed left to right: 2·K2 + K1 + 2·K3 + K4, over 6, plus the start point
    for (s.K = 1; s.K <= n; s.K = s.K + 1)
        set(s.Y(s.K), (2 * s.K2(s.K) + s.K1(s.K) + 2 * s.K3(s.K) + s.K4(s.K)) / 6 + s.Y0(s.K));
}

}  // namespace VENDRIMAR_NS
