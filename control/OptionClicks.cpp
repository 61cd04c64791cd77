#include "control/OptionClicks.h"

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
    for (OptionButton o : {Option10, Option11}) w.setOptionEnabled(o, enabled);
}

}  // namespace

void OptionClicked(OptionWindow& w, OptionButton option) {
    switch (option) {
        case Option1:  // "Тест": the test rotor runs on the elastic model's state, so that method is selected with it
            w.setOptionEnabled(Option9, false);
            setNewMethodsEnabled(w, false);
            if (!w.optionChecked(Option8)) w.clickOption(Option8);
            return;
        case Option2:  // "Решение": the method stays as it is
            w.setOptionEnabled(Option9, true);
            setNewMethodsEnabled(w, w.allMethods());
            return;
        case Option8: return setElasticBoxesVisible(w, true);
        case Option9: return setElasticBoxesVisible(w, false);
        // virtual displacements: one coordinate, no joint forces, as the Lagrange model
        case Option10: return setElasticBoxesVisible(w, false);
        // the first kind: its multipliers are the joint forces, shown where the elastic model's are
        case Option11: return setElasticBoxesVisible(w, true);
        default: return;
    }
}

void AllMethodsSwitched(OptionWindow& w, bool on) {
    const bool newMethod = w.optionChecked(Option10) || w.optionChecked(Option11);
    if (!on && newMethod) w.clickOption(Option8);
    setNewMethodsEnabled(w, on && w.optionChecked(Option2));
}

}  // namespace vendrimar
