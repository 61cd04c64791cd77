#pragma once
// A window without a screen that costs next to nothing and allocates nothing once built: box texts
// in strings whose capacity is reserved up front, selections and ticks in plain arrays. With it a
// benchmark sees the simulation's own cost and its own allocations, not those of a window.

#include <array>
#include <functional>
#include <string>

#include "core/WindowOps.h"

namespace vendrimar::bench {

class BenchWindow final : public WindowOps {
public:
    BenchWindow();  // the main window's defaults, as the tests' fake window has them

    std::string_view text(TextBox box) override;
    void setText(TextBox box, std::string_view t) override {
        pending_[static_cast<int>(box)] = false;
        texts_[static_cast<int>(box)].assign(t);
    }
    // as the real window, the number kept and its text formed when the box is read
    void showReal(TextBox box, double value) override {
        reals_[static_cast<int>(box)] = value;
        pending_[static_cast<int>(box)] = true;
    }
    void setVisible(TextBox, bool) override {}
    bool optionValue(OptionButton o) override { return options_[static_cast<int>(o)]; }
    int checkValue(CheckBox c) override { return checks_[static_cast<int>(c)]; }
    void msgBox(std::string_view text, std::string_view) override { lastMessage.assign(text); }
    int doEvents() override {
        ++pumps;
        if (onPump) onPump(pumps);
        return loadedWindows;
    }
    bool mainWindowLoaded() override { return loadedWindows > 0; }
    bool allMethods() override { return fourMethods; }

    // Selects one option of its group and clears the others, as a click does (without handlers).
    void select(OptionButton o);

    long pumps = 0;
    std::function<void(long pump)> onPump;  // runs inside doEvents, as a button handler would
    int loadedWindows = 1;
    bool fourMethods = false;  // "Все четыре метода"
    std::string lastMessage;

private:
    std::array<std::string, kTextBoxSlots> texts_;
    std::array<double, kTextBoxSlots> reals_{};
    std::array<bool, kTextBoxSlots> pending_{};
    std::array<bool, 12> options_{};
    std::array<int, 22> checks_{};
};

}  // namespace vendrimar::bench
