#include "control/GuideForceNow.h"

#include <limits>

#include "core/RunTimeError.h"
#include "models/GuideForce.h"
#include "models/Loads.h"

namespace VENDRIMAR_NS {

double GuideForceNow(const SimState& s, const Selections& sel) {
    if (!CrankCarriesTheModel(sel)) return GuideNormalForce(s, s.F23Y);
    // the model's acceleration at this state, on a copy: the record keeps the last stage's
    SimState at = s;
    Selections plain = sel;
    plain.stages = nullptr;
    try {
        if (LocatesTheGasSwitch(sel)) HoldGasStroke(at, GasStrokeOfCrank(at, at.Y(1), at.Y(6)));  // this state's
        EvalDerivatives(at, plain);
        return GuideNormalForce(s, RigidJointForces(s, s.fi1, s.w1, at.F(6), at.Fg).F23Y);
    } catch (const RunTimeError&) {
        return std::numeric_limits<double>::quiet_NaN();
    }
}

}  // namespace VENDRIMAR_NS
