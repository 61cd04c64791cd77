// The web page's front end without a browser: the window's defaults and option handlers, the run
// loop's pump serving the page's input (Stop, nested presses, the depth bound, closing), the
// browser's turns during a run, the message box the run waits on, the pace, and the teacher's
// set-up files and tables.

#include <gtest/gtest.h>

#include <sstream>

#include "FakePage.h"
#include "core/NumberFormat.h"
#include "core/Parameters.h"
#include "core/Readouts.h"
#include "layout/ControlHelp.h"
#include "layout/HelpText.h"
#include "lesson/DataTable.h"
#include "lesson/HeadlessWindow.h"
#include "lesson/SetUpFile.h"
#include "web/SketchSvg.h"
#include "web/WebForm.h"

namespace vendrimar::webtest {
namespace {

using enum OptionButton;
using web::WebForm;

class WebFormTest : public ::testing::Test {
protected:
    FakePage page;
    WebForm form{page};

    // Stop pressed at the `n`-th turn of the browser.
    void stopAtTurn(int n) {
        page.onTurn = [this, n] {
            if (page.turns + page.sleeps == n) page.click("Command2");
        };
    }
};

TEST_F(WebFormTest, ThePageShowsTheWindowsDefaults) {
    for (const Parameter& p : kParameters) EXPECT_EQ(page.text(p.box), p.defaultText) << p.key;
    EXPECT_EQ(page.text(TextBox::Text10), "Text10");
    EXPECT_EQ(page.text(TextBox::Text41), "Text41");
    for (OptionButton o : {Option2, Option5, Option8}) EXPECT_TRUE(page.option(o).checked);
    for (OptionButton o : {Option1, Option4, Option9, Option10, Option11}) EXPECT_FALSE(page.option(o).checked);
    EXPECT_FALSE(page.option(Option10).enabled);
    EXPECT_FALSE(page.option(Option11).enabled);
    EXPECT_TRUE(page.option(Option9).enabled);
    for (int c = 1; c <= 21; ++c) EXPECT_EQ(page.checks[c], c >= 11 && c <= 14) << "Check" << c;
    // the page's controls and the record agree: the same set-up as the headless window's defaults
    EXPECT_EQ(lesson::ReadSetUp(form.windowOps()), lesson::DefaultSetUp());
}

// "Все четыре метода" from the window's menu: the two further methods enabled in the solution mode
// only; one of them selected runs its handler; switched off, the elastic method is selected again.
TEST_F(WebFormTest, AllFourMethodsEnablesTheTwoFurtherMethodsInTheSolutionMode) {
    page.command("all-methods-on");
    form.serve();
    EXPECT_TRUE(form.windowOps().allMethods());
    EXPECT_TRUE(page.option(Option10).enabled);
    EXPECT_TRUE(page.option(Option11).enabled);
    page.click("Option10");
    form.serve();
    EXPECT_TRUE(page.option(Option10).checked);
    EXPECT_FALSE(page.option(Option8).checked);
    EXPECT_FALSE(page.visible[static_cast<int>(TextBox::Text41)]);
    EXPECT_EQ(lesson::ReadSetUp(form.windowOps()).method, lesson::Method::VirtualDisplacements);
    page.click("Option11");
    form.serve();
    EXPECT_TRUE(page.option(Option11).checked);
    EXPECT_TRUE(page.visible[static_cast<int>(TextBox::Text41)]);
    // the test mode disables them and selects the elastic method; the solution mode enables them again
    page.click("Option1");
    form.serve();
    EXPECT_TRUE(page.option(Option8).checked);
    EXPECT_FALSE(page.option(Option10).enabled);
    EXPECT_FALSE(page.option(Option11).enabled);
    page.click("Option2");
    form.serve();
    EXPECT_TRUE(page.option(Option10).enabled);
    page.click("Option11");
    form.serve();
    page.command("all-methods-off");
    form.serve();
    EXPECT_FALSE(form.windowOps().allMethods());
    EXPECT_TRUE(page.option(Option8).checked);
    EXPECT_FALSE(page.option(Option11).checked);
    EXPECT_FALSE(page.option(Option10).enabled);
    EXPECT_FALSE(page.option(Option11).enabled);
    EXPECT_EQ(lesson::ReadSetUp(form.windowOps()).method, lesson::Method::Elastic);
}

TEST_F(WebFormTest, TestModeSelectsTheElasticMethodAndDisablesLagrange) {
    page.click("Option9");
    form.serve();
    EXPECT_TRUE(page.option(Option9).checked);
    EXPECT_FALSE(page.visible[static_cast<int>(TextBox::Text20)]);
    EXPECT_FALSE(page.visible[static_cast<int>(TextBox::Text41)]);

    page.click("Option1");
    form.serve();
    EXPECT_TRUE(page.option(Option1).checked);
    EXPECT_FALSE(page.option(Option2).checked);
    EXPECT_TRUE(page.option(Option8).checked);
    EXPECT_FALSE(page.option(Option9).checked);
    EXPECT_FALSE(page.option(Option9).enabled);
    EXPECT_TRUE(page.visible[static_cast<int>(TextBox::Text41)]);

    // a click on the disabled option changes nothing
    page.click("Option9");
    page.click("Option10");
    form.serve();
    EXPECT_TRUE(page.option(Option8).checked);
    EXPECT_FALSE(page.option(Option9).checked);
    EXPECT_FALSE(page.option(Option10).checked);
    EXPECT_TRUE(form.windowOps().optionValue(Option8));

    page.click("Option2");
    form.serve();
    EXPECT_TRUE(page.option(Option9).enabled);
    EXPECT_TRUE(page.option(Option8).checked);  // the method stays as it is
}

TEST_F(WebFormTest, ACheckBoxClickTogglesWhatTheRunReads) {
    page.click("Check1");
    page.click("Check11");
    form.serve();
    EXPECT_EQ(form.windowOps().checkValue(CheckBox::Check1), 1);
    EXPECT_EQ(form.windowOps().checkValue(CheckBox::Check11), 0);
    EXPECT_TRUE(page.checks[1]);
    EXPECT_FALSE(page.checks[11]);
}

TEST_F(WebFormTest, StopServedInThePumpEndsTheRunAndShowsItsTime) {
    page.click("Command1");
    stopAtTurn(5);
    form.serve();
    EXPECT_EQ(form.sim().runDepth, 0);
    EXPECT_GE(page.turns, 5);
    EXPECT_LT(page.turns, 10);  // no turn after Stop but the one of its update
    EXPECT_GT(form.sim().s.T, 0);
    // what the page shows is what the run wrote last
    char buf[kRealTextSize];
    EXPECT_EQ(page.text(TextBox::Text10), formatReal(form.sim().s.T, buf));
    EXPECT_EQ(page.text(TextBox::Text31), form.windowOps().text(TextBox::Text31));
    EXPECT_NE(page.text(TextBox::Text31), "Text31");
    EXPECT_GT(page.pictureRows[1], 0);
    EXPECT_GT(page.pictureRows[2], 0);
    EXPECT_GT(form.recording().size(), 0u);
}

// Every read-out of the table reaches the page as the run wrote it, the last box (MJ2, Text50) and
// E0 (Text30, written by Start) included.
TEST_F(WebFormTest, EveryReadoutReachesThePage) {
    page.click("Command1");
    stopAtTurn(3);
    form.serve();
    for (const Readout& r : kReadouts) {
        const int box = static_cast<int>(r.box);
        SCOPED_TRACE("Text" + std::to_string(box));
        EXPECT_EQ(page.text(r.box), form.windowOps().text(r.box));
        EXPECT_NE(page.text(r.box), "Text" + std::to_string(box));
    }
    char buf[kRealTextSize];
    EXPECT_EQ(page.text(TextBox::Text30), formatReal(form.sim().s.E0, buf));
}

// The browser has its turn whenever kSliceMs of work have passed, and not at every update.
TEST_F(WebFormTest, TheBrowserHasItsTurnEverySliceOfWork) {
    page.workMs = 0.5;  // each reading of the clock: half a millisecond of work
    std::vector<double> turnsAt;
    page.onTurn = [&] {
        turnsAt.push_back(page.clock);
        if (turnsAt.size() == 20) page.click("Command2");
    };
    page.click("Command1");
    form.serve();
    ASSERT_GE(turnsAt.size(), 20u);
    const long long pumps = form.windowOps().pumps();
    EXPECT_GT(pumps, 5 * static_cast<long long>(turnsAt.size()));  // not a turn per update
    for (std::size_t i = 1; i < turnsAt.size(); ++i)
        EXPECT_LE(turnsAt[i] - turnsAt[i - 1], WebForm::kSliceMs + 2 * page.workMs) << i;
}

TEST_F(WebFormTest, StartPressedDuringARunNestsUpToTheDepthBound) {
    int presses = 0, deepest = 0;
    page.onTurn = [&] {
        deepest = std::max(deepest, form.sim().runDepth);
        if (presses < kMaxRunDepth + 8) {
            page.click(presses % 2 ? "Command3" : "Command1");
            ++presses;
        } else if (presses == kMaxRunDepth + 8) {
            page.click("Command2");
            ++presses;
        }
    };
    page.click("Command1");
    form.serve();
    EXPECT_EQ(deepest, kMaxRunDepth);
    EXPECT_EQ(form.sim().runDepth, 0);  // every level has returned
    EXPECT_EQ(form.sim().s.StopReq, 1);
}

TEST_F(WebFormTest, ABadInputShowsTheMessageTheRunWaitsOnThenFocusesTheBox) {
    page.type("Text1", "1.5");
    page.messageOpenForPolls = 4;
    page.click("Command1");
    page.click("Command5");  // queued behind the press: served after the box is dismissed
    form.serve();
    ASSERT_EQ(page.messages.size(), 1u);
    EXPECT_EQ(page.messages[0], "Введите правильно данные");
    EXPECT_GE(page.sleeps, 4);  // the run waited for "OK"
    EXPECT_EQ(page.eventsTakenWhileMessageOpen, 0);
    EXPECT_EQ(page.focused, static_cast<int>(TextBox::Text1));
    EXPECT_EQ(form.sim().runDepth, 0);
}

TEST_F(WebFormTest, ExitDuringARunEndsItWithoutTouchingTheWindow) {
    page.click("Command1");
    page.onTurn = [&] {
        if (page.turns == 3) page.click("Command4");
    };
    form.serve();
    EXPECT_TRUE(page.mainClosed);
    EXPECT_FALSE(form.loaded());
    EXPECT_EQ(form.sim().runDepth, 0);
    // the pump that served the close ended the run, and nothing was shown after it
    EXPECT_EQ(page.shownAfterClose, 0);
    EXPECT_EQ(form.windowOps().doEvents(), 0);
    // the closed window takes no more presses
    page.onTurn = nullptr;
    const int turns = page.turns;
    page.click("Command1");
    form.serve();
    EXPECT_EQ(page.turns, turns);
    EXPECT_EQ(form.sim().runDepth, 0);
}

TEST_F(WebFormTest, APacedRunKeepsToTheClock) {
    page.command("pace-real");
    page.click("Command1");
    page.onTurn = [&] {
        if (page.clock > 300 && page.clock < 1e9) {
            page.click("Command2");
            page.onTurn = nullptr;
        }
    };
    form.serve();
    EXPECT_EQ(form.pace(), lesson::Pace::RealTime);
    EXPECT_GT(page.sleeps, 10);
    // model time went no faster than the clock since the first update
    EXPECT_GT(form.sim().s.T, 0.2);
    EXPECT_LE(form.sim().s.T, page.clock / 1000 + 0.05);
}

TEST_F(WebFormTest, ASetUpSavedOpensBackAndDefaultsRestore) {
    page.type("Text1", "2,5");
    page.click("Option4");
    page.click("Check21");
    page.command("save-setup");
    form.serve();
    ASSERT_EQ(page.downloads.size(), 1u);
    EXPECT_EQ(page.downloads[0].name, "параметры 2027-01-03 10-00-00.txt");
    const lesson::LessonSetUp saved = lesson::ReadSetUp(form.windowOps());
    EXPECT_EQ(page.downloads[0].bytes, lesson::FormatSetUpFile(saved));

    page.command("defaults");
    form.serve();
    EXPECT_EQ(page.text(TextBox::Text1), "1");
    EXPECT_TRUE(page.option(Option5).checked);
    EXPECT_EQ(lesson::ReadSetUp(form.windowOps()), lesson::DefaultSetUp());

    page.openFile("параметры.txt", page.downloads[0].bytes);
    form.serve();
    EXPECT_EQ(page.text(TextBox::Text1), "2,5");
    EXPECT_TRUE(page.option(Option4).checked);
    EXPECT_TRUE(page.checks[21]);
    EXPECT_EQ(lesson::ReadSetUp(form.windowOps()), saved);
    EXPECT_TRUE(page.messages.empty());
}

// A set-up of one of the four methods switches them on and selects its method, as on the desktop.
TEST_F(WebFormTest, ASetUpOfAFurtherMethodOpensWithThatMethod) {
    for (const lesson::Method method : {lesson::Method::VirtualDisplacements, lesson::Method::FirstKind}) {
        lesson::LessonSetUp setUp = lesson::DefaultSetUp();
        setUp.method = method;
        page.openFile("метод.txt", lesson::FormatSetUpFile(setUp));
        form.serve();
        EXPECT_TRUE(form.windowOps().allMethods());
        EXPECT_TRUE(form.windowOps().optionValue(method == lesson::Method::FirstKind ? Option11 : Option10));
        EXPECT_FALSE(form.windowOps().optionValue(Option8));
        EXPECT_EQ(lesson::ReadSetUp(form.windowOps()), setUp);
        EXPECT_TRUE(page.messages.empty());
    }
}

// A set-up opened while the page is in the test mode: its mode is put in before its method, so that
// a method the test mode locks (Lagrange) is selected once the solution mode has enabled it.
TEST_F(WebFormTest, ASetUpOpenedInTheTestModeGetsItsMethod) {
    page.click("Option1");
    form.serve();
    ASSERT_TRUE(form.windowOps().optionValue(Option1));
    lesson::LessonSetUp setUp = lesson::DefaultSetUp();
    setUp.method = lesson::Method::Lagrange;
    page.openFile("лагранж.txt", lesson::FormatSetUpFile(setUp));
    form.serve();
    EXPECT_TRUE(form.windowOps().optionValue(Option2));
    EXPECT_TRUE(form.windowOps().optionValue(Option9));
    EXPECT_TRUE(page.option(Option9).checked);
    EXPECT_EQ(lesson::ReadSetUp(form.windowOps()), setUp);
}

TEST_F(WebFormTest, ABadSetUpFileGetsTheMessageAndChangesNothing) {
    page.type("Text1", "3");
    form.serve();
    const lesson::LessonSetUp before = lesson::ReadSetUp(form.windowOps());
    const std::string bad = "vendrimar-setup 1\nm1 = 7\nnonsense\n";
    page.openFile("bad.txt", bad);
    form.serve();
    ASSERT_EQ(page.messages.size(), 1u);
    const auto parsed = lesson::ParseSetUpFile(bad);
    ASSERT_TRUE(std::holds_alternative<lesson::SetUpFileError>(parsed));
    EXPECT_EQ(page.messages[0], lesson::SetUpErrorMessage("bad.txt", std::get<lesson::SetUpFileError>(parsed)));
    EXPECT_EQ(lesson::ReadSetUp(form.windowOps()), before);
    EXPECT_EQ(page.text(TextBox::Text1), "3");
}

TEST_F(WebFormTest, TheDataTableIsTheRecordingsAndClearGraphicsEmptiesIt) {
    page.click("Command1");
    stopAtTurn(3);
    form.serve();
    page.command("save-data");
    page.command("copy-data");
    form.serve();
    ASSERT_EQ(page.downloads.size(), 1u);
    std::ostringstream csv, tsv;
    lesson::WriteCsv(csv, form.recording());
    lesson::WriteTsv(tsv, form.recording());
    EXPECT_EQ(page.downloads[0].name, "данные 2027-01-03 10-00-00.csv");
    EXPECT_EQ(page.downloads[0].bytes, csv.str());
    ASSERT_EQ(page.copied.size(), 1u);
    EXPECT_EQ(page.copied[0], tsv.str());
    EXPECT_GT(form.recording().size(), 0u);
    page.click("Command5");
    form.serve();
    EXPECT_EQ(form.recording().size(), 0u);
}

TEST_F(WebFormTest, TheAboutWindowCountsAsLoadedUntilClosed) {
    page.click("Command6");
    page.click("Command6");  // brought to the front: its text stays as the user may have edited it
    form.serve();
    ASSERT_EQ(page.aboutOpened.size(), 2u);
    EXPECT_EQ(page.aboutOpened[0], layout::ComposeHelpText());
    EXPECT_EQ(page.aboutOpened[1], "");
    EXPECT_TRUE(form.windowOps().aboutWindowLoaded());
    EXPECT_EQ(form.windowOps().doEvents(), 2);
    page.queue.push_back({PageEvent::Kind::AboutClosed, "Form2", {}});
    form.serve();
    EXPECT_FALSE(form.windowOps().aboutWindowLoaded());
    page.click("Command6");  // loaded anew: the text composed afresh
    form.serve();
    ASSERT_EQ(page.aboutOpened.size(), 3u);
    EXPECT_EQ(page.aboutOpened[2], layout::ComposeHelpText());
    // with the four methods on, a new load describes all four
    page.queue.push_back({PageEvent::Kind::AboutClosed, "Form2", {}});
    page.command("all-methods-on");
    page.click("Command6");
    form.serve();
    ASSERT_EQ(page.aboutOpened.size(), 4u);
    EXPECT_EQ(page.aboutOpened[3], layout::ComposeHelpText(true));
    EXPECT_NE(page.aboutOpened[3], page.aboutOpened[2]);
}

}  // namespace
}  // namespace vendrimar::webtest

