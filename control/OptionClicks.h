#pragma once
// The Click handlers of the options that choose the mode and the method, once for every front end:
// what each enables, selects and shows, through what a front end's window does with its options and
// boxes.

#include "core/WindowOps.h"

namespace vendrimar {

// What the handlers need of a window.
class OptionWindow {
public:
    virtual ~OptionWindow() = default;
    virtual bool optionChecked(OptionButton option) = 0;
    virtual void setOptionEnabled(OptionButton option, bool enabled) = 0;
    virtual void setBoxVisible(TextBox box, bool visible) = 0;
    // As the user's click: selects the option and runs its handler, unless the option is disabled.
    virtual void clickOption(OptionButton option) = 0;
    virtual bool allMethods() = 0;  // "Все четыре метода": the two further methods switched on
};

// Runs the Click handler of `option`, which the window has just selected; an option without one
// (the moment's) does nothing.
void OptionClicked(OptionWindow& window, OptionButton option);

// "Все четыре метода" just switched to `on` (the window's allMethods() says so already): switched off
// with one of the two further methods selected, the elastic method is; the two are enabled in the
// solution mode only, and only while it is on.
void AllMethodsSwitched(OptionWindow& window, bool on);

}  // namespace vendrimar
