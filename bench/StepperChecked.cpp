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
    }
    return "?";
}

std::unique_ptr<Stepper> CheckedStepper(StepModel m) { return std::make_unique<ProgramStepper>(m); }

namespace {

class Yardstick final : public Stepper {
public:
    explicit Yardstick(StepModel m) : model_(m) {
        StartedRun run(m);
        params_ = yardstick::ParametersOf(run.b.sim.s, run.b.win.optionValue(OptionButton::Option4));
        start_ = yardstick::StateOf(run.b.sim.s);
        state_ = start_;
    }
    void restart() override { state_ = start_; }
    [[gnu::noinline]] void steps(long n) override {
        switch (model_) {
            case StepModel::Elastic:
                for (long i = 0; i < n; ++i) yardstick::StepElastic(params_, state_);
                break;
            case StepModel::Lagrange:
                for (long i = 0; i < n; ++i) yardstick::StepLagrange(params_, state_);
                break;
            case StepModel::TestRotor:
                for (long i = 0; i < n; ++i) yardstick::StepTestRotor(params_, state_);
                break;
            case StepModel::VirtualDisplacements:
                for (long i = 0; i < n; ++i) yardstick::StepVirtualDisplacements(params_, state_);
                break;
        }
    }
    double crankAngle() override { return state_.Y[1]; }

private:
    StepModel model_;
    yardstick::Parameters params_{};
    yardstick::State start_{}, state_{};
};

}  // namespace

std::unique_ptr<Stepper> YardstickStepper(StepModel m) { return std::make_unique<Yardstick>(m); }

}  // namespace vendrimar::bench
