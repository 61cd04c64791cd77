#pragma once
// What the form's shared handlers need of a front end's main window: its option handlers' window
// (control/OptionClicks.h) and its window operations, and a few acts that each front end does in
// its own toolkit. A front end implements this once; the handlers are written once for all.

#include <string_view>

#include "control/OptionClicks.h"
#include "core/WindowOps.h"

namespace vendrimar::form {

class FormWindow : public OptionWindow {
public:
    virtual WindowOps& windowOps() = 0;
    // A box's text and a check box's tick as the user's typing and clicking leave them.
    virtual void typeText(TextBox box, std::string_view text) = 0;
    virtual void setTicked(CheckBox box, bool ticked) = 0;
    // "Все четыре метода" switched as its menu entry does, the option handlers' part included
    // (AllMethodsSwitched).
    virtual void switchAllMethods(bool on) = 0;
    // A message box over the main window.
    virtual void tell(std::string_view text) = 0;
    // A press of a run button is about to run the loop: a paced run follows the clock from its own
    // first update.
    virtual void runBeginning() = 0;
    // The outermost run started by a press has ended: its last state goes on screen.
    virtual void runEnded() = 0;
};

}  // namespace vendrimar::form
