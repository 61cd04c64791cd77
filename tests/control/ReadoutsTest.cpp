// Every read-out box shows its own field, formed as the window's read-out table says, and nothing
// else: the boxes and their quantities are written out here, apart from the program's table, and
// every field of the record holds a value of its own, so that a row that names another field (F21Y
// in the Fj21X box), another form (J1 + J4 for J1) or another box shows as a box that reads wrong.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "control/RunSolver.h"
#include "control/ShowReadouts.h"
#include "control/Start.h"
#include "core/NumberFormat.h"
#include "core/RunTimeError.h"
#include "faults/RecordFields.h"
#include "fakes/Harness.h"

namespace vendrimar {
namespace {

using enum TextBox;
using testing::Harness;

struct Shows {
    TextBox box;
    std::function<double(const SimState&)> value;
};

// The solution mode's read-outs in the order it writes them.
const std::vector<Shows>& SolutionReadouts() {
    static const std::vector<Shows> rows = {
        {Text10, [](const SimState& s) { return s.T; }},
        {Text31, [](const SimState& s) { return s.fi1 * 180 / s.Pi; }},
        {Text32, [](const SimState& s) { return s.w1; }},
        {Text33, [](const SimState& s) { return s.fi2 * 180 / s.Pi; }},
        {Text34, [](const SimState& s) { return s.w2; }},
        {Text35, [](const SimState& s) { return s.VX1; }},
        {Text36, [](const SimState& s) { return s.VY1; }},
        {Text37, [](const SimState& s) { return s.VX2; }},
        {Text38, [](const SimState& s) { return s.VY2; }},
        {Text39, [](const SimState& s) { return s.VX3; }},
        {Text40, [](const SimState& s) { return (s.E - s.E0) * 100 / s.E0; }},
        {Text41, [](const SimState& s) { return s.F21X; }},
        {Text42, [](const SimState& s) { return s.Fj21X; }},
        {Text43, [](const SimState& s) { return s.F21Y; }},
        {Text44, [](const SimState& s) { return s.Fj21Y; }},
        {Text45, [](const SimState& s) { return s.F23X; }},
        {Text46, [](const SimState& s) { return s.Fj23X; }},
        {Text47, [](const SimState& s) { return s.F23Y; }},
        {Text48, [](const SimState& s) { return s.Fj23Y; }},
        {Text49, [](const SimState& s) { return s.MJ1; }},
        {Text50, [](const SimState& s) { return s.MJ2; }},
    };
    return rows;
}

// The test mode's, in its order: the rotor's angle in radians, w1, J1 alone, the moment on it, T.
const std::vector<Shows>& TestReadouts() {
    static const std::vector<Shows> rows = {
        {Text31, [](const SimState& s) { return s.fi1; }},
        {Text32, [](const SimState& s) { return s.w1; }},
        {Text35, [](const SimState& s) { return s.J1; }},
        {Text49, [](const SimState& s) { return -s.Ms; }},
        {Text10, [](const SimState& s) { return s.T; }},
    };
    return rows;
}

const TextBox kEveryReadout[] = {Text10, Text30, Text31, Text32, Text33, Text34, Text35, Text36,
                                 Text37, Text38, Text39, Text40, Text41, Text42, Text43, Text44,
                                 Text45, Text46, Text47, Text48, Text49, Text50};

std::string Text(double v) {
    char buf[kRealTextSize];
    return std::string(formatReal(v, buf));
}

// Every real of the record a value of its own: 1.25, 1.5, 1.75, ... in the record's order.
void GiveEveryFieldItsOwnValue(SimState& s) {
    double next = 1;
    for (const testing::RecordField& f : testing::RecordFields())
        if (auto real = std::get_if<double SimState::*>(&f.member)) s.*(*real) = next += 0.25;
}

// The window's writes in their order.
class LoggingWindow : public testing::FakeWindow {
public:
    void setText(TextBox box, std::string_view t) override {
        written.push_back(box);
        FakeWindow::setText(box, t);
    }
    std::vector<TextBox> written;
};

struct Noted : UpdateSink {
    void runStarted() override {}
    void updateShown(const UpdateReadouts& r) override { rows.push_back(r); }
    std::vector<UpdateReadouts> rows;
};

struct Update {
    LoggingWindow win;
    testing::NullSurface picture1, picture2;
    Sim sim{win, picture1, picture2};
    Noted noted;
    Update() {
        sim.updates = &noted;
        GiveEveryFieldItsOwnValue(sim.s);
        for (TextBox box : kEveryReadout) win.texts[box] = "untouched";
    }
};

void ExpectEveryBoxShowsItsField(const char* mode, const std::vector<Shows>& shows, void (*show)(Sim&)) {
    SCOPED_TRACE(mode);
    Update u;
    show(u.sim);
    std::vector<TextBox> order;
    for (const Shows& row : shows) {
        order.push_back(row.box);
        EXPECT_EQ(u.win.texts[row.box], Text(row.value(u.sim.s))) << "Text" << int(row.box);
    }
    EXPECT_EQ(u.win.written, order) << "written in another order, or a box more";
    for (TextBox box : kEveryReadout) {
        if (std::ranges::find(order, box) == order.end()) {
            EXPECT_EQ(u.win.texts[box], "untouched") << "Text" << int(box);
        }
    }

    // the recording notes what every box it names shows, E0 among them as Start showed it
    ASSERT_EQ(u.noted.rows.size(), 1u);
    const UpdateReadouts& row = u.noted.rows[0];
    int noted = 0;
    for (int c = 0; c < kReadoutCount; ++c) {
        if (!(row.shown >> c & 1)) continue;
        ++noted;
        const TextBox box = kReadoutBoxes[c];
        if (box == Text30) EXPECT_EQ(row.value[c], u.sim.s.E0);
        else EXPECT_EQ(Text(row.value[c]), u.win.texts[box]) << "Text" << int(box);
    }
    EXPECT_EQ(noted, int(shows.size()) + 1);
}

TEST(Readouts, EveryBoxShowsItsOwnFieldInTheSolutionMode) {
    ExpectEveryBoxShowsItsField("solution", SolutionReadouts(), ShowSolutionReadouts);
}

TEST(Readouts, TheTestModeShowsItsOwnQuantitiesAndLeavesTheOtherBoxes) {
    ExpectEveryBoxShowsItsField("test", TestReadouts(), ShowTestReadouts);
}

// Start shows E0 in its box and no other read-out.
TEST(Readouts, StartShowsTheInitialEnergy) {
    Update u;
    u.sim.s.E0 = 14.715;
    ShowStartReadouts(u.sim);
    EXPECT_EQ(u.win.written, std::vector<TextBox>{Text30});
    EXPECT_EQ(u.win.texts[Text30], "14,715");
}

// A read-out that cannot be formed stops the update there: the boxes before it are written, the
// later ones and the recording are not.
TEST(Readouts, AFaultInOneLeavesTheBoxesBeforeItWritten) {
    Update u;
    u.sim.s.E0 = 0;  // dE% divides by it
    EXPECT_THROW(ShowSolutionReadouts(u.sim), RunTimeError);
    const std::vector<TextBox> before = {Text10, Text31, Text32, Text33, Text34, Text35,
                                         Text36, Text37, Text38, Text39};
    EXPECT_EQ(u.win.written, before);
    EXPECT_TRUE(u.noted.rows.empty());
}

// Through whole runs: at every update each box shows its field of the record as the run left it.
struct RunCase {
    const char* name;
    OptionButton mode, method, moment;
};

class ReadoutRunTest : public ::testing::TestWithParam<RunCase> {};

TEST_P(ReadoutRunTest, EveryUpdateShowsTheRecordItLeaves) {
    const RunCase& c = GetParam();
    Harness t;
    t.win.select(c.mode);
    t.win.select(c.method);
    t.win.select(c.moment);
    t.setText(Text7, "3");
    t.setText(Text8, "0,5");
    t.setText(Text17, "20");
    t.setText(Text24, "0,25");
    const bool test = c.mode == OptionButton::Option1;
    const std::vector<Shows>& shows = test ? TestReadouts() : SolutionReadouts();
    int updates = 0, mismatches = 0;
    t.win.onPump = [&](int pump) {
        ++updates;
        for (const Shows& row : shows) mismatches += t.win.texts[row.box] != Text(row.value(t.s));
        if (test)  // the test mode leaves the force boxes as they were: their own names
            mismatches += t.win.texts[Text41] != "Text41";
        mismatches += t.win.texts[Text30] != Text(t.s.E0);
        if (pump == 30) Stop(t.sim);
    };
    Start(t.sim);
    ASSERT_TRUE(t.win.messages.empty());
    EXPECT_EQ(updates, 30);
    EXPECT_EQ(mismatches, 0);
}

INSTANTIATE_TEST_SUITE_P(
    EveryModel, ReadoutRunTest,
    ::testing::Values(RunCase{"elastic", OptionButton::Option2, OptionButton::Option8, OptionButton::Option5},
                      RunCase{"lagrange_sine", OptionButton::Option2, OptionButton::Option9, OptionButton::Option4},
                      RunCase{"test_sine", OptionButton::Option1, OptionButton::Option8, OptionButton::Option4}),
    [](const ::testing::TestParamInfo<RunCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vendrimar
