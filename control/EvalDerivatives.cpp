#include "control/EvalDerivatives.h"

namespace VENDRIMAR_NS {

Selections ReadSelections(WindowOps& win) {
    using enum OptionButton;
    Selections sel;
    sel.test = win.optionValue(Option1);
    sel.elastic = win.optionValue(Option8);
    sel.lagrange = win.optionValue(Option9);
    sel.virtualDisplacements = win.optionValue(Option10);
    sel.allMethods = win.allMethods();
    sel.firstKind = sel.allMethods && win.optionValue(Option11);
    sel.moment = win.optionValue(Option4) ? MomentLaw::Sinusoidal : MomentLaw::Constant;
    return sel;
}

void EvalDerivatives(SimState& s, const Selections& sel) {
    if (sel.test) {
        Diffur0(s, sel.moment);
        return;
    }
    // the methods exclude each other in the window, so exactly one of these runs
    if (sel.elastic) Diffur1(s, sel.moment);
    if (sel.lagrange) Diffur2(s, sel.moment);
    if (sel.virtualDisplacements) {
        if (sel.allMethods) Diffur3(s, sel.moment);
        else Diffur3(s);
    }
    if (sel.firstKind) Diffur4(s, sel.moment);
}

}  // namespace VENDRIMAR_NS
