// The run loop. Each pass makes one step; every NC0 passes comes a screen update, then the stop test
// and one turn of the event pump, inside which the buttons run. Errors are reported by the handler
// armed at that moment: the solving handler until the call's first update arms the display handler,
// which then stays armed for the rest of the call.

#include "control/RunSolver.h"

#include <algorithm>
#include <cmath>

#include "control/EvalDerivatives.h"
#include "control/RK4Step.h"
#include "control/ShowReadouts.h"
#include "core/BoxIO.h"
#include "core/CrankSines.h"
#include "core/Math.h"
#include "core/Parameters.h"
#include "core/Readouts.h"
#include "graphics/MechanismView.h"
#include "graphics/Oscillogram.h"
#include "models/FirstKind.h"
#include "models/Kinematics.h"

namespace VENDRIMAR_NS {

const Phrase kIncompatibleParametersText{
    "                Несовместимость параметров\r\n"
    "Быстрее всего получились слишком большие ускорения\r\n"
    "    и следоватедьно скорости и координаты, что при\r\n"
    "заданных масштабах не позволяет вывести их на зкран",
    "                Incompatible parameters\r\n"
    "Most likely the accelerations, and with them the\r\n"
    "    velocities and coordinates, came out too large\r\n"
    "to be shown on the screen at the given scales"};
const char* const kIncompatibleParameters = kIncompatibleParametersText.in(Language::Russian).data();

const Phrase kTimeStandsStillText{
    "Модельное время не растёт (шаг решения уравнений не больше нуля): расчёт остановлен",
    "Model time does not grow (the step of the equations is not above zero): the run is stopped"};
const char* const kTimeStandsStill = kTimeStandsStillText.in(Language::Russian).data();

TickedTraces ReadTickedTraces(WindowOps& win) {
    TickedTraces ticks;
    for (int box = 1; box <= kTraceCount; ++box) ticks.ticked[box] = win.checkValue(static_cast<CheckBox>(box)) == 1;
    return ticks;
}

namespace {


// The box a run's end writes the time into.
constexpr const Readout& kTimeReadout = kReadouts[0];
static_assert(kTimeReadout.field == &SimState::T);

enum class Pass { Plain, Update, AngleLimit };
enum class RunEnd { Ended, Unloaded, TimeStandsStill };

// Which of the call's two handlers reports an error.
enum class Handler { Solving, Display };

// Test mode: the integrated rotor angle against the reference curve drawn at Start.
Pass TestPass(Sim& sim, Handler& armed) {
    SimState& s = sim.s;
    s.NC = s.NC + 1;
    if (s.NC < s.NC0) return Pass::Plain;
    s.NC = 0;

    s.fi1 = s.Y(1);
    s.w1 = s.Y(6);
    set(s.X1, math::cos(s.fi1) * s.L1);
    set(s.Y1, math::sin(s.fi1) * s.L1);

    armed = Handler::Display;
    DrawTestRotor(s, sim.Picture1);
    PlotTestPoint(s, sim.Picture2);

    ShowTestReadouts(sim);
    return Pass::Update;
}

// Scales, step and offset typed during a run take effect at the update; the new h from the next pass.
void RereadDisplayBoxes(Sim& sim) {
    for (const Parameter* p : kRereadAtUpdate) ReadParameter(sim.s, sim.win, *p);
}

// What the passes read of the window that only its events change: read as the call begins and after
// every turn of the event pump, the only places where a click can have changed them, so that a pass
// between two updates makes no call into the window.
struct WindowSelections {
    Selections step;             // the model and the moment law
    bool solution = false;       // Option2 "Решение", else the test mode
    bool crankAlone = false;     // a model of the crank alone: the rod and the piston follow it rigidly
    bool violation = false;      // a model of multipliers: the largest constraint violation is kept
    bool angleLimit = false;     // Check21 "fi1 > 270" ticked
};

WindowSelections ReadWindowSelections(const Sim& sim) {
    WindowOps& win = sim.win;
    WindowSelections w;
    w.step = ReadSelections(win);
    w.step.stages = sim.stages;
    w.solution = win.optionValue(OptionButton::Option2);
    w.crankAlone = CrankCarriesTheModel(w.step);
    w.violation = TracksConstraintViolation(w.step);
    w.angleLimit = win.checkValue(CheckBox::Check21) == 1;
    return w;
}

// Solution mode, after every step: the named kinematics and the energy.
void SolutionKinematics(SimState& s, bool lagrange) {
    CopyStateToNames(s);
    const auto [sine, cosine] = CrankSineCosine(s.fi1);
    set(s.X1, cosine * s.L1);
    set(s.Y1, sine * s.L1);
    set(s.VX1, -s.L1 * s.w1 * sine);
    set(s.VY1, s.L1 * s.w1 * cosine);
    // the Lagrange model integrates only the crank; rod and piston follow it rigidly
    if (lagrange) RigidKinematicsFromRod(s);
    set(s.E, TotalEnergy(s));
}

// Solution mode: the kinematics after every step, the display every NC0 steps.
Pass SolutionPass(Sim& sim, const WindowSelections& selected, Handler& armed) {
    SimState& s = sim.s;
    SolutionKinematics(s, selected.crankAlone);
    if (selected.violation) set(s.PhiMax, std::max(s.PhiMax, ConstraintViolation(s)));
    // the crank's lowest point, reached turning forwards or backwards (fi1 is never reduced)
    if (selected.angleLimit && (s.fi1 > chk(3 * s.Pi / 2) || s.fi1 < chk(-s.Pi / 2))) return Pass::AngleLimit;
    s.NC = s.NC + 1;
    if (s.NC < s.NC0) return Pass::Plain;
    s.NC = 0;

    RereadDisplayBoxes(sim);
    ShowSolutionReadouts(sim);
    armed = Handler::Display;
    PlotTraces(s, sim.Picture2, ReadTickedTraces(sim.win));
    DrawMechanism(s, sim.Picture1);
    return Pass::Update;
}

// The oscillogram's sweep time; at the end of the sweep the oscillogram starts
// afresh (a drawing, which reads nothing of the record).
void AdvanceSweep(Sim& sim) {
    SimState& s = sim.s;
    set(s.Tsw, s.Tsw + s.h);
    if (s.Tsw < chk(kSweepWidth * s.Mt)) return;
    s.Tsw = 0;
    sim.Picture2.Cls();
    DrawChartGrid(sim.Picture2);
}

// Kept out of RunSolver: the web build carries exceptions through JavaScript, and every call made
// straight from the function that catches goes through it: inlined there, every pass's calls did
// (the page ran 12 % slower).
[[gnu::noinline]] RunEnd RunPasses(Sim& sim, Handler& armed) {
    SimState& s = sim.s;
    WindowSelections selected = ReadWindowSelections(sim);
    // the model time as the passes since the last turn of the pump began (a run nested in the pump
    // may have started afresh): a step of 0 or below, or one too small to change T, would otherwise
    // run for ever with T standing still
    double resumedAt = s.Tn;
    for (;;) {
        RK4Step(s, selected.step);
        AdvanceSweep(sim);
        const Pass pass = selected.solution ? SolutionPass(sim, selected, armed) : TestPass(sim, armed);
        if (pass == Pass::AngleLimit) return RunEnd::Ended;
        if (pass == Pass::Plain) continue;

        if (!(s.Tn > resumedAt)) return RunEnd::TimeStandsStill;
        if (s.StopReq == 1) return RunEnd::Ended;
        const int loadedWindows = sim.win.doEvents();
        if (loadedWindows == 0 || !sim.win.mainWindowLoaded()) return RunEnd::Unloaded;
        selected = ReadWindowSelections(sim);
        resumedAt = s.Tn;
    }
}

// Keeps the count of active calls right however a call leaves.
class RunLevel {
public:
    explicit RunLevel(Sim& sim) : sim_(sim) { ++sim_.runDepth; }
    ~RunLevel() { --sim_.runDepth; }
    RunLevel(const RunLevel&) = delete;
    RunLevel& operator=(const RunLevel&) = delete;

private:
    Sim& sim_;
};

}  // namespace

void RunSolver(Sim& sim) {
    // Start, Continue and the NC0 button pressed inside the pump nest a new call on the same record.
    // Past the depth bound the press has still done its own part (a new initial state, the flags)
    // and the innermost running call carries it on, so the stack cannot grow without bound.
    if (sim.runDepth >= kMaxRunDepth) return;
    RunLevel level(sim);

    Handler armed = Handler::Solving;
    RunEnd end = RunEnd::Ended;
    try {
        end = RunPasses(sim, armed);
    } catch (const RunTimeError&) {
        if (armed == Handler::Solving) {
            sim.win.msgBox(kSolvingErrorMessage.text(), kTitle);
        } else {
            sim.s.ErrMsg = kIncompatibleParametersText.data();
            sim.win.msgBox(sim.s.ErrMsg, kTitle);
        }
    }
    if (end == RunEnd::TimeStandsStill) sim.win.msgBox(kTimeStandsStillText.text(), kTitle);
    // a closed main window is left alone, the time read-out included
    if (end == RunEnd::Unloaded || !sim.win.mainWindowLoaded()) return;
    ShowReal(sim.win, kTimeReadout.box, sim.s.T);
}

void Stop(Sim& sim) {
    sim.s.NC = sim.s.NC0;
    sim.s.StopReq = 1;
}

void Continue(Sim& sim) {
    sim.s.StopReq = 0;
    RunSolver(sim);
}

void StepNC0(Sim& sim) {
    sim.s.NC = 0;
    sim.s.StopReq = 1;
    RunSolver(sim);
}

}  // namespace VENDRIMAR_NS
