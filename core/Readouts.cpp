#include "core/Readouts.h"

#include "core/Checked.h"

namespace VENDRIMAR_NS {

double ReadoutValue(const SimState& s, Formed formed, double SimState::*field) {
    switch (formed) {
        case Formed::Field: return s.*field;
        case Formed::Negated: return -(s.*field);
        case Formed::Degrees: return chk(s.*field * 180 / s.Pi);
        case Formed::EnergyError: return chk(EnergyErrorPercent(s.*field, s.E0));
        case Formed::None: break;
    }
    return 0;
}

}  // namespace VENDRIMAR_NS
