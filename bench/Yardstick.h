#pragma once
// The yardstick of the step's speed: one Runge-Kutta step of each model written straight through on
// local variables, with the program's formulas in the program's order of operations, so that it
// gives the same bits, but with no record, no statement checks, no vectors of 22 slots, no window
// and each sine and cosine computed once per evaluation. It is what the arithmetic alone costs; the
// program's checked step is measured against it. Nothing here knows the program's types.

namespace vendrimar::yardstick {

// What the step reads and never writes.
struct Parameters {
    double m1, m2, m3, L1, L2, Lam, J1, J2, J4;
    double M0, w0, Fr, kF, kj, g, h;
    bool sinusoidalMoment;  // Ms = M0·sin(w0·T) instead of Ms = M0
};

// What the step reads and writes: the ten slots (index 0 unused, as in the program), the
// derivatives the models leave in the slots they do not write, the time base, and the crank pin
// that the rigid models' gas test reads as it was stored last.
struct State {
    double Y[11];
    double F[11];
    double Tn;
    double X1, Y1;
    bool switched;  // the exact rigid models: the step ended in another gas force, which the program splits
};

void StepElastic(const Parameters& p, State& st);
void StepLagrange(const Parameters& p, State& st);
void StepTestRotor(const Parameters& p, State& st);
void StepVirtualDisplacements(const Parameters& p, State& st);
void StepFirstKind(const Parameters& p, State& st);  // every mass there: the 4×4 system

// The same steps built without the vectorisers (bench/YardstickScalar.cpp).
namespace scalar {
void StepElastic(const Parameters& p, State& st);
void StepLagrange(const Parameters& p, State& st);
void StepTestRotor(const Parameters& p, State& st);
void StepVirtualDisplacements(const Parameters& p, State& st);
void StepFirstKind(const Parameters& p, State& st);
}  // namespace scalar

}  // namespace vendrimar::yardstick
