#pragma once
// `vendrimar --convergence FILE --seconds S [--steps LIST | --halvings K] [--output OUT.csv]`: the
// error of each method at model time S against the step h. The steps are the list (blanks or ";"
// between them) or the file's h halved K times (h, h/2, ..., h/2^K; K = 5 when neither is given).
// At each step each method runs through Start and the run loop, as --compare runs it, to the step
// N = S/h (rounded up when S is no whole number of steps: the table gives the T reached), and its
// fi1 and w1 there are measured against the exact rigid motion at the same T, integrated at h/8
// (its error some 4000 times below the exact methods' own at that step). The slope of each method's
// error against h, fitted by least squares on log-log axes over the steps it ran, says its order: 4
// for the exact methods while the error stays above round-off; about 0 where the model itself
// departs from the rigid motion (the Lagrange series; the elastic joints, by their stiffness).
//
// The runs, five a step (the four methods and the exact motion), go to all cores (ParallelRuns.h).

#include <array>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "lesson/Comparison.h"
#include "lesson/DataTable.h"
#include "lesson/SetUp.h"

namespace vendrimar::lesson {

inline constexpr int kDefaultHalvings = 5;
inline constexpr int kExactDivisor = 8;  // the exact motion's step is h / this

struct ConvergenceRequest {
    std::string setUpFile;
    double seconds = 0;
    std::optional<std::string> steps;  // --steps LIST as typed
    int halvings = 0;                  // --halvings K; 0: not given
    std::optional<std::string> output;
    unsigned threads = 0;  // 0: every hardware thread
};

struct ConvergencePlan {
    LessonSetUp setUp;
    double seconds = 0;
    std::vector<double> steps;  // the boxes' values, largest first
};

// The plan, or the one message that says what is wrong (naming the key h), before anything runs.
std::variant<ConvergencePlan, std::string> PlanConvergence(const LessonSetUp& setUp, double seconds,
                                                           const std::optional<std::string>& steps, int halvings);

struct MethodError {
    std::optional<double> fi1, w1;  // |method - exact| at T; none when the run failed
    std::string message;
    long long failureStep = 0;
};

struct ConvergenceRow {
    double step = 0;
    double time = 0;        // the T reached, s
    std::string failure;    // the exact motion could not be computed
    std::array<MethodError, kComparedMethodCount> methods;  // in the order of kComparedMethods
};

struct Convergence {
    double seconds = 0;
    std::vector<ConvergenceRow> rows;
    // of |Δfi1| and |Δw1| against h; none with fewer than two points
    std::array<std::optional<double>, kComparedMethodCount> slopes, slopesW1;
    bool complete = true;  // every step's runs done
};

// `progress`, told the runs done of all after each, cancels the rest when it says false (the result
// then holds the steps done, and `complete` is false).
using ConvergenceProgress = std::function<bool(std::size_t done, std::size_t count)>;
Convergence RunConvergencePlan(const ConvergencePlan& plan, unsigned threads, const ConvergenceProgress& progress = {});

// A slope as the table writes it: two decimals, the current language's separator; "—" for none.
std::string SlopeText(const std::optional<double>& slope);

// The least-squares slope of log y against log x over the points with y > 0; none with fewer than two.
std::optional<double> LogLogSlope(const std::vector<double>& x, const std::vector<std::optional<double>>& y);

void WriteConvergenceTable(std::ostream& out, const Convergence& c);
void WriteConvergenceCsv(std::ostream& out, const Convergence& c, ByteOrderMark bom = ByteOrderMark::Written);

// Exit statuses as --batch's: 0; 1 (a run failed or the writing did); 2 (the command line or the file).
int RunConvergence(const ConvergenceRequest& request, std::ostream& out, std::ostream& err);

}  // namespace vendrimar::lesson
