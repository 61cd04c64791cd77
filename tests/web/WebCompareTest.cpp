// The page's comparison without a browser: opened by its command, run on the page's one thread with
// the browser's turns between, the same numbers as the engine's, cancelled from inside a turn, and
// the refusals; what the panel shows is the JSON text the page gets.

#include <gtest/gtest.h>

#include "FakePage.h"
#include "core/Parameters.h"
#include "lesson/Compare.h"
#include "web/WebForm.h"

namespace vendrimar::webtest {
namespace {

class WebCompareTest : public ::testing::Test {
protected:
    FakePage page;
    web::WebForm form{page};
    std::string last() const { return page.comparisons.empty() ? "" : page.comparisons.back(); }
    void serve(const std::string& command) {
        page.command(command);
        form.serve();
    }
};

TEST_F(WebCompareTest, RunsTheFourMethodsOfTheWindowsSetUpGivingTheBrowserItsTurns) {
    page.type("Text7", "10");  // w10
    serve("compare");
    EXPECT_NE(last().find("\"open\":true"), std::string::npos);
    page.workMs = 1;  // a millisecond of the page's clock between two progress reports
    const int turnsBefore = page.turns;
    serve("compare-run:0,2");
    EXPECT_GT(page.turns - turnsBefore, 0);  // the page was given its turn while the methods ran
    ASSERT_TRUE(form.comparison().comparison());
    EXPECT_NE(last().find("\"status\":\"Готово\""), std::string::npos) << last().substr(0, 300);
    for (std::string_view key : {"\"quantitySvg\":\"<svg", "\"deviationSvg\":\"<svg", "\"mechanismsSvg\":\"<svg",
                                 "\"table\":[[\"метод\""})
        EXPECT_NE(last().find(key), std::string::npos) << key;

    lesson::LessonSetUp s = lesson::DefaultSetUp();
    for (std::size_t i = 0; i < kParameters.size(); ++i)
        if (kParameters[i].key == "w10") s.text[i] = "10";
    const lesson::CompareOutcome direct = lesson::CompareMethods(s, 0.2);
    ASSERT_TRUE(direct.comparison);
    for (std::size_t m = 0; m < lesson::kComparedMethodCount; ++m)
        EXPECT_EQ(form.comparison().comparison()->methods[m].series, direct.comparison->methods[m].series);

    // the replay and the zoom send the mechanisms alone
    serve("compare-time:10");
    EXPECT_NE(last().find("\"sample\":10"), std::string::npos);
    EXPECT_EQ(last().find("quantitySvg"), std::string::npos);
}

TEST_F(WebCompareTest, ACancelServedInATurnEndsTheRunAndKeepsWhatWasShown) {
    serve("compare");
    serve("compare-run:0,05");
    ASSERT_TRUE(form.comparison().comparison());
    const std::size_t updates = form.comparison().comparison()->times.size();
    page.onTurn = [&] { page.command("compare-cancel"); };
    serve("compare-run:30");
    page.onTurn = {};
    EXPECT_FALSE(form.comparison().running());
    EXPECT_NE(last().find("отменён"), std::string::npos);
    EXPECT_EQ(form.comparison().comparison()->times.size(), updates);
}

TEST_F(WebCompareTest, RefusesBeforeRunning) {
    serve("compare");
    for (const auto& [command, says] : {std::pair{"compare-run:0", "не положительное"}, {"compare-run:abc", "не число"},
                                        {"compare-run:1000000", "2^31"}}) {
        serve(command);
        EXPECT_NE(last().find(says), std::string::npos) << command << ": " << last().substr(0, 200);
        EXPECT_FALSE(form.comparison().comparison());
    }
}

}  // namespace
}  // namespace vendrimar::webtest
