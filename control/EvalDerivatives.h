#pragma once
#include <cstdint>

#include "control/StageObserver.h"
#include "core/SimState.h"
#include "core/WindowOps.h"
#include "models/Methods.h"
#include "models/Models.h"

namespace VENDRIMAR_NS {

// The set of method options selected, a bit per row of the method table.
using MethodSet = std::uint8_t;
static_assert(kMethodCount <= 8, "a method set holds a bit per method");
constexpr MethodSet MethodBit(Method m) { return static_cast<MethodSet>(1u << static_cast<unsigned>(m)); }

// The option selections that decide which derivative routine runs and under which load law.
struct Selections {
    bool test = false;        // Option1 "Тест"
    MethodSet methods = 0;    // the method options selected (the window selects one)
    bool allMethods = false;  // the four methods switched on: the further methods run as their rows
    MomentLaw moment = MomentLaw::Constant;  // Option4 "Ms=M0*Sin(w0*T)" selected: Sinusoidal
    StageObserver* stages = nullptr;  // told of every evaluation of a step; no window option

    bool selected(Method m) const { return (methods & MethodBit(m)) != 0; }
    // The method's option is selected and its row runs: a further method only with the four methods on.
    bool runs(Method m) const { return selected(m) && (allMethods || !MethodRow(m).further); }
};

// The selections as the window shows them now.
Selections ReadSelections(WindowOps& win);

// The method that the solution mode runs: the first selected one that runs a routine (its row's,
// or a further method's while the four methods are off), or none.
const MethodDef* RunningMethod(const Selections& sel);

// The rigid models of one coordinate, whose rod and piston the run loop places by the rigid
// kinematics after every step: a selected method whose row runs and whose state is the crank alone.
bool CrankCarriesTheModel(const Selections& sel);

// A selected method whose row runs forms its joint forces as multipliers: the run loop keeps the
// largest constraint violation.
bool TracksConstraintViolation(const Selections& sel);

// A selected method whose row runs holds the gas stroke over each step and locates its switch.
bool LocatesTheGasSwitch(const Selections& sel);

// The derivative routine of the mode and method selected: the one place that calls the models.
// In the test mode the test rotor; else every selected method's routine in the table's order (the
// window selects one): its row's, or, for a further method while the four methods are off, what
// its row runs then.
void EvalDerivatives(SimState& s, const Selections& sel);

}  // namespace VENDRIMAR_NS
