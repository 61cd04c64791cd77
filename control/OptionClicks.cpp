#include "control/OptionClicks.h"

#include "models/Methods.h"

namespace vendrimar {
namespace {

using enum OptionButton;

// The boxes of the elastic-joint model, in the order the method options show and hide them.
constexpr TextBox kElasticBoxes[] = {
    TextBox::Text20, TextBox::Text21, TextBox::Text41, TextBox::Text42, TextBox::Text43, TextBox::Text44,
    TextBox::Text45, TextBox::Text46, TextBox::Text47, TextBox::Text48, TextBox::Text49, TextBox::Text50,
};

void setElasticBoxesVisible(OptionWindow& w, bool visible) {
    for (TextBox box : kElasticBoxes) w.setBoxVisible(box, visible);
}

void setNewMethodsEnabled(OptionWindow& w, bool enabled) {
    for (const MethodDef& d : kMethods)
        if (d.further) w.setOptionEnabled(d.option, enabled);
}

// The methods the test mode disables: all but its own; the further ones also go with the four methods.
void setOtherMethodsEnabled(OptionWindow& w, bool enabled) {
    for (const MethodDef& d : kMethods)
        if (!d.further && d.method != kDefaultMethod) w.setOptionEnabled(d.option, enabled);
}

}  // namespace

void OptionClicked(OptionWindow& w, OptionButton option) {
    const OptionButton testMethod = MethodRow(kDefaultMethod).option;
    switch (option) {
        case Option1:  // "Тест": the test rotor runs on the elastic model's state, so that method is selected with it
            setOtherMethodsEnabled(w, false);
            setNewMethodsEnabled(w, false);
            if (!w.optionChecked(testMethod)) w.clickOption(testMethod);
            return;
        case Option2:  // "Решение": the method stays as it is
            setOtherMethodsEnabled(w, true);
            setNewMethodsEnabled(w, w.allMethods());
            return;
        default: break;
    }
    // a method shows the boxes of the joint forces when it forms them (the first kind's multipliers
    // are shown where the elastic model's forces are)
    if (const MethodDef* method = MethodOfOption(option)) setElasticBoxesVisible(w, method->forces != ForcesFormed::None);
}

void AllMethodsSwitched(OptionWindow& w, bool on) {
    bool furtherSelected = false;
    for (const MethodDef& d : kMethods) furtherSelected = furtherSelected || (d.further && w.optionChecked(d.option));
    if (!on && furtherSelected) w.clickOption(MethodRow(kDefaultMethod).option);
    setNewMethodsEnabled(w, on && w.optionChecked(Option2));
}

}  // namespace vendrimar
