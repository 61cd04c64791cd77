// The limits the tooltips give are what the default set-up does: with the value named as working the
// run goes on for 5 s of model time without a message, with the one named as failing it ends with
// one (the stiff joints' blow-up shows as coordinates the pictures cannot draw); and the tooltip
// names both.

#include <gtest/gtest.h>

#include "control/Load.h"
#include "control/Start.h"
#include "layout/ControlHelp.h"
#include "lesson/HeadlessSurface.h"
#include "lesson/HeadlessWindow.h"

namespace vendrimar::layout {
namespace {

// as --batch runs it: the pictures fail where the window's fail
bool runsFiveSeconds(TextBox box, std::string_view text) {
    using namespace lesson;
    HeadlessWindow window;
    window.setText(box, text);
    HeadlessSurface mechanism(kMechanismViewWidth, kMechanismViewHeight), chart(kOscillogramWidth, kOscillogramHeight);
    Sim sim(window, mechanism, chart);
    Load(sim);
    window.onPump = [&] { return sim.s.T < 5; };
    Start(sim);
    return window.messages.empty() && sim.s.T >= 5;
}

TEST(MeasuredLimits, TheTooltipsLimitsAreWhatTheDefaultSetUpDoes) {
    ASSERT_FALSE(MeasuredLimits().empty());
    for (const MeasuredLimit& m : MeasuredLimits()) {
        SCOPED_TRACE(std::string(m.works) + " / " + std::string(m.fails));
        EXPECT_TRUE(runsFiveSeconds(m.box, m.works));
        EXPECT_FALSE(runsFiveSeconds(m.box, m.fails));
        const std::string tip = InputTip(m.box);
        EXPECT_NE(tip.find(std::string(m.works)), std::string::npos) << tip;
        EXPECT_NE(tip.find(std::string(m.fails)), std::string::npos) << tip;
        EXPECT_EQ(tip.find('{'), std::string::npos) << tip;
    }
}

}  // namespace
}  // namespace vendrimar::layout
