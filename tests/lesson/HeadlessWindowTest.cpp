// The window without a screen: a number shown in a box reads back as the text the box would have
// been given, and the last write wins whichever way it came.

#include <gtest/gtest.h>

#include <string>

#include "core/NumberFormat.h"
#include "lesson/HeadlessWindow.h"

namespace vendrimar::lesson {
namespace {

std::string formatted(double value) {
    char buf[kRealTextSize];
    return std::string(formatReal(value, buf));
}

TEST(HeadlessWindow, ANumberReadsBackAsItsTextAndTheLastWriteWins) {
    HeadlessWindow w;
    const TextBox box = TextBox::Text30;
    w.showReal(box, -1.0 / 3);
    EXPECT_EQ(w.text(box), formatted(-1.0 / 3));
    w.showReal(box, 2.5e-7);
    w.showReal(box, 1e20);  // shown twice before a read: the later number
    EXPECT_EQ(w.text(box), formatted(1e20));

    w.showReal(box, 7);
    w.setText(box, "текст");
    EXPECT_EQ(w.text(box), "текст");
    w.showReal(box, 0.125);
    EXPECT_EQ(w.text(box), "0,125");
    EXPECT_EQ(w.text(box), "0,125");  // read twice: the same text

    // every other box keeps its own
    EXPECT_EQ(w.text(TextBox::Text31), "Text31");
}

}  // namespace
}  // namespace vendrimar::lesson
