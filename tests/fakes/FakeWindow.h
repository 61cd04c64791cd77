#pragma once
// A window without a screen: box texts, selections and ticks are plain values the test sets, every
// message box is recorded, and the event pump runs whatever the test scheduled for it.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/WindowOps.h"

namespace vendrimar::testing {

class FakeWindow : public WindowOps {
public:
    FakeWindow();  // the main window's defaults

    std::string_view text(TextBox box) override { return texts[box]; }
    void setText(TextBox box, std::string_view t) override { texts[box] = std::string(t); }
    void setVisible(TextBox box, bool v) override { visible[box] = v; }
    bool optionValue(OptionButton o) override { return options[o]; }
    int checkValue(CheckBox c) override { return checks[c]; }
    void msgBox(std::string_view text, std::string_view title) override {
        messages.push_back({std::string(text), std::string(title)});
    }
    int doEvents() override {
        ++pumps;
        if (onPump) onPump(pumps);
        return loadedWindows;
    }
    bool mainWindowLoaded() override { return mainLoaded; }
    bool allMethods() override { return fourMethods; }

    // Selects one option of a group and clears the others, as a click does (without handlers).
    void select(OptionButton o);

    std::map<TextBox, std::string> texts;
    std::map<TextBox, bool> visible;
    std::map<OptionButton, bool> options;
    std::map<CheckBox, int> checks;

    struct Message {
        std::string text, title;
    };
    std::vector<Message> messages;

    int pumps = 0;
    std::function<void(int pump)> onPump;  // runs inside doEvents, as button handlers would
    int loadedWindows = 1;
    bool mainLoaded = true;
    bool fourMethods = false;  // "Все четыре метода"
};

}  // namespace vendrimar::testing
