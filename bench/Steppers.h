#pragma once
// The steps the step comparison measures side by side, behind one small interface: the program's
// RK4Step as it ships, the same sources built without the statement checks, and the yardstick. Each
// starts from the state a default run has at its first screen update and can go back to it, so that
// every block of steps measured does the same work.

#include <memory>

namespace vendrimar::bench {

enum class StepModel { Elastic, Lagrange, TestRotor, VirtualDisplacements, FirstKind };

const char* StepModelName(StepModel m);

class Stepper {
public:
    virtual ~Stepper() = default;
    virtual void restart() = 0;        // back to the starting state
    virtual void steps(long n) = 0;    // n steps, nothing else
    virtual double crankAngle() = 0;   // Y(1), so that the steps cannot be optimised away
};

std::unique_ptr<Stepper> CheckedStepper(StepModel m);         // as the run loop takes it
std::unique_ptr<Stepper> UncheckedStepper(StepModel m);       // the run loop's, without the checks
std::unique_ptr<Stepper> YardstickStepper(StepModel m);
std::unique_ptr<Stepper> ScalarYardstickStepper(StepModel m);  // built without the vectorisers

}  // namespace vendrimar::bench
