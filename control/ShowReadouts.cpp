#include "control/ShowReadouts.h"

#include "control/EvalDerivatives.h"
#include "control/GuideForceNow.h"
#include "core/BoxIO.h"
#include "core/Readouts.h"

namespace VENDRIMAR_NS {
namespace {

// One read-out: its box shows the value, and the update's record notes it.
void Show(Sim& sim, UpdateReadouts& shown, std::size_t row, double value) {
    ShowReal(sim.win, kReadouts[row].box, value);
    shown.set(static_cast<int>(row), value);
}

// The rows Start writes: an update notes what their boxes show.
void NoteStartReadouts(const SimState& s, UpdateReadouts& shown) {
    for (std::size_t row = 0; row < kReadouts.size(); ++row)
        if (kReadouts[row].written == Written::Start)
            shown.set(static_cast<int>(row), ReadoutValue(s, kReadouts[row].formed, kReadouts[row].field));
}

RunModel ModelInUse(const Selections& sel) {
    const MethodDef* running = RunningMethod(sel);
    return running ? ModelOf(running->method) : RunModel::None;
}

}  // namespace

void ShowStartReadouts(Sim& sim) {
    for (const Readout& r : kReadouts)
        if (r.written == Written::Start) ShowReal(sim.win, r.box, ReadoutValue(sim.s, r.formed, r.field));
}

void ShowSolutionReadouts(Sim& sim) {
    const SimState& s = sim.s;
    UpdateReadouts shown;
    // no event is served between the step and its update: the selections are those the step used
    const Selections sel = ReadSelections(sim.win);
    shown.model = ModelInUse(sel);
    shown.sinusoidalMoment = sel.moment == MomentLaw::Sinusoidal;
    if (TracksConstraintViolation(sel)) shown.constraintViolation = s.PhiMax;
    if (sim.updates) shown.guideForce = GuideForceNow(s, sel);
    for (std::size_t row = 0; row < kReadouts.size(); ++row)
        if (kReadouts[row].written == Written::Update)
            Show(sim, shown, row, ReadoutValue(s, kReadouts[row].formed, kReadouts[row].field));
    NoteStartReadouts(s, shown);
    if (sim.updates) sim.updates->updateShown(shown);
}

void ShowTestReadouts(Sim& sim) {
    const SimState& s = sim.s;
    // the solution-mode boxes keep their labels: radians in fi1, J1 in VX1, the rotor's moment in MJ1
    UpdateReadouts shown;
    shown.model = RunModel::Test;
    shown.sinusoidalMoment = ReadSelections(sim.win).moment == MomentLaw::Sinusoidal;
    for (std::size_t row : kTestWrites)
        Show(sim, shown, row, ReadoutValue(s, kReadouts[row].testFormed, kReadouts[row].testField));
    NoteStartReadouts(s, shown);
    if (sim.updates) sim.updates->updateShown(shown);
}

}  // namespace VENDRIMAR_NS
