#include "lesson/Comparison.h"
#include "core/Language.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>
#include <system_error>
#include <thread>

#include "control/EvalDerivatives.h"
#include "control/GuideForceNow.h"
#include "control/Load.h"
#include "control/RK4Stages.h"
#include "control/Start.h"
#include "core/Math.h"
#include "core/RunTimeError.h"
#include "lesson/DataTable.h"
#include "lesson/HeadlessSurface.h"
#include "lesson/HeadlessWindow.h"
#include "models/FirstKind.h"
#include "models/GuideForce.h"
#include "models/Kinematics.h"
#include "models/Loads.h"
#include "models/Models.h"

namespace vendrimar::lesson {
namespace {

constexpr Phrase kNotStarted{"расчёт не начат", "the run was not started"};
constexpr Phrase kExactFailed{"точное движение не рассчитано: ошибка решения уравнений",
                              "the exact motion was not computed: the equations could not be solved"};

constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
constexpr int kFirstDivisor = 2, kLastDivisor = 64;

// The work of the moment and the gas force, summed with the step's stages and weights: the power of
// the loads at each stage's point, as the step sums its increments. The rigid models of one
// coordinate fold the gas force into their Ms (its generalised force); the others apply it to the
// piston, whose velocity is slot 10.
class LoadWork final : public StageObserver {
public:
    explicit LoadWork(bool gasInMoment) : gasInMoment_(gasInMoment) {}
    void evaluated(const SimState& s, int stage) override {
        double power = -s.Ms * s.Y(6);
        if (!gasInMoment_) power -= s.Fg * s.Y(10);
        increment_[stage - 1] = s.h * power;
        if (stage == 4) work_ = WeightedIncrement(increment_[0], increment_[1], increment_[2], increment_[3]) + work_;
    }
    double work() const { return work_; }

private:
    bool gasInMoment_;
    std::array<double, 4> increment_{};
    double work_ = 0;
};

double Residual(double E, double E0, double work) { return (E - E0 - work) * 100 / E0; }

// The read-outs' quantities as their boxes would show them; NaN where a form cannot be formed.
void RecordReadouts(const SimState& s, QuantitySeries& q) {
    for (std::size_t i = 0; i < kGuideIndex; ++i) {
        const Readout& r = kReadouts[static_cast<std::size_t>(kComparedQuantities[i].readout)];
        double v = kNone;
        try {
            v = ReadoutValue(s, r.formed, r.field);
        } catch (const RunTimeError&) {
        }
        q[i].push_back(v);
    }
}

// The share of the work each run has done, and the cancel that any of them may be told.
class Progress {
public:
    Progress(const CompareControl& control, std::vector<double> weights) : control_(control), weights_(weights) {
        double total = 0;
        for (double w : weights_) total += w;
        for (double& w : weights_) w /= total;
        for (auto& d : done_) d.store(0);
    }
    // false once the comparison is cancelled
    bool report(std::size_t task, double fraction) {
        if (cancelled_.load()) return false;
        done_[task].store(std::clamp(fraction, 0.0, 1.0));
        if (!control_.onProgress) return true;
        double sum = 0;
        for (std::size_t i = 0; i < weights_.size(); ++i) sum += weights_[i] * done_[i].load();
        if (!control_.onProgress(sum)) cancelled_.store(true);
        return !cancelled_.load();
    }
    bool cancelled() const { return cancelled_.load(); }

private:
    const CompareControl& control_;
    std::vector<double> weights_;
    std::array<std::atomic<double>, 8> done_;
    std::atomic<bool> cancelled_{false};
};

}  // namespace

MethodRun RunMethod(LessonSetUp setUp, Method method, double seconds, const std::function<bool(double)>& going,
                    bool untilFirstUpdate) {
    setUp.method = method;
    HeadlessWindow window;
    window.fourMethods = true;
    window.apply(setUp);
    HeadlessSurface mechanismView(kMechanismViewWidth, kMechanismViewHeight);
    HeadlessSurface oscillogram(kOscillogramWidth, kOscillogramHeight);
    Sim sim(window, mechanismView, oscillogram);
    Load(sim);
    const Selections sel = ReadSelections(window);
    const bool rigid = CrankCarriesTheModel(sel);
    LoadWork work(rigid);
    sim.stages = &work;

    MethodRun run;
    MethodResult& r = run.result;
    r.method = method;
    const ForcesFormed formed = MethodRow(method).forces;
    const bool forces = formed != ForcesFormed::None;
    double force = 0, gap = 0;
    window.onPump = [&] {
        const SimState& s = sim.s;
        if (!run.started) {
            run.first = s;
            run.started = true;
            if (untilFirstUpdate) return false;
        }
        run.times.push_back(s.Tn);
        r.fi1.push_back(s.Y(1));
        r.w1.push_back(s.Y(6));
        RecordReadouts(s, r.series);
        r.series[kGuideIndex].push_back(GuideForceNow(s, sel));
        r.series[kResidualIndex].push_back(Residual(s.E, s.E0, work.work()));
        if (forces) force = std::max({force, math::hypot(s.F21X, s.F21Y), math::hypot(s.F23X, s.F23Y)});
        if (formed == ForcesFormed::Springs) gap = std::max(gap, ConstraintViolation(s));
        if (formed == ForcesFormed::Multipliers) gap = s.PhiMax;
        return going(s.T / seconds) && s.T < seconds;
    };
    const auto begun = std::chrono::steady_clock::now();
    Start(sim);
    const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - begun;
    if (!window.messages.empty()) {
        std::string text = window.messages.front();
        for (std::size_t p; (p = text.find("\r\n")) != std::string::npos;) text.replace(p, 2, " ");
        const std::size_t first = text.find_first_not_of(' ');
        r.message = first == std::string::npos ? text : text.substr(first);
        r.failureStep = sim.s.h > 0 ? std::llround(sim.s.Tn / sim.s.h) : 0;
    }
    const double steps = sim.s.h > 0 ? std::round(sim.s.Tn / sim.s.h) : 0;
    r.microsecondsPerStep = steps > 0 ? took.count() / steps : 0;
    if (forces) r.jointForce = force;
    if (forces) r.violation = gap;
    return run;
}

namespace {

// The range of a series, its NaNs aside; 0 … 0 for none.
void Range(const std::vector<double>& v, double& low, double& high) {
    low = std::numeric_limits<double>::infinity();
    high = -low;
    for (double x : v)
        if (x == x) low = std::min(low, x), high = std::max(high, x);
    if (low > high) low = high = 0;
}

// The times of the updates a run of the record's step and NC0 reaches until S: the run loop's sums
// of h, every NC0 steps, up to the first update whose stage time T = Tn + h has reached S.
std::vector<double> UpdateTimes(const SimState& first, double seconds) {
    std::vector<double> times;
    const int every = first.NC0;
    if (!(first.h > 0) || every <= 0) return times;
    double tn = 0;
    for (;;) {
        for (int i = 0; i < every; ++i) tn = tn + first.h;
        times.push_back(tn);
        if (!(tn + first.h < seconds)) return times;
    }
}

}  // namespace

ExactRun ExactMotion(SimState r, MomentLaw law, int k, const std::vector<double>& times,
                     const std::function<bool(double)>& going) {
    ExactRun run;
    double power = 0;
    const auto accel = [&](double fi, double w, double t) {
        r.Y(1) = fi;
        r.Y(6) = w;
        r.T = t;
        HoldGasStroke(r, GasStrokeOfCrank(r, fi, w));  // the gas of this evaluation's crank pin
        DiffurVirtualDisplacements(r, law);
        power = -r.Ms * w;
        return r.F(6);
    };
    // the state and the work summed with their rounding carried along (Kahan), so that millions of
    // substeps add no rounding of their own
    double fi = r.fi10, w = r.w10, work = 0, tn = 0, fiCarry = 0, wCarry = 0, workCarry = 0;
    const auto add = [](double& sum, double& carry, double increment) {
        const double y = increment - carry;
        const double t = sum + y;
        carry = (t - sum) - y;
        sum = t;
    };
    const double last = times.empty() ? 1 : times.back();
    for (double sample : times) {
        while (tn < sample) {
            const double next = tn + r.h;
            const double hs = (next - tn) / k;
            for (int i = 0; i < k; ++i) {
                const double t = tn + i * hs;
                const double a1 = accel(fi, w, t), p1 = power;
                const double f2 = w + hs / 2 * a1, a2 = accel(fi + hs / 2 * w, f2, t + hs / 2), p2 = power;
                const double f3 = w + hs / 2 * a2, a3 = accel(fi + hs / 2 * f2, f3, t + hs / 2), p3 = power;
                const double f4 = w + hs * a3, a4 = accel(fi + hs * f3, f4, t + hs), p4 = power;
                add(fi, fiCarry, hs / 6 * (w + 2 * f2 + 2 * f3 + f4));
                add(w, wCarry, hs / 6 * (a1 + 2 * a2 + 2 * a3 + a4));
                add(work, workCarry, hs / 6 * (p1 + 2 * p2 + 2 * p3 + p4));
            }
            tn = next;
        }
        run.fi1.push_back(fi);
        run.w1.push_back(w);
        run.work.push_back(work);
        if (run.fi1.size() % 64 == 0 && !going(sample / last)) return run;
    }
    run.complete = true;
    return run;
}

namespace {

// The exact motion's quantities at the times: the rigid kinematics, its energy, the joint forces of
// its acceleration; the friction parts are 0 and the resultant moments are not formed.
QuantitySeries ExactQuantities(const SimState& first, MomentLaw law, const std::vector<double>& times,
                               const ExactRun& run) {
    QuantitySeries q;
    for (std::size_t i = 0; i < run.fi1.size(); ++i) {
        SimState r = first;
        r.fi1 = r.Y(1) = run.fi1[i];
        r.w1 = r.Y(6) = run.w1[i];
        r.T = r.Tn = times[i];
        double guide = kNone;
        try {
            RigidKinematics(r);
            r.E = TotalEnergy(r);
            DiffurVirtualDisplacements(r, law);
            const JointForces f = RigidJointForces(r, r.fi1, r.w1, r.F(6), r.Fg);
            r.F21X = f.F21X, r.F21Y = f.F21Y, r.F23X = f.F23X, r.F23Y = f.F23Y;
            r.Fj21X = r.Fj21Y = r.Fj23X = r.Fj23Y = 0;
            r.MJ1 = r.MJ2 = kNone;
            guide = GuideNormalForce(r, f.F23Y);
        } catch (const RunTimeError&) {
            r.E = kNone;
        }
        RecordReadouts(r, q);
        q[kGuideIndex].push_back(guide);
        q[kResidualIndex].push_back(Residual(r.E, r.E0, run.work[i]));
    }
    return q;
}

void Deviations(MethodResult& m, const std::vector<double>& fi1, const std::vector<double>& w1) {
    m.deviationFi1 = m.deviationW1 = 0;
    for (std::size_t i = 0; i < m.fi1.size() && i < fi1.size(); ++i) {
        m.deviationFi1 = std::max(m.deviationFi1, std::abs(m.fi1[i] - fi1[i]));
        m.deviationW1 = std::max(m.deviationW1, std::abs(m.w1[i] - w1[i]));
    }
}

// Runs the tasks on up to `threads` threads, the calling one among them; each task writes its own
// slot. A thread that cannot be started leaves its share to the others.
void RunTasks(std::size_t count, unsigned threads, const std::function<void(std::size_t)>& task) {
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        for (std::size_t i; (i = next.fetch_add(1)) < count;) task(i);
    };
#ifdef __cpp_lib_jthread
    std::vector<std::jthread> helpers;
    for (unsigned t = 1; t < std::min<std::size_t>(threads, count); ++t) {
        try {
            helpers.emplace_back(work);
        } catch (const std::system_error&) {
            break;
        }
    }
#else
    (void)threads;  // the page's C++ library has no jthread, and the page one thread: all on this one
#endif
    work();
}

}  // namespace

