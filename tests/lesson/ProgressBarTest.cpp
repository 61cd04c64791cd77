// The terminal's progress bar: nothing in the first second, then drawn in place at most ten times a
// second, and wiped at the end; never when it is off.

#include <gtest/gtest.h>

#include <sstream>

#include "lesson/ProgressBar.h"

namespace vendrimar::lesson {
namespace {

using namespace std::chrono_literals;

struct Bar : ::testing::Test {
    ProgressBar make(bool enabled) {
        return ProgressBar(out, enabled, 10.0, [this] { return ProgressBar::Clock::time_point{} + clock; });
    }
    std::ostringstream out;
    std::chrono::milliseconds clock{0};
};

TEST_F(Bar, WaitsASecondThenRedrawsInPlaceAtMostTenTimesASecond) {
    ProgressBar bar = make(true);
    clock = 999ms;
    bar.show(2);
    EXPECT_EQ(out.str(), "");
    clock = 1000ms;
    bar.show(5);
    EXPECT_EQ(out.str(), "\r[" + std::string(20, '#') + std::string(20, '.') + "] 50 %");
    out.str({});
    clock = 1099ms;
    bar.show(6);
    EXPECT_EQ(out.str(), "");
    clock = 1100ms;
    bar.show(12);  // past the end: full
    EXPECT_EQ(out.str(), "\r[" + std::string(40, '#') + "] 100 %");
    out.str({});
    bar.finish();
    EXPECT_EQ(out.str(), "\r" + std::string(48, ' ') + "\r");
}

TEST_F(Bar, DrawsNothingWhenOffOrWhenTheRunWasShort) {
    ProgressBar off = make(false);
    clock = 5000ms;
    off.show(5);
    off.finish();
    ProgressBar shortRun = make(true);
    clock = 5500ms;
    shortRun.finish();
    EXPECT_EQ(out.str(), "");
}

}  // namespace
}  // namespace vendrimar::lesson
