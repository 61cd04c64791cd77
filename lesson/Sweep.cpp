/*
 * Runs the compared methods for a series of values of one parameter, or of a length ratio, and
 * reports the results as a table, a CSV or both. RunSweep checks the request and the set-up,
 * PlanSweep turns the range into a SweepPlan, and RunSweepPlan computes its points on several
 * threads and hands them to a callback that writes the rows. SweepSetUp checks nothing itself, so
 * a plan has to come from PlanSweep before it is run.
 */
#include "lesson/Sweep.h"
#include "core/Language.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <ostream>

#include "core/NumberFormat.h"
#include "core/Parameters.h"
#include "lesson/Batch.h"
#include "lesson/Compare.h"
#include "lesson/ExperimentBounds.h"
#include "lesson/ExperimentTexts.h"
#include "lesson/Files.h"
#include "lesson/ParallelRuns.h"
#include "lesson/TextTable.h"

namespace vendrimar::lesson {

// name is what a request asks for, caption heads a column, and of reads the number from a run, or
// nothing where there is none. The CSV's head and rows both loop over this array, so a new entry
// adds a column to both; WriteSweepCsvRow also tests the name "step".
const std::array<SweepResult, 8> kSweepResults{{
    {"fi1", texts::kLargestDeviationFi1, [](const MethodResult& m) -> std::optional<double> { return m.deviationFi1; }},
    {"w1", texts::kLargestDeviationW1, [](const MethodResult& m) -> std::optional<double> { return m.deviationW1; }},
    {"dE", texts::kLargestEnergyError,
     [](const MethodResult& m) -> std::optional<double> { return std::max(std::abs(m.dEMin), std::abs(m.dEMax)); }},
    {"residual", texts::kLargestResidual,
     [](const MethodResult& m) -> std::optional<double> {
         return std::max(std::abs(m.residualMin), std::abs(m.residualMax));
     }},
    {"force", texts::kLargestJointForce, [](const MethodResult& m) { return m.jointForce; }},
    {"guide-min", texts::kLeastGuideForce, [](const MethodResult& m) -> std::optional<double> { return m.guideMin; }},
    {"guide", texts::kLargestGuideForce,
     [](const MethodResult& m) -> std::optional<double> { return std::max(std::abs(m.guideMin), std::abs(m.guideMax)); }},
    {"step", texts::kFailureStep,
     [](const MethodResult& m) -> std::optional<double> {
         if (m.message.empty()) return std::nullopt;
         return static_cast<double>(m.failureStep);
     }},
}};

const SweepResult* FindSweepResult(std::string_view name) {
    for (const SweepResult& r : kSweepResults)
        if (r.name == name) return &r;
    return nullptr;
}

namespace {

constexpr std::size_t kMinColumn = 14;  // a column of the table on standard output, in characters

std::string quoted(std::string_view s) { return Quoted(s); }

std::string Real(double v) {
    char buf[kRealTextSize];
    return std::string(formatReal(v, buf));
}

// A number as the command line takes it: with a decimal comma or a decimal point.
std::optional<double> ReadNumber(const std::string& text) { return parseReal(text, ",."); }

// The whole text has to be a number: "12x", " 12", an empty text and one too large for int give
// nothing. A negative count passes here and is refused in PlanSweep.
std::optional<int> ReadCount(const std::string& text) {
    int n = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return n;
}

// kParameters.size() means not found. PlanSweep tests the user's key for it; elsewhere the result
// is used as a subscript at once, so the key must exist.
std::size_t IndexOf(std::string_view key) {
    for (std::size_t i = 0; i < kParameters.size(); ++i)
        if (kParameters[i].key == key) return i;
    return kParameters.size();
}

std::string KeyList() {
    std::string list;
    for (const Parameter& p : kParameters) list += std::string(p.key) + ", ";
    return list + std::string(texts::kRatioKey);
}

bool Failed(const MethodResult& m) { return !m.message.empty(); }

}  // namespace

// The order matters: a point that did not start has no message in its methods, so its failure is
// asked first. Then a failed run shows its step, and a run that ended shows the chosen result.
std::string SweepCell(const SweepPoint& p, const MethodResult& m, const SweepResult& shown) {
    if (!p.failure.empty()) return Fill(texts::kNotStarted, {p.failure});
    if (Failed(m)) return Fill(texts::kFailedAtStep, {std::to_string(m.failureStep)});
    const auto v = shown.of(m);
    return v ? BoardNumber(*v) : std::string(texts::kNone);
}

// Returns a plan that has passed the tests, or the message of the first one it fails. The key, the
// ends and the count are checked before values are made from them.
std::variant<SweepPlan, std::string> PlanSweep(const LessonSetUp& setUp, const std::string& key,
                                               const std::string& from, const std::string& to,
                                               const std::string& runs, double seconds) {
    const std::string named = quoted(key);
    const bool ratio = key == texts::kRatioKey;
    const std::size_t index = IndexOf(key);
    if (!ratio && index == kParameters.size()) return Fill(texts::kUnknownKey, {named, KeyList()});
    const auto a = ReadNumber(from), b = ReadNumber(to);
    if (!a) return Fill(texts::kNotANumber, {"--from", named, quoted(from)});
    if (!b) return Fill(texts::kNotANumber, {"--to", named, quoted(to)});
    const auto n = ReadCount(runs);
    // At least two runs, since the spacing below divides by *n - 1.
    if (!n || *n < 2 || *n > kMaxSweepRuns)
        return Fill(texts::kRunsNotACount, {named, std::to_string(kMaxSweepRuns), quoted(runs)});
    if (*a == *b) return Fill(texts::kEmptyRange, {named, Real(*a), Real(*b)});
    if (*a > *b) return Fill(texts::kReversedRange, {named, Real(*a), Real(*b)});
    const std::size_t l1 = IndexOf("L1");
    // A ratio sets L2 from L1, so L1 has to be a number by now; SweepSetUp has no way to report it
    // later.
    if (ratio && !parseReal(setUp.text[l1])) return Fill(texts::kRatioWithoutL1, {named, quoted(setUp.text[l1])});

    SweepPlan plan{setUp, key, {}, seconds};
    for (int i = 0; i < *n; ++i) {
        // The last value is *b itself, as the formula could miss it by a rounding. From 1 to 2 in
        // 5 runs gives 1, 1.25, 1.5, 1.75 and 2.
        const double v = i + 1 == *n ? *b : *a + (*b - *a) * i / (*n - 1);
        plan.values.push_back(Real(v));
    }
    // the steps each method takes over the whole sweep; a step that is no positive number is each
    // run's own message
    double steps = 0;
    const std::size_t hIndex = IndexOf("h");
    for (std::size_t i = 0; i < plan.values.size(); ++i) {
        // h is read for each value because it may be the swept parameter. 10 seconds at h = 0.03
        // add ceil(333.3) = 334 steps; five such runs make 1670.
        const auto h = parseReal(SweepSetUp(plan, i).text[hIndex]);
        if (h && *h > 0) steps += std::ceil(seconds / *h);
    }
    if (steps > kMaxExperimentSteps)
        return Fill(texts::kTooManySteps, {named, std::to_string(*n), Real(seconds), Real(steps)});
    // each run as the comparison's own check holds it: a step that is no positive number, the run bound
    for (std::size_t i = 0; i < plan.values.size(); ++i)
        if (const auto refusal = CompareRefusal(SweepSetUp(plan, i), seconds, kSecondsOption))
            return Fill(texts::kRunRefused, {named, plan.values[i], *refusal});
    return plan;
}

// Changes one box in a copy, so the threads can share the plan. PlanSweep already calls this while
// it is checking the values.
LessonSetUp SweepSetUp(const SweepPlan& plan, std::size_t i) {
    LessonSetUp s = plan.setUp;
    if (plan.key == texts::kRatioKey) {
        const double l1 = parseReal(s.text[IndexOf("L1")]).value_or(0);
        // A ratio of 0.5 with L1 at 0.8 sets L2 to 0.4. The dereference relies on the values being
        // numbers that Real wrote.
        s.text[IndexOf("L2")] = Real(*parseReal(plan.values[i]) * l1);
    } else {
        s.text[IndexOf(plan.key)] = plan.values[i];
    }
    return s;
}

SweepPoint RunSweepPoint(const SweepPlan& plan, std::size_t i, const std::function<bool()>& going, unsigned threads) {
    SweepPoint p;
    p.value = plan.values[i];
    // Named before the run, so a point that does not start still has an entry for each method.
    for (std::size_t j = 0; j < kComparedMethods.size(); ++j) p.methods[j].method = kComparedMethods[j];
    CompareControl control;
    control.threads = threads;
    if (going) control.onProgress = [&](double) { return going(); };
    CompareOutcome outcome = CompareMethods(SweepSetUp(plan, i), plan.seconds, control);
    p.cancelled = outcome.cancelled;
    if (!outcome.comparison) {
        p.failure = outcome.failure;
        return p;
    }
    p.methods = std::move(outcome.comparison->methods);
    // The curves are dropped because the reports read the single numbers alone; keeping them would
    // cost memory for the points that wait to be handed on.
    for (MethodResult& m : p.methods) {
        m.fi1 = {};
        m.w1 = {};
        m.series = {};
        m.microsecondsPerStep = 0;  // the clock's, not the run's: kept out of results that must repeat
    }
    return p;
}

bool RunSweepPlan(const SweepPlan& plan, unsigned threads, const std::function<bool(const SweepPoint&)>& take,
                  const std::function<bool()>& going) {
    // the runs go to the cores one each; the last ones, fewer than the threads, share the threads
    // that would otherwise wait (a comparison's numbers are the same whatever its threads)
    const std::size_t count = plan.values.size();
    // With 10 runs and 4 threads, runs 0 to 7 get one thread each (at 7, 4 / 3 is 1), run 8 gets 2
    // and run 9 gets 4. left is at least 1, as i is below count.
    const auto share = [&](std::size_t i) {
        const std::size_t left = count - i;
        return left < threads ? static_cast<unsigned>(threads / left) : 1u;
    };
    return RunInOrder<SweepPoint>(
        count, threads, [&](std::size_t i) { return RunSweepPoint(plan, i, going, share(i)); },
        [&](std::size_t, SweepPoint& p) { return !p.cancelled && take(p); });
}

// Column order is the swept value, then for each method its results and its message;
// WriteSweepCsvRow has to keep to the same order.
void WriteSweepCsvHead(std::ostream& out, const SweepPlan& plan, ByteOrderMark bom) {
    const char* const end = "\r\n";
    if (bom == ByteOrderMark::Written) out << "\xEF\xBB\xBF";  // for a file, as the data table's
    out << Fill(texts::kSweepCsvTitle, {plan.key, plan.values.front(), plan.values.back(),
                                        std::to_string(plan.values.size()), Real(plan.seconds)})
        << end;
    out << plan.key;
    for (Method m : kComparedMethods) {
        for (const SweepResult& r : kSweepResults) out << ';' << std::string(MethodName(m)) << ": " << r.caption;
        out << ';' << std::string(MethodName(m)) << ": " << texts::kMessage;
    }
    out << end;
}

void WriteSweepCsvRow(std::ostream& out, const SweepPoint& point) {
    out << point.value;
    for (const MethodResult& m : point.methods) {
        const std::string message = point.failure.empty() ? m.message : point.failure;
        for (const SweepResult& r : kSweepResults) {
            out << ';';
            // a run that failed has its step and nothing else: what it reached is no result
            const bool step = r.name == "step";
            // A good run leaves the step cell empty, and so does a point that did not start; the
            // separator is written all the same, so the columns stay in line.
            if (message.empty() || step)
                if (const auto v = r.of(m)) out << Real(*v);
        }
        out << ';' << message;
    }
    out << "\r\n";
}

// Gives kBatchBadInput for what is refused before a run starts, kBatchRunFailed for a run that
// failed, an interrupt or an output that was not written, and kBatchOk otherwise.
int RunSweep(const SweepRequest& request, std::ostream& out, std::ostream& err) {
    auto say = [&](const std::string& message) { err << kMessagePrefix << message << '\n' << std::flush; };
    const SweepResult* shown = FindSweepResult(request.result);
    if (!shown) {
        std::string names;
        for (const SweepResult& r : kSweepResults) names += (names.empty() ? "" : ", ") + std::string(r.name);
        say(Fill(texts::kUnknownResult, {quoted(request.result), names}));
        return kBatchBadInput;
    }
    const auto read = ReadSetUpForRun(request.setUpFile, err);
    if (!read) return kBatchBadInput;
    if (read->setUp.mode == Mode::Test) {
        say(Fill(texts::kTestMode, {"--sweep", quoted(request.setUpFile)}));
        return kBatchBadInput;
    }
    const bool toStandardOutput = request.output && *request.output == "-";
    if (request.output && !toStandardOutput && read->identity && IdentityOf(*request.output) == read->identity) {
        say(Fill(texts::kOutputIsSetUp, {quoted(*request.output)}));
        return kBatchBadInput;
    }
    auto planned = PlanSweep(read->setUp, request.key, request.from, request.to, request.runs, request.seconds);
    if (const auto* message = std::get_if<std::string>(&planned)) {
        say(*message);
        return kBatchBadInput;
    }
    const SweepPlan& plan = std::get<SweepPlan>(planned);
    const unsigned threads = request.threads > 0 ? request.threads : HardwareThreads();

    std::vector<std::string> header{plan.key};
    for (Method m : kComparedMethods) header.push_back(std::string(MethodName(m)));
    std::vector<std::size_t> widths;
    for (const std::string& h : header) widths.push_back(std::max(kMinColumn, TextWidth(h)));

    InterruptGuard interrupts;  // a signal stops the sweep at the next result; the file is not written
    bool anyFailed = false;
    // the table (when `table`) and the CSV (when `csv`), each row as its run is handed on
    const auto sweep = [&](std::ostream* table, std::ostream* csv) {
        if (table) {
            *table << Fill(texts::kSweepTitle, {plan.key, plan.values.front(), plan.values.back(),
                                                std::to_string(plan.values.size()), Real(plan.seconds), shown->caption})
                   << "\n\n";
            WriteTextRow(*table, header, widths);
            table->flush();
        }
        // The stream's address tells the two uses apart: on standard output the CSV has no
        // byte-order mark.
        if (csv) WriteSweepCsvHead(*csv, plan, csv == &out ? ByteOrderMark::Omitted : ByteOrderMark::Written);
        return RunSweepPlan(plan, threads, [&](const SweepPoint& p) {
            for (const MethodResult& m : p.methods) anyFailed = anyFailed || Failed(m) || !p.failure.empty();
            if (table) {
                std::vector<std::string> row{p.value};
                for (const MethodResult& m : p.methods) row.push_back(SweepCell(p, m, *shown));
                WriteTextRow(*table, row, widths);
                table->flush();
            }
            if (csv) WriteSweepCsvRow(*csv, p);
            // Asked after the row is out, so the finished run is kept; a CSV stream that fails, as
            // on a full disk, stops the sweep here too.
            return InterruptSignal() == 0 && (!csv || csv->good());
        }, [] { return InterruptSignal() == 0; });
    };

    bool finished = true;
    std::optional<std::string> failure;
    // The table and the CSV never share a stream: no output gives the table alone, "-" the CSV
    // alone, and a file name the CSV in the file with the table on standard output.
    if (!request.output) {
        finished = sweep(&out, nullptr);
    } else if (toStandardOutput) {
        finished = sweep(nullptr, &out);
    } else {
        const Producer csv = [&](std::ostream& o) {
            finished = sweep(&out, &o);
            if (!finished) o.setstate(std::ios::failbit);  // an interrupted sweep leaves the file as it was
        };
        failure = WriteOutputFile(*request.output, csv);
    }
    const int signal = InterruptSignal();
    ResetInterruptSignal();  // dealt with here: a later sweep in the same process runs
    // Asked before failure: an interrupted file sweep sets failbit, and would otherwise be
    // reported as a file that could not be written.
    if (signal) {
        const bool file = request.output && !toStandardOutput;
        say(Fill(texts::kInterrupted, {SignalName(signal)}) +
            (file ? Fill(texts::kFileLeftAlone, {quoted(*request.output)}) : std::string()));
        return kBatchRunFailed;
    }
    if (failure) {
        say(Fill(texts::kNotWritten, {quoted(*request.output), *failure}));
        return kBatchRunFailed;
    }
    // finished is false with no signal when a CSV on standard output fails.
    return anyFailed || !finished ? kBatchRunFailed : kBatchOk;
}

}  // namespace vendrimar::lesson
