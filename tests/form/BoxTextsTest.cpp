// The box texts every front end keeps: a number formed into its text only when read, and the box
// read last named after a failure only while its text is no number of its kind.

#include "form/BoxTexts.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/Parameters.h"

namespace vendrimar::form {
namespace {

TextBox BoxOf(Conversion conversion) {
    return std::find_if(kParameters.begin(), kParameters.end(),
                        [&](const Parameter& p) { return p.conversion == conversion; })->box;
}

TEST(BoxTexts, ANumberIsFormedWhenReadAndTypingReplacesIt) {
    BoxTexts t;
    const TextBox box = kParameters[0].box;
    t.write(box, "1");
    t.writeReal(box, 0.5);
    EXPECT_EQ(t.stored(static_cast<std::size_t>(box)), "1");  // not yet formed
    EXPECT_EQ(t.read(box), "0,5");
    t.writeReal(box, 2);
    t.typed(static_cast<std::size_t>(box), "7");
    EXPECT_EQ(t.read(box), "7");
    EXPECT_FALSE(t.write(box, "7"));
    EXPECT_TRUE(t.write(box, "8"));
}

TEST(BoxTexts, TheUnreadableBoxIsTheOneReadLastWhenItsTextIsNoNumberOfItsKind) {
    const TextBox counter = BoxOf(Conversion::Counter), real = kParameters[0].box;
    struct Case {
        const char* name;
        TextBox box;
        const char* text;
        bool numberWrittenSince;
        bool unreadable;
    };
    const Case cases[] = {
        {"a real", real, "0,5", false, false},
        {"no number", real, "abc", false, true},
        {"past 16 bits in a counter's box", counter, "40000", false, true},
        {"past 16 bits in a real's box", real, "40000", false, false},
        {"a whole number in a counter's box", counter, "100", false, false},
        {"a number written since the reading", real, "abc", true, false},
    };
    for (const Case& c : cases) {
        BoxTexts t;
        t.write(c.box, c.text);
        t.read(c.box);
        if (c.numberWrittenSince) t.writeReal(c.box, 1);
        EXPECT_EQ(t.takeUnreadableLastRead().has_value(), c.unreadable) << c.name;
        EXPECT_FALSE(t.takeUnreadableLastRead().has_value()) << c.name << ": the reading is forgotten";
    }
}

}  // namespace
}  // namespace vendrimar::form
