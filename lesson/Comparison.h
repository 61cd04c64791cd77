#pragma once
// The comparison of the four methods: the set-up run once with each method (the elastic model at the
// set-up's stiffness and friction), from the same initial state, through the same Start and run loop
// as the window's, until model time S; each recorded at every screen update and measured against the
// exact rigid motion at the same times.
//
// The exact rigid motion is the virtual-displacements model (whose reduced inertia is exact)
// integrated by the textbook Runge-Kutta step (stage times t, t + h/2, t + h) with the gas law of
// the current crank pin, its state summed with compensation, at the step h/k: k starts at 2 and
// doubles until halving the step changes no digit of the table (the deviations of h/k as printed
// against those of h/(k/2)), at most to 64.
//
// Every run records the quantities of ComparedQuantities.h. The work W of the moment and the gas
// force is integrated with the step's own four stages and weights, so the residual E − E0 − W is
// what the model's energy does beyond the work of its loads: the integrator's error for the exact
// models, the series' error for the Lagrange one, and for the elastic one also its dampers' loss.
//
// The runs are independent: with more than one thread they go to other threads (std::jthread), each
// into its own slot, so that the numbers are the same whatever the number of threads.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/SimState.h"
#include "lesson/ComparedQuantities.h"
#include "lesson/SetUp.h"
#include "models/Models.h"

namespace vendrimar::lesson {

// Every method, in the order of the method table.
inline constexpr std::array<Method, kMethodCount> kComparedMethods = [] {
    std::array<Method, kMethodCount> methods{};
    for (std::size_t i = 0; i < kMethodCount; ++i) methods[i] = kMethods[i].method;
    return methods;
}();
inline constexpr std::size_t kComparedMethodCount = kComparedMethods.size();

using QuantitySeries = std::array<std::vector<double>, kComparedCount>;

struct MethodResult {
    Method method = Method::Elastic;
    std::string message;  // the run's message box, when it ended on one
    long long failureStep = 0;  // the step it ended on that message at
    std::vector<double> fi1, w1;  // at the updates, rad and rad/s
    QuantitySeries series;        // at the updates, as ComparedQuantities.h forms them
    double dEMin = 0, dEMax = 0;  // per cent
    double residualMin = 0, residualMax = 0;  // (E − E0 − W)/E0, per cent
    double guideMin = 0, guideMax = 0;        // N, the guide's normal force
    double deviationFi1 = 0, deviationW1 = 0;  // rad, rad/s
    std::optional<double> jointForce;  // N, the larger of |F21| and |F23| (elastic and first kind)
    std::optional<double> violation;   // m
    double microsecondsPerStep = 0;
};

struct Comparison {
    std::vector<double> times;  // the updates' Tn, s
    std::vector<double> exactFi1, exactW1;
    QuantitySeries exact;       // the exact motion's quantities at the times; NaN where it has none
    double step = 0;            // h of the set-up
    double L1 = 0, L2 = 0;      // the crank's and the rod's lengths, m: the mechanisms' drawing
    int referenceDivisor = 0;   // the exact motion's step is h / this
    bool referenceSettled = false;  // halving its step changed nothing the table shows
    std::array<MethodResult, kComparedMethodCount> methods;
};

// A method's quantity less the exact motion's, at the times both have.
std::vector<double> DeviationSeries(const Comparison& c, std::size_t method, std::size_t quantity);

struct CompareControl {
    unsigned threads = 1;  // 0 or 1: every run on the calling thread, one after another
    // Called at every screen update of every run and often during the exact motion, with the share
    // of the whole work done (0 .. 1); false cancels the comparison. With more threads than one it is
    // called from the threads that compute, at the same time.
    std::function<bool(double done)> onProgress;
};

// The runs and the exact motion; the reason when the set-up cannot be compared (its Start fails),
// or that it was cancelled (nothing then).
struct CompareOutcome {
    std::optional<Comparison> comparison;
    std::string failure;
    bool cancelled = false;
};
CompareOutcome CompareMethods(const LessonSetUp& setUp, double seconds, const CompareControl& control = {});

// The pieces a comparison is made of, for the experiments built of them (a sweep, the convergence
// study).

// One method's run through Start and the run loop, recorded at every update until model time S (the
// first update whose stage time T = Tn + h has reached it) or until `going` says stop.
// `untilFirstUpdate` stops it at its first update, for the record alone.
struct MethodRun {
    MethodResult result;
    std::vector<double> times;
    SimState first;  // the record at the first update: parameters, loads and the initial state
    bool started = false;
};
MethodRun RunMethod(LessonSetUp setUp, Method method, double seconds, const std::function<bool(double)>& going,
                    bool untilFirstUpdate = false);

// The exact rigid motion from the record `first` at the given times (each a sum of steps h from 0,
// as the run loop's Tn): the virtual-displacements model by the textbook Runge-Kutta step h/k, the
// gas law of the crank pin of each evaluation; the work of its loads summed with the same stages and
// weights. Raises the run-time error of a statement that fails.
struct ExactRun {
    std::vector<double> fi1, w1, work;
    bool complete = false;  // not cancelled
};
ExactRun ExactMotion(SimState first, MomentLaw law, int k, const std::vector<double>& times,
                     const std::function<bool(double)>& going);

// The method's name as the data table writes it.
std::string_view MethodName(Method m);

// A figure for the board: three significant digits, decimal comma.
std::string BoardNumber(double v);
// Below this a deviation (rad, rad/s) is shown as "< 1E-09": some thousand rounding steps of a crank
// angle of a few turns, under which the exact motion's own rounding would decide the digits.
inline constexpr double kDeviationResolution = 1e-9;
std::string DeviationText(double v);

}  // namespace vendrimar::lesson