std::string_view MethodName(Method m) { return modelName(ModelOf(m)); }

std::string BoardNumber(double v) {
    if (!std::isfinite(v)) return v != v ? "nan" : (v > 0 ? "inf" : "-inf");
    if (v == 0) return "0";
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.3G", v);
    std::string s = buf;
    std::replace(s.begin(), s.end(), '.', ',');
    return s;
}

std::string DeviationText(double v) { return v < kDeviationResolution ? "< " + BoardNumber(kDeviationResolution) : BoardNumber(v); }

std::vector<double> DeviationSeries(const Comparison& c, std::size_t method, std::size_t quantity) {
    const std::vector<double>& own = c.methods[method].series[quantity];
    const std::vector<double>& exact = c.exact[quantity];
    std::vector<double> d(std::min(own.size(), exact.size()));
    for (std::size_t i = 0; i < d.size(); ++i) d[i] = own[i] - exact[i];
    return d;
}

CompareOutcome CompareMethods(const LessonSetUp& setUp, double seconds, const CompareControl& control) {
    CompareOutcome outcome;
    // the initial state as the runs begin it: the record at the first update of the exact model's run
    const MethodRun probe = RunMethod(setUp, Method::VirtualDisplacements, seconds, [](double) { return true; }, true);
    if (!probe.started) {
        outcome.failure = probe.result.message.empty() ? std::string(kNotStarted) : probe.result.message;
        return outcome;
    }
    const SimState& first = probe.first;
    const MomentLaw law = setUp.moment == Moment::Sine ? MomentLaw::Sinusoidal : MomentLaw::Constant;
    std::vector<double> times = UpdateTimes(first, seconds);

    // the four methods and the exact motion at h/(k/2) and h/k, each its own task; the weights are
    // their times per step, roughly
    Progress progress(control, {1, 1, 1, 4, 1, 2});
    const auto going = [&](std::size_t task) { return [&progress, task](double f) { return progress.report(task, f); }; };
    std::array<MethodRun, kComparedMethodCount> runs;
    std::array<ExactRun, 2> exact;
    RunTasks(kComparedMethodCount + exact.size(), control.threads, [&](std::size_t task) {
        if (task < kComparedMethodCount) {
            runs[task] = RunMethod(setUp, kComparedMethods[task], seconds, going(task));
            return;
        }
        const std::size_t rung = task - kComparedMethodCount;
        try {
            exact[rung] = ExactMotion(first, law, kFirstDivisor << rung >> 1, times, going(task));
        } catch (const RunTimeError&) {
            exact[rung] = {};
            exact[rung].complete = true;
        }
    });
    if (progress.cancelled()) {
        outcome.cancelled = true;
        return outcome;
    }

    Comparison c;
    c.step = first.h;
    c.L1 = first.L1;
    c.L2 = first.L2;
    for (std::size_t i = 0; i < kComparedMethodCount; ++i) {
        c.methods[i] = std::move(runs[i].result);
        if (runs[i].times.size() > c.times.size()) c.times = runs[i].times;
    }
    // the times were foreseen; should a run have taken others, the exact motion follows the runs
    const bool foreseen = c.times.size() <= times.size() && std::equal(c.times.begin(), c.times.end(), times.begin());
    const auto sized = [&](ExactRun& e) {
        e.fi1.resize(c.times.size());
        e.w1.resize(c.times.size());
        e.work.resize(c.times.size());
    };
    try {
        if (!foreseen) {
            times = c.times;
            for (std::size_t rung = 0; rung < exact.size(); ++rung)
                exact[rung] = ExactMotion(first, law, kFirstDivisor << rung >> 1, times, going(4 + rung));
        }
        if (exact[0].fi1.size() < c.times.size() || exact[1].fi1.size() < c.times.size()) throw RunTimeError(ErrorKind::Arithmetic);
        sized(exact[0]);
        sized(exact[1]);
        // the finer rung stands once the table's digits agree with the coarser one's
        ExactRun coarse = std::move(exact[0]), fine = std::move(exact[1]);
        for (int k = kFirstDivisor;; k *= 2) {
            for (MethodResult& m : c.methods) Deviations(m, coarse.fi1, coarse.w1);
            std::vector<std::pair<double, double>> before;
            for (const MethodResult& m : c.methods) before.emplace_back(m.deviationFi1, m.deviationW1);
            for (MethodResult& m : c.methods) Deviations(m, fine.fi1, fine.w1);
            c.referenceDivisor = k;
            c.referenceSettled = true;
            for (std::size_t i = 0; i < c.methods.size(); ++i)
                c.referenceSettled = c.referenceSettled && DeviationText(before[i].first) == DeviationText(c.methods[i].deviationFi1) &&
                                     DeviationText(before[i].second) == DeviationText(c.methods[i].deviationW1);
            if (c.referenceSettled || k == kLastDivisor) break;
            coarse = std::move(fine);
            fine = ExactMotion(first, law, k * 2, times, going(5));
            if (!fine.complete) {
                outcome.cancelled = true;
                return outcome;
            }
        }
        c.exactFi1 = fine.fi1;
        c.exactW1 = fine.w1;
        c.exact = ExactQuantities(first, law, c.times, fine);
    } catch (const RunTimeError&) {
        outcome.failure = kExactFailed.text();
        return outcome;
    }
    for (MethodResult& m : c.methods) {
        Range(m.series[kEnergyErrorIndex], m.dEMin, m.dEMax);
        Range(m.series[kResidualIndex], m.residualMin, m.residualMax);
        Range(m.series[kGuideIndex], m.guideMin, m.guideMax);
    }
    outcome.comparison = std::move(c);
    return outcome;
}

}  // namespace vendrimar::lesson