namespace vendrimar::webtest {
namespace {

// The oscillogram's legend: off as the window opens, then the ticked traces as the page shows them.
TEST_F(WebFormTest, TheLegendFollowsTheTicksAndGoesWhenSwitchedOff) {
    EXPECT_EQ(page.legend, "");
    page.command("legend-on");
    form.serve();
    const std::string shown = page.legend;
    ASSERT_NE(shown.find("<svg"), std::string::npos);
    const auto rows = TraceLegendRows([](CheckBox c) { return c >= CheckBox::Check11 && c <= CheckBox::Check14; },
                                      [](TextBox b) { return std::string(FindParameter(b)->defaultText); });
    EXPECT_EQ(shown, web::TraceLegendSvg(rows, {}, 409, 241));
    EXPECT_NE(shown.find(">fi1<"), std::string::npos);
    EXPECT_EQ(shown.find(">VX1<"), std::string::npos);

    page.click("Check11");  // fi1 off, VX1 on
    page.click("Check15");
    form.serve();
    EXPECT_EQ(page.legend.find(">fi1<"), std::string::npos);
    EXPECT_NE(page.legend.find(">VX1<"), std::string::npos);

    page.type("Text15", "2");  // Mfi1, the scale of fi1 and of nothing ticked now: the same legend
    page.type("Text14", "3");  // Mw, VX1's scale
    form.serve();
    EXPECT_NE(page.legend.find("3 (м/с)/см"), std::string::npos) << page.legend;

    page.command("legend-off");
    form.serve();
    EXPECT_EQ(page.legend, "");
}

// After a run the legend names each trace at its end too, as the window's does; the oscillogram is
// saved inside the margin of its axis numbers, the mechanism as it is.
TEST_F(WebFormTest, TheLegendNamesTheTracesAtTheirEndsAndTheSavedChartHasItsAxisNumbers) {
    page.command("legend-on");
    form.serve();
    const std::string beforeTheRun = page.legend;
    page.click("Command1");
    stopAtTurn(3);
    form.serve();
    const auto rows = TraceLegendRows([](CheckBox c) { return c >= CheckBox::Check11 && c <= CheckBox::Check14; },
                                      [](TextBox b) { return std::string(FindParameter(b)->defaultText); });
    const auto ends = TraceEnds(form.sim().s, [](CheckBox c) { return c >= CheckBox::Check11 && c <= CheckBox::Check14; },
                                false, 409, 241);
    ASSERT_EQ(ends.size(), 4u);
    EXPECT_EQ(page.legend, web::TraceLegendSvg(rows, ends, 409, 241));
    EXPECT_NE(page.legend, beforeTheRun);

    page.command("save-picture1");
    page.command("save-picture2");
    form.serve();
    ASSERT_EQ(page.savedFrames.size(), 2u);
    EXPECT_EQ(page.savedFrames[0].svg, "");
    EXPECT_EQ(page.savedFrames[1].svg, web::ChartFrameSvg(409, 241, "0,5"));
    EXPECT_NE(page.savedFrames[1].svg.find("T/Mt, см; Mt = 0,5 с/см"), std::string::npos);
    EXPECT_EQ(page.savedFrames[1].left, kChartMargin.left);
    EXPECT_EQ(page.savedFrames[1].top, kChartMargin.top);

    page.click("Command5");  // "Очистить графики": no trace, no end
    form.serve();
    EXPECT_EQ(page.legend, beforeTheRun);
}

}  // namespace
}  // namespace vendrimar::webtest

