#pragma once
#include "control/Sim.h"
#include "core/Language.h"
#include "graphics/Oscillogram.h"

namespace VENDRIMAR_NS {

// The run loop: steps, every NC0 passes a screen update, the stop test and one turn of the pump.
void RunSolver(Sim& sim);

// The run-control buttons.
void Stop(Sim& sim);      // "Остановить": the next pass is an update, then the run ends
void Continue(Sim& sim);  // "Продолжить": resumes from the record as it is
void StepNC0(Sim& sim);   // "Сделать NC0 шагов решения": NC0 passes, their update, end

// The oscillogram's check boxes as the window shows them now, read at every update.
TickedTraces ReadTickedTraces(WindowOps& win);

// The run loop's composed message for faults that come after a screen update.
extern const Phrase kIncompatibleParametersText;  // in every language
// The run loop's message for a statement whose result is not a number.
inline constexpr Phrase kSolvingErrorMessage{"Ошибка решения уравнений", "Error in solving the equations"};
extern const char* const kIncompatibleParameters;  // its Russian text
// Its message for a run whose model time did not grow from one update to the next.
extern const Phrase kTimeStandsStillText;
extern const char* const kTimeStandsStill;  // its Russian text

}  // namespace VENDRIMAR_NS
