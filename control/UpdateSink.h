#pragma once
// What a run tells the one who keeps its record: that Start has built a fresh initial state, and the
// read-outs of every screen update, as the numbers they were formatted from. The run's recording
// (lesson/) listens here; the run loop knows nothing more of it.

#include <array>
#include <cstdint>

#include "core/WindowOps.h"

namespace vendrimar {

// The read-out boxes in the order the solution pass writes them: T, then the two columns.
inline constexpr int kReadoutCount = 21;
inline constexpr std::array<TextBox, kReadoutCount> kReadoutBoxes{
    TextBox::Text10, TextBox::Text31, TextBox::Text32, TextBox::Text33, TextBox::Text34, TextBox::Text35,
    TextBox::Text36, TextBox::Text37, TextBox::Text38, TextBox::Text39, TextBox::Text40, TextBox::Text41,
    TextBox::Text42, TextBox::Text43, TextBox::Text44, TextBox::Text45, TextBox::Text46, TextBox::Text47,
    TextBox::Text48, TextBox::Text49, TextBox::Text50,
};

// The derivative routine the update's steps used.
enum class RunModel : std::uint8_t { None, Test, Elastic, Lagrange, VirtualDisplacements };

// One screen update: value[i] is what box kReadoutBoxes[i] was just set from, when bit i of `shown`
// is set; the test mode writes only five of the boxes.
struct UpdateReadouts {
    std::array<double, kReadoutCount> value{};
    std::uint32_t shown = 0;
    RunModel model = RunModel::None;
    bool sinusoidalMoment = false;

    void set(int column, double v) {
        value[column] = v;
        shown |= std::uint32_t{1} << column;
    }
};

class UpdateSink {
public:
    virtual ~UpdateSink() = default;
    virtual void runStarted() = 0;  // Start has loaded a fresh initial state; its run follows
    virtual void updateShown(const UpdateReadouts& readouts) = 0;
};

}  // namespace vendrimar
