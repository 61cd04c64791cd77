#pragma once
// `vendrimar --compare FILE --seconds S [--output OUT.csv]`: the set-up run once with each of the
// four methods (the elastic model at the file's stiffness and friction), from the same initial
// state, through the same Start and run loop as the window's, until model time S; each measured
// against the exact rigid motion at the updates.
//
// The exact rigid motion is the virtual-displacements model (whose reduced inertia is exact)
// integrated by the textbook Runge-Kutta step (stage times t, t + h/2, t + h) with the gas law of
// the current crank pin, its state summed with compensation, at the step h/k: k starts at 2 and
// doubles until halving the step changes no digit of the table (the deviations of h/k as printed
// against those of h/(k/2)), at most to 64. A deviation below 1e-9 rad (rad/s) is printed as such:
// the exact motion's own rounding would decide its digits.
//
// The table (on standard output): for each method the range of dE%, the largest deviations of fi1
// and w1 from the exact motion, the largest joint force (elastic and first kind), the constraint
// violation (the first kind's largest |Φ|; the elastic model's largest joint gap), the time per step.
// The CSV file holds the same table and the four fi1(T) series beside the exact one.

#include <array>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "lesson/SetUp.h"

namespace vendrimar::lesson {

struct CompareRequest {
    std::string setUpFile;
    double seconds = 0;
    std::optional<std::string> output;  // the CSV; none: the table alone, on standard output
};

struct MethodResult {
    Method method = Method::Elastic;
    std::string message;  // the run's message box, when it ended on one
    std::vector<double> fi1, w1;  // at the updates
    double dEMin = 0, dEMax = 0;  // per cent
    double deviationFi1 = 0, deviationW1 = 0;  // rad, rad/s
    std::optional<double> jointForce;  // N, the larger of |F21| and |F23|
    std::optional<double> violation;   // m
    double microsecondsPerStep = 0;
};

struct Comparison {
    std::vector<double> times;      // the updates' Tn, s
    std::vector<double> exactFi1, exactW1;
    double step = 0;          // h of the set-up
    int referenceDivisor = 0;  // the exact motion's step is h / this
    bool referenceSettled = false;  // halving its step changed nothing the table shows
    std::array<MethodResult, 4> methods;
};

// The runs and the exact motion; the reason when the set-up cannot be compared (its Start fails).
struct CompareOutcome {
    std::optional<Comparison> comparison;
    std::string failure;
};
CompareOutcome CompareMethods(const LessonSetUp& setUp, double seconds);

void WriteComparisonTable(std::ostream& out, const Comparison& c);
void WriteComparisonCsv(std::ostream& out, const Comparison& c);

// Exit statuses as --batch's: 0, 1 (a run or the writing failed), 2 (the command line or the file).
int RunCompare(const CompareRequest& request, std::ostream& out, std::ostream& err);

}  // namespace vendrimar::lesson
