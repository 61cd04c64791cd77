#include "validation/ModelRun.h"

#include <cmath>
#include <cstdio>

#include "control/RunSolver.h"
#include "control/Start.h"
#include "core/Math.h"
#include "core/NumberFormat.h"

namespace vendrimar::validation {

std::vector<Probe> RunAndProbe(testing::Harness& t, int pumps) {
    std::vector<Probe> probes;
    probes.reserve(pumps);
    t.win.onPump = [&t, &probes, pumps](int pump) {
        const SimState& s = t.s;
        // the joint quantities are those of the step's last stage, h after its start
        // the energy error as the read-out shows it, in per cent of the E0 shown at Start
        const double shownError = parseReal(t.win.texts[TextBox::Text40]).value_or(NAN);
        probes.push_back({s.Tn, s.Y(1), s.Y(6), shownError,
                          math::hypot(s.XA2 - s.X1, s.YA2 - s.Y1), math::hypot(s.XB2 - s.X3, s.YB2 - s.Y3),
                          math::hypot(s.F21X - s.Fj21X, s.F21Y - s.Fj21Y),
                          math::hypot(s.F23X - s.Fj23X, s.F23Y - s.Fj23Y)});
        if (pump == pumps) Stop(t.sim);
    };
    Start(t.sim);
    return probes;
}

Mechanism MechanismOf(testing::Harness& t) {
    const SimState& s = t.s;
    Mechanism m;
    m.m1 = s.m1, m.m2 = s.m2, m.m3 = s.m3;
    m.L1 = s.L1, m.L2 = s.L2;
    m.J4 = s.J4;
    m.M0 = s.M0;
    m.sinusoidal = t.win.optionValue(OptionButton::Option4);
    m.w0 = s.w0;
    m.momentDelay = s.h;
    m.Fr = s.Fr;
    m.g = s.g;
    return m;
}

std::vector<double> TimesOf(const std::vector<Probe>& probes) {
    std::vector<double> times;
    times.reserve(probes.size());
    for (const Probe& p : probes) times.push_back(p.t);
    return times;
}

}  // namespace vendrimar::validation

namespace vendrimar::validation {

std::string Figure(double value) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.4g", value);
    return buf;
}

}  // namespace vendrimar::validation
