#pragma once
// The main window's controls without a screen, for a run made from the command line: box texts,
// selections and ticks as plain values, starting at the window's defaults. A set-up is put in as a
// user's typing and clicking would leave it. Message boxes are kept for the caller; the event pump
// runs the caller's callback, which tells the run whether to go on. A number shown in a box becomes
// its text only when the box is read: a run without a screen reads few of the texts its updates
// write.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/WindowOps.h"
#include "lesson/SetUp.h"

namespace vendrimar::lesson {

class HeadlessWindow final : public WindowOps {
public:
    HeadlessWindow();  // the window's defaults

    void apply(const LessonSetUp& s);

    std::string_view text(TextBox box) override;
    void setText(TextBox box, std::string_view t) override;
    void showReal(TextBox box, double value) override;
    void setVisible(TextBox, bool) override {}
    bool optionValue(OptionButton o) override { return options_[static_cast<std::size_t>(o)]; }
    int checkValue(CheckBox c) override { return checks_[static_cast<std::size_t>(c)] ? 1 : 0; }
    void msgBox(std::string_view text, std::string_view) override { messages.emplace_back(text); }
    // The pump of a screen update: the run goes on while the callback says so.
    int doEvents() override { return !onPump || onPump() ? 1 : 0; }
    bool mainWindowLoaded() override { return true; }
    bool allMethods() override { return fourMethods; }

    std::vector<std::string> messages;
    std::function<bool()> onPump;
    bool fourMethods = false;  // --all-methods, or a set-up that names a new method

private:
    std::array<std::string, kTextBoxSlots> texts_;  // by the controls' numbers, slot 0 unused
    std::array<double, kTextBoxSlots> real_{};      // the number last shown, while its text is unformed
    std::array<bool, kTextBoxSlots> realPending_{};
    std::array<bool, kOptionSlots> options_{};
    std::array<bool, static_cast<std::size_t>(CheckBox::Check21) + 1> checks_{};
};

}  // namespace vendrimar::lesson
