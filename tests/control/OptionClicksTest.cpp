// The option handlers every front end runs: after any sequence of the user's clicks on the mode and
// method options, the window is in the state their rules make: "Тест" keeps the elastic method with
// the other methods disabled; "Решение" enables Lagrange, and the two further methods only with all
// four methods on; the elastic model's boxes show exactly with a method that has joint forces.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "control/OptionClicks.h"

namespace vendrimar {
namespace {

using enum OptionButton;

constexpr OptionButton kMode[] = {Option1, Option2};
constexpr OptionButton kMethod[] = {Option8, Option9, Option10, Option11};
constexpr TextBox kElastic[] = {TextBox::Text20, TextBox::Text21, TextBox::Text41, TextBox::Text42,
                                TextBox::Text43, TextBox::Text44, TextBox::Text45, TextBox::Text46,
                                TextBox::Text47, TextBox::Text48, TextBox::Text49, TextBox::Text50};

// A window of option groups as a toolkit keeps them: a click on an enabled option selects it in its
// group and then runs its handler; a disabled option ignores the click.
class FakeWindow final : public OptionWindow {
public:
    explicit FakeWindow(bool all) : all_(all) {
        for (OptionButton o : kMethod) enabled_[o] = true;
        for (OptionButton o : kMode) enabled_[o] = true;
    }
    bool optionChecked(OptionButton o) override { return checked_.count(o) > 0; }
    void setOptionEnabled(OptionButton o, bool on) override { enabled_[o] = on; }
    void setBoxVisible(TextBox box, bool visible) override { visible_[box] = visible; }
    void clickOption(OptionButton o) override {
        if (!enabled_[o]) return;
        const bool mode = std::find(std::begin(kMode), std::end(kMode), o) != std::end(kMode);
        for (OptionButton other : mode ? std::vector(std::begin(kMode), std::end(kMode))
                                       : std::vector(std::begin(kMethod), std::end(kMethod)))
            checked_.erase(other);
        checked_.insert(o);
        OptionClicked(*this, o);
    }
    bool allMethods() override { return all_; }

    bool enabled(OptionButton o) { return enabled_[o]; }
    int shownElastic() {
        int n = 0;
        for (TextBox b : kElastic) n += visible_.count(b) && visible_[b];
        return n;
    }

private:
    bool all_;
    std::set<OptionButton> checked_;
    std::map<OptionButton, bool> enabled_;
    std::map<TextBox, bool> visible_;
};

TEST(OptionClicks, EverySequenceOfClicksEndsInTheStateOfTheRules) {
    const std::vector<OptionButton> clickable = {Option1, Option2, Option8, Option9, Option10, Option11};
    int sequences = 0;
    for (bool all : {false, true}) {
        // every sequence of up to five clicks after the window's load (Решение, then the elastic method)
        std::vector<std::vector<OptionButton>> frontier = {{}};
        for (int length = 0; length <= 5; ++length) {
            std::vector<std::vector<OptionButton>> next;
            for (const auto& clicks : frontier) {
                FakeWindow w(all);
                w.clickOption(Option2);
                w.clickOption(Option8);
                for (OptionButton o : clicks) w.clickOption(o);
                const bool test = w.optionChecked(Option1);
                ASSERT_NE(test, w.optionChecked(Option2));
                int methods = 0;
                for (OptionButton m : kMethod) methods += w.optionChecked(m);
                ASSERT_EQ(methods, 1);
                if (test) {
                    EXPECT_TRUE(w.optionChecked(Option8));
                    for (OptionButton m : {Option9, Option10, Option11}) EXPECT_FALSE(w.enabled(m)) << int(m);
                } else {
                    EXPECT_TRUE(w.enabled(Option9));
                    for (OptionButton m : {Option10, Option11}) EXPECT_EQ(w.enabled(m), all) << int(m);
                }
                const bool forces = w.optionChecked(Option8) || w.optionChecked(Option11);
                EXPECT_EQ(w.shownElastic(), forces ? 12 : 0);
                ++sequences;
                for (OptionButton o : clickable) {
                    next.push_back(clicks);
                    next.back().push_back(o);
                }
            }
            frontier = std::move(next);
        }
    }
    EXPECT_GT(sequences, 10000);
}

}  // namespace
}  // namespace vendrimar
