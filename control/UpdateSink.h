#pragma once
// What a run tells the one who keeps its record: that Start has built a fresh initial state, and the
// read-outs of every screen update, as the numbers they were formatted from. The run's recording
// (lesson/) listens here; the run loop knows nothing more of it.

#include <array>
#include <cstdint>

#include <optional>

#include "core/Readouts.h"
#include "models/Methods.h"

namespace vendrimar {

// The derivative routine the update's steps used: none, the test rotor, or a method, the methods in
// the order of their table (a method of a row more is the value after the last one named here).
enum class RunModel : std::uint8_t { None, Test, Elastic, Lagrange, VirtualDisplacements, FirstKind };

// One screen update: value[i] is the number box kReadouts[i] shows at the update (the one it was just
// set from, or the one Start set it from), when bit i of `shown` is set; the test mode writes only
// five of the boxes.
struct UpdateReadouts {
    std::array<double, kReadoutCount> value{};
    std::uint32_t shown = 0;
    RunModel model = RunModel::None;
    bool sinusoidalMoment = false;
    double constraintViolation = 0;  // the first kind's largest |Φ| since Start, m
    double guideForce = 0;           // the solution mode's guide force on the piston, N = m3·g − F23Y

    void set(int column, double v) {
        value[column] = v;
        shown |= std::uint32_t{1} << column;
    }
};

}  // namespace vendrimar

namespace VENDRIMAR_NS {

constexpr RunModel ModelOf(Method m) {
    return static_cast<RunModel>(static_cast<int>(RunModel::Elastic) + static_cast<int>(m));
}
constexpr std::optional<Method> MethodOf(RunModel model) {
    const int m = static_cast<int>(model) - static_cast<int>(RunModel::Elastic);
    if (m < 0 || m >= static_cast<int>(kMethodCount)) return std::nullopt;
    return static_cast<Method>(m);
}
static_assert(ModelOf(Method::FirstKind) == RunModel::FirstKind && MethodOf(RunModel::Test) == std::nullopt,
              "the models of the methods follow the test rotor's in the table's order");

}  // namespace VENDRIMAR_NS

namespace vendrimar {

class UpdateSink {
public:
    virtual ~UpdateSink() = default;
    virtual void runStarted() = 0;  // Start has loaded a fresh initial state; its run follows
    virtual void updateShown(const UpdateReadouts& readouts) = 0;
};

}  // namespace vendrimar
