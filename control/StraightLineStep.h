#pragma once
#include "control/EvalDerivatives.h"
#include "core/SimState.h"
#include "models/AngleTrig.h"

namespace VENDRIMAR_NS {

// What a clean step writes into the record: all of it, as the step statement by statement leaves
// it; or only what the next step reads (the state Y, its start point Y0, the time base Tn, and the
// Lagrange model's crank pin and rod), the rest to be written later by taking the step again from
// Y0 (PendingStep.h).
enum class RecordWrites { Whole, ForTheNextStep };

// What a step leaving its record in part read of the record that others may write before the rest
// is written: the time base, and the Lagrange model's crank pin and rod (left as they were by the
// other models).
struct StepStart {
    double Tn = 0;
    bool crankPinKept = false;  // X1, Y1, L2x, fi2 hold the record's
    double X1 = 0, Y1 = 0, L2x = 0, fi2 = 0;
};

// The test rotor neither reads nor writes its slots other than 1 and 6. A step carries each of them
// on by the increment h·F(k), the same in all four stages, and so adds to it the same weighted
// increment as long as h and F stay as they are: worked out once for many steps, which need then
// only the two sums, the full way's trial point and the new state.
struct RotorIdleSlots {
    double increment[11];  // h·F(k)
    double weighted[11];   // (2·k + k + 2·k + k) / 6 of it
    static RotorIdleSlots of(const SimState& s);
};

// The Runge-Kutta step of the selected model taken straight through on locals, each sine and cosine
// once per evaluation and nothing stored until the end. It tests, once at the end, the few values
// through which any fault of the step must pass, and then writes the record. Returns false, with
// the record untouched, when it finds a fault or cannot take the step (N other than 10, or no single
// model selected): the caller then takes the step statement by statement, which stops at the
// faulting statement. crank, when given, may hold the sine and cosine of the crank angle Y(1) (used
// by the elastic model when it is of that very angle).
// start, written only by a step that leaves its record in part, receives what it read. Such a step
// takes the test rotor's idle slots from idle, when given (RotorIdleSlots).
template <RecordWrites writes = RecordWrites::Whole>
bool StraightLineStep(SimState& s, const Selections& sel, const AngleTrig* crank = nullptr,
                      StepStart* start = nullptr, const RotorIdleSlots* idle = nullptr);

}  // namespace VENDRIMAR_NS
