// The run loop leaves a clean step's record partly unwritten until something reads it. Whatever
// ends the run or reads the record (a screen update, Stop, the angle limit, a fault in the step or
// in the pass after it, the end of the oscillogram's sweep, Start pressed in the pump), the record
// must then be bit for bit the one that writing every step whole gives, and the same message shown.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "control/Start.h"
#include "faults/RecordFields.h"
#include "fakes/Harness.h"

namespace vendrimar {
namespace {

using enum TextBox;
using testing::Harness;
using testing::RecordDifferences;

struct RunCase {
    std::string name;
    std::vector<std::pair<TextBox, const char*>> texts;
    std::vector<OptionButton> options;
    bool angleLimit = false;
    int stopAtPump = 3;  // pressed in this turn of the pump
    bool startInPump = false;  // Start pressed again in the first turn, which nests a run
    const char* message = "";  // the message that ends the run, or a part of it
    std::vector<std::pair<int, double>> derivativesLeft = {};  // F(k) as an earlier run left it
    std::vector<std::pair<TextBox, const char*>> typedInFirstPump = {};
};

void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name; }

struct RunOutcome {
    std::vector<SimState> atPumps;  // the record in every turn of the pump
    SimState end;
    std::vector<std::string> messages;
};

RunOutcome RunTheCase(const RunCase& c, bool stepsWrittenWhole) {
    Harness t;
    t.sim.stepsWrittenWhole = stepsWrittenWhole;
    for (const auto& [box, text] : c.texts) t.setText(box, text);
    for (OptionButton o : c.options) t.win.select(o);
    for (const auto& [k, value] : c.derivativesLeft) t.s.F(k) = value;
    if (c.angleLimit) t.win.checks[CheckBox::Check21] = 1;
    RunOutcome out;
    t.win.onPump = [&](int pump) {
        out.atPumps.push_back(t.s);
        if (pump == 1)
            for (const auto& [box, text] : c.typedInFirstPump) t.setText(box, text);
        if (c.startInPump && pump == 1) Start(t.sim);
        if (pump >= c.stopAtPump) t.win.loadedWindows = 0;
    };
    Start(t.sim);
    out.end = t.s;
    for (const auto& m : t.win.messages) out.messages.push_back(m.text);
    return out;
}

class PendingStepRunTest : public ::testing::TestWithParam<RunCase> {};

TEST_P(PendingStepRunTest, RecordIsTheOneOfStepsWrittenWhole) {
    const RunCase& c = GetParam();
    const RunOutcome whole = RunTheCase(c, true);
    const RunOutcome pending = RunTheCase(c, false);
    EXPECT_EQ(pending.messages, whole.messages);
    if (*c.message == 0) {
        EXPECT_EQ(whole.messages, std::vector<std::string>{}) << "the case does not end as it says";
    } else {
        ASSERT_EQ(whole.messages.size(), 1u);
        EXPECT_NE(whole.messages[0].find(c.message), std::string::npos) << "the case does not end as it says";
    }
    ASSERT_EQ(pending.atPumps.size(), whole.atPumps.size());
    for (std::size_t i = 0; i < whole.atPumps.size(); ++i)
        EXPECT_EQ(RecordDifferences(whole.atPumps[i], pending.atPumps[i]), std::vector<std::string>{})
            << "in pump turn " << i + 1;
    EXPECT_EQ(RecordDifferences(whole.end, pending.end), std::vector<std::string>{}) << "at the end";
}

using enum OptionButton;

constexpr const char* kSolving = "Ошибка решения уравнений";          // before the first update
constexpr const char* kDisplay = "Несовместимость параметров";       // after it

INSTANTIATE_TEST_SUITE_P(
    Ends, PendingStepRunTest,
    ::testing::Values(
        RunCase{"elastic", {{Text7, "10"}, {Text17, "100"}}, {}},
        RunCase{"elastic_sinusoidal", {{Text7, "10"}, {Text8, "5"}}, {Option4}},
        RunCase{"lagrange_with_gas", {{Text7, "10"}, {Text17, "100"}}, {Option9}},
        // the crank pin leaves the gas's quadrant in the first step, which an update completes
        RunCase{"lagrange_gas_ends_at_an_update",
                {{Text7, "10"}, {Text17, "100"}, {Text16, "89,995"}, {Text52, "1"}},
                {Option9}},
        RunCase{"test_mode", {{Text8, "5"}}, {Option1}},
        // the rotor's idle slots carried on by what an earlier run left in F, and h typed anew
        RunCase{"test_mode_idle_slots_moving", {{Text8, "5"}}, {Option1}, false, 4, false, "",
                {{2, 0.5}, {3, -2}, {7, 3e5}, {8, 1e-300}, {10, -0.0}}, {{Text18, "0,00003"}}},
        // an idle slot overflows between two updates (h = 1: it grows by 1E+306 a step)
        RunCase{"test_mode_idle_slot_overflows", {{Text8, "5"}, {Text18, "1"}}, {Option1}, false, 50, false,
                kDisplay, {{4, 1e306}}},
        RunCase{"update_every_step", {{Text7, "10"}, {Text52, "1"}}, {}},
        // the sweep of 16.5·Mt ends every 17 steps, between the updates
        RunCase{"sweep_ends_between_updates", {{Text7, "10"}, {Text11, "0,00001"}}, {Option9}},
        RunCase{"nested_start", {{Text7, "10"}}, {}, false, 3, true},
        // the sweep's end cannot be worked out
        RunCase{"sweep_fault", {{Text7, "10"}, {Text11, "1E+308"}}, {}, false, 3, false, kSolving},
        // fi1 passes 270° between two updates
        RunCase{"angle_limit", {{Text7, "100"}, {Text16, "260"}}, {}, true, 50},
        // the joints' springs are far too stiff for the step: the motion grows until E overflows
        RunCase{"pass_fault_energy", {{Text7, "10"}, {Text20, "1000000000000"}}, {}, false, 50, false, kSolving},
        // L1 > L2: the rigid rod no longer reaches the guide, a square root in the pass fails
        RunCase{"pass_fault_rod", {{Text4, "3"}, {Text16, "40"}, {Text7, "10"}}, {Option9}, false, 50, false, kDisplay},
        // the same with the gas on: the square root of the gas moment fails first, in the step
        RunCase{"step_fault_rod",
                {{Text4, "3"}, {Text16, "40"}, {Text7, "10"}, {Text17, "100"}},
                {Option9},
                false,
                50,
                false,
                kDisplay}),
    [](const ::testing::TestParamInfo<RunCase>& info) { return info.param.name; });

}  // namespace
}  // namespace vendrimar
