#pragma once
// `vendrimar --compare FILE --seconds S [--output OUT.csv]`: the comparison of the four methods
// (Comparison.h) as a table on standard output.
//
// The table: for each method the range of dE%, the largest work-energy residual |E − E0 − W|/E0, the
// largest deviations of fi1 and w1 from the exact motion, the range of the guide's normal force, the
// largest joint force (elastic and first kind), the constraint violation (the first kind's largest
// |Φ|; the elastic model's largest joint gap), the time per step. A deviation below 1e-9 rad (rad/s)
// is printed as such. The CSV file holds the same table and the four fi1(T) series beside the exact
// one; the series of any other quantity, with each method's deviation, is WriteSeriesCsv's.

#include <iosfwd>
#include <optional>
#include <string>

#include "lesson/Comparison.h"
#include "lesson/RunBound.h"

namespace vendrimar::lesson {

struct CompareRequest {
    std::string setUpFile;
    double seconds = 0;
    std::optional<std::string> output;  // the CSV; none: the table alone, on standard output
};

// The table's cells, a row per method, the header first.
std::vector<std::vector<std::string>> ComparisonCells(const Comparison& c);

void WriteComparisonTable(std::ostream& out, const Comparison& c);
void WriteComparisonCsv(std::ostream& out, const Comparison& c);
// The quantity's series: T, each method's and the exact motion's, then each method's deviation.
void WriteSeriesCsv(std::ostream& out, const Comparison& c, std::size_t quantity);

// Why the set-up cannot be compared until S, before anything runs (a step that is no positive
// number, a time that is not, the run bound of lesson/RunBound.h); nothing when it can.
std::optional<std::string> CompareRefusal(const LessonSetUp& setUp, double seconds,
                                          const TimeNaming& naming = kModelTime);

// Exit statuses as --batch's: 0, 1 (a run or the writing failed), 2 (the command line or the file).
int RunCompare(const CompareRequest& request, std::ostream& out, std::ostream& err);

}  // namespace vendrimar::lesson
