// The form's handlers every front end shares, through a front end's window faked with the option
// handlers' rules: a set-up put in selects what it names, whatever the window showed before; a bad
// file is told; nested run presses end the run once.

#include "form/FormHandlers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "control/OptionClicks.h"
#include "fakes/Harness.h"
#include "lesson/SetUpFile.h"
#include "models/Methods.h"

namespace vendrimar::form {
namespace {

// A front end's window over the fake window: options enabled or not, clicks through the option
// handlers, the four methods' switch, messages and the run's ends counted.
class FakeForm final : public FormWindow {
public:
    bool optionChecked(OptionButton o) override { return t.win.options[o]; }
    void setOptionEnabled(OptionButton o, bool enabled) override { disabled[o] = !enabled; }
    void setBoxVisible(TextBox box, bool visible) override { t.win.visible[box] = visible; }
    void clickOption(OptionButton o) override {
        if (disabled[o]) return;
        t.win.select(o);
        OptionClicked(*this, o);
    }
    bool allMethods() override { return t.win.fourMethods; }
    WindowOps& windowOps() override { return t.win; }
    void typeText(TextBox box, std::string_view text) override { t.win.texts[box] = std::string(text); }
    void setTicked(CheckBox box, bool ticked) override { t.win.checks[box] = ticked ? 1 : 0; }
    void switchAllMethods(bool on) override {
        t.win.fourMethods = on;
        AllMethodsSwitched(*this, on);
    }
    void tell(std::string_view text) override { told.emplace_back(text); }
    void runBeginning() override { ++begun; }
    void runEnded() override { ended.push_back(presses.running()); }

    testing::Harness t;
    std::map<OptionButton, bool> disabled;
    std::vector<std::string> told;
    int begun = 0;
    std::vector<bool> ended;  // at each end: whether a press was still running
    RunPresses presses;
};

TEST(FormHandlers, ASetUpSelectsWhatItNamesFromTheTestMode) {
    for (const MethodDef& d : kMethods) {
        FakeForm form;
        FormLoad(form, form.t.sim);
        form.clickOption(OptionButton::Option1);  // the test mode disables every other method
        lesson::LessonSetUp s = lesson::DefaultSetUp();
        s.method = d.method;
        s.moment = lesson::Moment::Sine;
        s.plotted[0] = !s.plotted[0];
        ApplySetUp(form, s);
        EXPECT_EQ(lesson::ReadSetUp(form.t.win), s) << d.word;
        EXPECT_EQ(form.allMethods(), d.further) << d.word;
    }
}

TEST(FormHandlers, AFileThatIsRefusedIsToldAndGivesNoSetUp) {
    FakeForm form;
    FormLoad(form, form.t.sim);
    const lesson::LessonSetUp before = lesson::ReadSetUp(form.t.win);
    EXPECT_FALSE(SetUpOfBytes(form, "урок.txt", "vendrimar-setup 1\nmethod = bogus\n"));
    TellUnreadable(form, "урок.txt");
    ASSERT_EQ(form.told.size(), 2u);
    EXPECT_NE(form.told[0].find("урок.txt"), std::string::npos);
    EXPECT_NE(form.told[1].find(kUnreadableFile), std::string::npos);
    EXPECT_EQ(lesson::ReadSetUp(form.t.win), before);

    lesson::LessonSetUp lagrange = before;
    lagrange.method = Method::Lagrange;
    EXPECT_EQ(SetUpOfBytes(form, "урок.txt", lesson::FormatSetUpFile(lagrange)), lagrange);
    EXPECT_EQ(form.told.size(), 2u);
}

// Continue pressed inside Start's run nests there: the run's end is shown once, by the outer press.
TEST(FormHandlers, NestedRunPressesEndTheRunOnce) {
    FakeForm form;
    FormLoad(form, form.t.sim);
    form.t.win.onPump = [&](int pump) {
        if (pump == 1) form.presses.press(form, form.t.sim, *RunButtonOf(3));
        else form.t.win.loadedWindows = 0;  // the window closed: both runs end
    };
    form.presses.press(form, form.t.sim, *RunButtonOf(1));
    EXPECT_EQ(form.begun, 2);
    EXPECT_EQ(form.ended, std::vector<bool>{false});
    EXPECT_TRUE(form.t.win.messages.empty());
    EXPECT_GT(form.t.s.Tn, 0);
    EXPECT_EQ(RunButtonOf(4), nullptr);  // "Выход" is no run button
}

}  // namespace
}  // namespace vendrimar::form
