// The windows' layout tables, as any front end reads them: every control inside its window, no two
// focus controls on one spot, each once in the tab order, which runs row by row.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

#include "layout/AboutWindow.h"
#include "layout/ControlHelp.h"
#include "layout/MainWindow.h"

namespace vendrimar::layout {
namespace {

bool inside(Place p, int width, int height) {
    return p.left >= 0 && p.top >= 0 && p.width > 0 && p.height > 0 && p.left + p.width <= width
           && p.top + p.height <= height;
}

bool overlap(Place a, Place b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height && b.top < a.top + a.height;
}

TEST(Layout, TabOrderHoldsEveryFocusControlOnceRowByRow) {
    const std::vector<Control> order = TabOrder();
    // 8 options, 22 parameters, 22 read-outs, 21 check boxes, 7 buttons
    EXPECT_EQ(order.size(), std::size(kOptions) + kParameters.size() + kReadouts.size() + 21 + std::size(kButtons));
    std::set<std::pair<int, int>> seen;
    for (const Control& c : order) EXPECT_TRUE(seen.insert({static_cast<int>(c.kind), c.number}).second) << c.number;
    for (std::size_t i = 1; i < order.size(); ++i) {
        const Place a = WindowPlaceInPixels(order[i - 1]), b = WindowPlaceInPixels(order[i]);
        EXPECT_TRUE(a.top < b.top || (a.top == b.top && a.left <= b.left)) << i;
    }
    EXPECT_EQ(order.front(), (Control{Control::Kind::Option, 8}));  // the method comes first
}

TEST(Layout, FocusControlsLieInTheWindowAndApart) {
    const std::vector<Control> order = TabOrder();
    for (std::size_t i = 0; i < order.size(); ++i) {
        const Place a = WindowPlaceInPixels(order[i]);
        EXPECT_TRUE(inside(a, kMainWidth, kMainHeight)) << order[i].number;
        for (std::size_t j = i + 1; j < order.size(); ++j)
            EXPECT_FALSE(overlap(a, WindowPlaceInPixels(order[j]))) << order[i].number << " " << order[j].number;
    }
    for (const PictureDef& p : kPictures) EXPECT_TRUE(inside(inPixels(p.place), kMainWidth, kMainHeight));
    EXPECT_TRUE(inside(inPixels(kSketchPlace), kMainWidth, kMainHeight));
}

TEST(Layout, TheAboutWindowsControlsLieInIt) {
    const Place window = inPixels(kAboutPlace);
    for (Place p : {kHelpTextPlace, kClosePlace}) EXPECT_TRUE(inside(inPixels(p), window.width, window.height));
}

TEST(Layout, EveryControlIsExplained) {
    for (const Parameter& p : kParameters) EXPECT_FALSE(InputTip(p.box).empty()) << p.key;
    for (const Readout& r : kReadouts) {
        EXPECT_FALSE(ReadOutTip(r.box).empty()) << r.label;
        if (r.hasTrace()) {
            EXPECT_NE(TraceTip(r.trace.check).find(std::string(r.label)), std::string::npos);
        }
    }
    for (const OptionDef& o : kOptions) EXPECT_FALSE(OptionTip(o.id).empty()) << o.caption;
    for (const ButtonDef& b : kButtons) {
        EXPECT_FALSE(ButtonTip(b.number).empty()) << b.caption;
        const std::string_view key = RunKeyOf(b.number);
        if (!key.empty()) {
            EXPECT_NE(ButtonTip(b.number).find("(клавиша " + std::string(key) + ")"), std::string::npos);
        }
    }
}

}  // namespace
}  // namespace vendrimar::layout