namespace vendrimar::webtest {
namespace {

// kF not a number while the Lagrange method hides it: the message, no focus, the method that shows
// the box marked; choosing that method takes the mark away and puts the focus in the box.
TEST_F(WebFormTest, ABadHiddenBoxIsPointedToByTheMethodThatShowsIt) {
    page.type("Text20", "x");
    page.click("Option9");
    page.click("Command1");
    form.serve();
    ASSERT_EQ(page.messages.size(), 1u);
    EXPECT_EQ(page.focused, 0);
    const int option8 = static_cast<int>(OptionButton::Option8);
    EXPECT_EQ(page.marks[option8], layout::HiddenBoxLead(TextBox::Text20) + " " + std::string(layout::kHiddenBoxAdvice));
    EXPECT_NE(page.marks[option8].find("«" + std::string(FindParameter(TextBox::Text20)->label) + "»"),
              std::string::npos) << page.marks[option8];

    page.click("Option8");
    form.serve();
    EXPECT_EQ(page.marks[option8], "");
    EXPECT_TRUE(page.visible[static_cast<int>(TextBox::Text20)]);
    EXPECT_EQ(page.focused, static_cast<int>(TextBox::Text20));

    // marked again, then put right by the defaults: the mark goes, the box stays hidden
    page.click("Option9");
    page.click("Command1");
    page.focused = 0;
    form.serve();
    EXPECT_NE(page.marks[option8], "");
    page.command("defaults");
    form.serve();
    EXPECT_EQ(page.marks[option8], "");
    EXPECT_EQ(page.focused, 0);
}

}  // namespace
}  // namespace vendrimar::webtest
