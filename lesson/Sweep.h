#pragma once
// `vendrimar --sweep FILE --parameter KEY --from A --to B --runs N --seconds S [--result R]
// [--output OUT.csv]`: the set-up compared as --compare compares it (the four methods and the exact
// rigid motion, until model time S) N times, with the box KEY set to N values evenly from A to B
// (A and B included; in the box's unit). KEY is a key of the parameter table or "L2/L1" (L2 set to
// the ratio times the file's L1). Each run's results per method: the largest |dE%|, the largest
// deviations of fi1 and w1 from the exact motion, the largest work-energy residual, the largest
// joint force and guide force, the least guide force (below 0 a guide that only pushes would lose
// the piston), and for a run that ended on a message the step and the message; such
// a run is a result, and the sweep goes on.
//
// The runs go to all cores (ParallelRuns.h); the table of the chosen result is written to standard
// output row by row as the runs complete in order, and the CSV (every result) streams into the file
// the atomic writer replaces at the end. Nothing of a run's series is kept.

#include <array>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/Language.h"
#include "lesson/Comparison.h"
#include "lesson/DataTable.h"
#include "lesson/SetUp.h"

namespace vendrimar::lesson {

struct SweepRequest {
    std::string setUpFile;
    std::string key;
    std::string from, to;  // as typed: a decimal comma or point
    std::string runs;      // as typed
    double seconds = 0;
    std::string result = "fi1";  // the result the table on standard output shows (kSweepResults)
    std::optional<std::string> output;
    unsigned threads = 0;  // 0: every hardware thread
};

// One result a sweep tables: its name on the command line, its caption, and its value for a method
// that ran (none where the method has none, such as the joint force of a rigid model).
struct SweepResult {
    std::string_view name;
    Phrase caption;
    std::optional<double> (*of)(const MethodResult&);
};
extern const std::array<SweepResult, 8> kSweepResults;
const SweepResult* FindSweepResult(std::string_view name);

// A sweep checked and ready to run: the set-up each run starts from and the key's text of each run.
struct SweepPlan {
    LessonSetUp setUp;
    std::string key;
    std::vector<std::string> values;  // the key's value of each run, as its box shows it
    double seconds = 0;
};

// The plan, or the one message that says what is wrong (naming the key), before anything runs.
std::variant<SweepPlan, std::string> PlanSweep(const LessonSetUp& setUp, const std::string& key,
                                               const std::string& from, const std::string& to,
                                               const std::string& runs, double seconds);

// The set-up of run i.
LessonSetUp SweepSetUp(const SweepPlan& plan, std::size_t i);

struct SweepPoint {
    std::string value;
    std::string failure;  // the set-up could not be compared (its Start failed): the reason
    bool cancelled = false;
    std::array<MethodResult, kComparedMethodCount> methods;  // without their series and timings
};
// `going`, asked often during the runs, cancels them when it says false; `threads` are the
// comparison's own.
SweepPoint RunSweepPoint(const SweepPlan& plan, std::size_t i, const std::function<bool()>& going = {},
                         unsigned threads = 1);

// The cell of a table of one result: the figure, "—", the step a failed run stopped at, or why the
// point was not started.
std::string SweepCell(const SweepPoint& p, const MethodResult& m, const SweepResult& shown);

// Runs the plan on up to `threads` threads, handing each point on in order; false once `take` says
// stop or `going` cancels (a cancelled point is not handed on).
bool RunSweepPlan(const SweepPlan& plan, unsigned threads, const std::function<bool(const SweepPoint&)>& take,
                  const std::function<bool()>& going = {});

// The CSV: a comment line of the sweep, the header, then a row per point (WriteSweepCsvRow).
void WriteSweepCsvHead(std::ostream& out, const SweepPlan& plan, ByteOrderMark bom = ByteOrderMark::Written);
void WriteSweepCsvRow(std::ostream& out, const SweepPoint& point);

// Exit statuses as --batch's: 0; 1 (a run failed or the writing did); 2 (the command line or the file).
int RunSweep(const SweepRequest& request, std::ostream& out, std::ostream& err);

}  // namespace vendrimar::lesson
