#pragma once
// The main window as the form's shared handlers (form/) and the option handlers (control/) see it:
// its options, boxes and check boxes, its menu switch of the four methods, its message box and its
// paint at a run's end. It holds nothing of its own; any number of them may stand for one window.

#include "form/FormWindow.h"

class Form1;

namespace vendrimar::ui {

class Form1Window final : public form::FormWindow {
public:
    explicit Form1Window(Form1& form) : form_(form) {}

    bool optionChecked(OptionButton option) override;
    void setOptionEnabled(OptionButton option, bool enabled) override;
    void setBoxVisible(TextBox box, bool visible) override;
    void clickOption(OptionButton option) override;
    bool allMethods() override;

    WindowOps& windowOps() override;
    void typeText(TextBox box, std::string_view text) override;
    void setTicked(CheckBox box, bool ticked) override;
    void switchAllMethods(bool on) override;
    void tell(std::string_view text) override;
    void runBeginning() override;
    void runEnded() override;

private:
    Form1& form_;
};

}  // namespace vendrimar::ui
