// The program's step as it ships, and the yardstick started from the same record.
#include "bench/ProgramStepper.h"
#include "bench/Yardstick.h"
#include "bench/YardstickRecord.h"

namespace vendrimar::bench {

const char* StepModelName(StepModel m) {
    switch (m) {
        case StepModel::Elastic: return "elastic";
        case StepModel::Lagrange: return "lagrange";
        case StepModel::TestRotor: return "test_rotor";
        case StepModel::VirtualDisplacements: return "virtual_displacements";
        case StepModel::FirstKind: return "first_kind";
    }
    return "?";
}

std::unique_ptr<Stepper> CheckedStepper(StepModel m) { return std::make_unique<ProgramStepper>(m); }

namespace {

// The yardstick's step of each model, in one of its two builds.
struct YardstickSteps {
    void (*elastic)(const yardstick::Parameters&, yardstick::State&);
    void (*lagrange)(const yardstick::Parameters&, yardstick::State&);
    void (*testRotor)(const yardstick::Parameters&, yardstick::State&);
    void (*virtualDisplacements)(const yardstick::Parameters&, yardstick::State&);
    void (*firstKind)(const yardstick::Parameters&, yardstick::State&);
};
constexpr YardstickSteps kVectorised{yardstick::StepElastic, yardstick::StepLagrange, yardstick::StepTestRotor,
                                     yardstick::StepVirtualDisplacements, yardstick::StepFirstKind};
constexpr YardstickSteps kScalar{yardstick::scalar::StepElastic, yardstick::scalar::StepLagrange,
                                 yardstick::scalar::StepTestRotor, yardstick::scalar::StepVirtualDisplacements,
                                 yardstick::scalar::StepFirstKind};

class Yardstick final : public Stepper {
public:
    Yardstick(StepModel m, const YardstickSteps& build) : step_(StepOf(m, build)) {
        StartedRun run(m);
        params_ = yardstick::ParametersOf(run.b.sim.s, run.b.win.optionValue(OptionButton::Option4));
        start_ = yardstick::StateOf(run.b.sim.s);
        state_ = start_;
    }
    void restart() override { state_ = start_; }
    [[gnu::noinline]] void steps(long n) override {
        for (long i = 0; i < n; ++i) step_(params_, state_);
    }
    double crankAngle() override { return state_.Y[1]; }

private:
    using Step = void (*)(const yardstick::Parameters&, yardstick::State&);
    static Step StepOf(StepModel m, const YardstickSteps& build) {
        switch (m) {
            case StepModel::Elastic: return build.elastic;
            case StepModel::Lagrange: return build.lagrange;
            case StepModel::TestRotor: return build.testRotor;
            case StepModel::VirtualDisplacements: return build.virtualDisplacements;
            case StepModel::FirstKind: return build.firstKind;
        }
        return build.elastic;
    }
    Step step_;
    yardstick::Parameters params_{};
    yardstick::State start_{}, state_{};
};

}  // namespace

std::unique_ptr<Stepper> YardstickStepper(StepModel m) { return std::make_unique<Yardstick>(m, kVectorised); }
std::unique_ptr<Stepper> ScalarYardstickStepper(StepModel m) { return std::make_unique<Yardstick>(m, kScalar); }

}  // namespace vendrimar::bench
