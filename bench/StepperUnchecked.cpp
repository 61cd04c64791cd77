// The program's step built without the statement checks, as the run loop takes it; the build compiles this file with
// VENDRIMAR_CHECKS=0 and links it to vendrimar_sim_unchecked.
#if VENDRIMAR_CHECKS
#error "compile this file with VENDRIMAR_CHECKS=0"
#endif
#include "bench/ProgramStepper.h"

namespace vendrimar::bench {

std::unique_ptr<Stepper> UncheckedStepper(StepModel m) {
    return std::make_unique<vendrimar::unchecked::ProgramStepper>(m);
}

}  // namespace vendrimar::bench
