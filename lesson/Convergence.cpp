/*
 * Measures how each method's error at model time S falls as the step h shrinks. PlanConvergence
 * turns the request into a list of steps or a refusal; RunConvergencePlan then runs the four
 * methods and the exact motion at each step, subtracts the end states and fits a slope to the
 * errors in logarithms. All five runs of a step must end at the same Tn, which StepsTo,
 * UpdateEvery and RunPiece arrange between them. The result goes out as a text table or as CSV,
 * and RunConvergence ties this together for the command line and returns the exit status.
 */
#include "lesson/Convergence.h"
#include "core/Language.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <ostream>
#include <sstream>

#include "core/NumberFormat.h"
#include "core/Parameters.h"
#include "core/RunTimeError.h"
#include "control/RunSolver.h"
#include "lesson/Batch.h"
#include "lesson/ExperimentBounds.h"
#include "lesson/ExperimentTexts.h"
#include "lesson/Files.h"
#include "lesson/ParallelRuns.h"
#include "lesson/TextTable.h"

namespace vendrimar::lesson {
namespace {

constexpr std::size_t kRunsPerStep = kComparedMethods.size() + 1;  // the methods, then the exact motion
constexpr long long kMostStepsBetweenUpdates = 32767;              // NC0 is a 16-bit box

std::string quoted(std::string_view s) { return Quoted(s); }

std::string Real(double v) {
    char buf[kRealTextSize];
    return std::string(formatReal(v, buf));
}

// An unknown key gives kParameters.size(). The callers index the set-up's texts with the result
// directly, so the key must be one that kParameters holds.
std::size_t IndexOf(std::string_view key) {
    for (std::size_t i = 0; i < kParameters.size(); ++i)
        if (kParameters[i].key == key) return i;
    return kParameters.size();
}

const std::string kStepKey = quoted("h");

// The steps to model time S: S/h when it is a whole number to rounding, else the next whole number.
long long StepsTo(double seconds, double h) {
    // The tolerance is relative to n. Without it a quotient a rounding unit above 2000 would be
    // taken up to 2001, one step past S; a true fraction such as 1/0.3 goes up to 4.
    const double n = seconds / h, whole = std::round(n);
    if (std::abs(n - whole) <= 1e-9 * n) return std::max(1LL, static_cast<long long>(whole));
    return static_cast<long long>(std::ceil(n));
}

// The largest NC0 whose updates fall on step n, so that the run's last update is that step.
long long UpdateEvery(long long n) {
    // Counts down from n, or from the box's limit, to the first divisor: 2000 gives 2000, so only
    // the end is recorded after the start, and 40000 gives 20000. A prime n above the limit comes
    // down to 1, an update at every step.
    for (long long d = std::min(n, kMostStepsBetweenUpdates); d > 1; --d)
        if (n % d == 0) return d;
    return 1;
}

// The set-up of one step: its h, updates that meet step N, no angle limit (the study runs to S).
LessonSetUp StepSetUp(const ConvergencePlan& plan, double h, long long updateEvery) {
    LessonSetUp s = plan.setUp;
    s.text[IndexOf("h")] = Real(h);
    s.text[IndexOf("NC0")] = std::to_string(updateEvery);
    s.limit270 = false;
    return s;
}

// One run's end: a method's state at step N, or the exact motion's there.
struct Piece {
    double fi1 = 0, w1 = 0, time = 0;
    std::string message;
    long long failureStep = 0;
};

// Depends on nothing but the plan and the two indices, so pieces can be computed on different
// threads. A failure is told by `message` alone: the state then stays at zero and must not be read
// as a result.
Piece RunPiece(const ConvergencePlan& plan, std::size_t step, std::size_t job) {
    const double h = plan.steps[step];
    const long long n = StepsTo(plan.seconds, h);
    // A piece is never interrupted from inside; cancelling takes effect between pieces, in
    // RunConvergencePlan.
    const auto always = [](double) { return true; };
    Piece piece;
    if (job < kComparedMethods.size()) {
        // the run ends at the first update whose T (a step ahead of the state) passes N·h + h/2
        const double end = (static_cast<double>(n) + 0.5) * h;
        // With h = 0.5 and N = 4, `end` is 2.25: at the state of 1.5 s the stage time is 2.0 and
        // the run goes on, at 2.0 s it is 2.5 and the run stops. The half step keeps the rounding
        // of the summed time from ending the run a step early or late.
        const MethodRun run = RunMethod(StepSetUp(plan, h, UpdateEvery(n)), kComparedMethods[job], end, always);
        piece.message = run.result.message;
        piece.failureStep = run.result.failureStep;
        if (piece.message.empty() && !run.times.empty()) {
            piece.fi1 = run.result.fi1.back();
            piece.w1 = run.result.w1.back();
            piece.time = run.times.back();
        }
        return piece;
    }
    // the exact motion from the record as one step of the virtual-displacements run finds it, to
    // the same Tn (the run loop's sum of N steps)
    const MethodRun start = RunMethod(StepSetUp(plan, h, 1), Method::VirtualDisplacements, 0, always, true);
    if (!start.started) {
        piece.message = Fill(texts::kExactFailed, {start.result.message});
        return piece;
    }
    double tn = 0;
    // Added up step by step on purpose: n * h can differ from the loop's sum in the last digits,
    // and the two motions would then be compared at slightly different times.
    for (long long i = 0; i < n; ++i) tn = tn + start.first.h;
    const MomentLaw law = plan.setUp.moment == Moment::Sine ? MomentLaw::Sinusoidal : MomentLaw::Constant;
    try {
        // Only one time is asked for, so the last element of each series is the state at step N.
        const ExactRun exact = ExactMotion(start.first, law, kExactDivisor, {tn}, always);
        piece.fi1 = exact.fi1.back();
        piece.w1 = exact.w1.back();
        piece.time = tn;
    } catch (const RunTimeError&) {
        piece.message = Fill(texts::kExactFailed, {kSolvingErrorMessage});
    }
    return piece;
}

// A parsed list of steps, largest first, each once; nothing when a part is no positive number.
std::optional<std::vector<double>> ReadSteps(const std::string& list) {
    std::vector<double> steps;
    std::string part;
    std::string text = list;
    // Steps may be parted by semicolons or blanks. A comma does not part them; it stays within the
    // word given to parseReal.
    std::replace(text.begin(), text.end(), ';', ' ');
    std::istringstream words(text);
    while (words >> part) {
        const auto h = parseReal(part, ",.");
        if (!h || !(*h > 0)) return std::nullopt;
        // Going through the text also makes steps equal that differ only beyond the written
        // digits, so that they are dropped below as duplicates.
        steps.push_back(*parseReal(Real(*h)));  // the value the box will hold
    }
    // The sort has to come first, because std::unique removes only neighbouring equals.
    std::sort(steps.begin(), steps.end(), std::greater<>());
    steps.erase(std::unique(steps.begin(), steps.end()), steps.end());
    return steps;
}

}  // namespace

std::string SlopeText(const std::optional<double>& s) {
    if (!s) return std::string(texts::kNone);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", *s);
    // -0.004 prints as "-0.00" and becomes "0.00". The test relies on the point, so it stands
    // before the decimal sign is replaced.
    std::string text = std::string_view(buf) == "-0.00" ? "0.00" : buf;  // no sign on a slope that rounds to 0
    std::replace(text.begin(), text.end(), '.', currentDecimal().front());
    return text;
}

namespace {

// The natural logarithm from IEEE arithmetic alone (frexp is exact), so that a fitted slope has the
// same digits in every build: ln x = e·ln 2 + 2·atanh(z), z = (m − 1)/(m + 1), x = m·2^e with m in
// [1/√2, √2), |z| < 0.172; the series' twentieth term is below 1e-31.
double NaturalLog(double x) {
    // Needs x > 0, which LogLogSlope checks before each call. For x = 8, frexp gives m = 0.5 and e
    // = 4; m is below 1/√2, so they become 1 and 3, z is 0 and the result is 3·ln 2 = 2.079.
    int e = 0;
    double m = std::frexp(x, &e);
    if (m < 0.7071067811865476) {
        m *= 2;
        --e;
    }
    const double z = (m - 1) / (m + 1), z2 = z * z;
    double term = z, sum = 0;
    for (int k = 1; k < 40; k += 2) {
        sum += term / k;
        term *= z2;
    }
    return e * 0.6931471805599453 + 2 * sum;
}

}  // namespace

std::variant<ConvergencePlan, std::string> PlanConvergence(const LessonSetUp& setUp, double seconds,
                                                           const std::optional<std::string>& steps, int halvings) {
    // A list of steps takes precedence, and `halvings` is then not looked at. Otherwise the steps
    // start from the set-up's own h.
    ConvergencePlan plan{setUp, seconds, {}};
    if (steps) {
        const auto list = ReadSteps(*steps);
        if (!list) return Fill(texts::kStepsNotNumbers, {kStepKey, quoted(*steps)});
        if (list->size() < 2) return Fill(texts::kTooFewSteps, {kStepKey, quoted(*steps)});
        plan.steps = *list;
    } else {
        const std::string& text = setUp.text[IndexOf("h")];
        const auto h = parseReal(text);
        if (!h || !(*h > 0)) return Fill(texts::kStepOfFile, {kStepKey, quoted(text)});
        // Zero or a negative count means the default. Since the loop includes i = 0, k halvings
        // give k + 1 steps: 0.01 with three gives 0.01, 0.005, 0.0025 and 0.00125.
        const int k = halvings > 0 ? halvings : kDefaultHalvings;
        for (int i = 0; i <= k; ++i) plan.steps.push_back(*parseReal(Real(std::ldexp(*h, -i))));
    }
    double each = 0;
    for (double h : plan.steps) {
        if (const auto refusal = StepBoundRefusal(seconds, h)) return Fill(texts::kRunRefused, {kStepKey, Real(h), *refusal});
        each += static_cast<double>(StepsTo(seconds, h));
    }
    // The exact motion takes kExactDivisor steps for each step of a method, so the bound is set on
    // that larger number, summed over all the steps of the study. The sum is kept in double, where
    // it cannot overflow as an integer would.
    if (each * kExactDivisor > kMaxExperimentSteps)
        return Fill(texts::kTooManyConvergenceSteps, {kStepKey, Real(each), Real(each * kExactDivisor), Real(seconds)});
    return plan;
}

// Least-squares slope of ln y against ln x, which is the observed order of the method. Errors of
// 1.6e-3 at h = 0.1 and 1e-4 at h = 0.05 give ln 16 / ln 2 = 4.
std::optional<double> LogLogSlope(const std::vector<double>& x, const std::vector<std::optional<double>>& y) {
    double n = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (std::size_t i = 0; i < x.size() && i < y.size(); ++i) {
        // Failed runs have no error and an error of zero has no logarithm; both are left out of
        // the fit, and the negated comparisons leave out NaN as well.
        if (!y[i] || !(*y[i] > 0) || !(x[i] > 0)) continue;
        const double u = NaturalLog(x[i]), v = NaturalLog(*y[i]);
        n += 1;
        sx += u;
        sy += v;
        sxx += u * u;
        sxy += u * v;
    }
    const double spread = n * sxx - sx * sx;
    // One point, or points all at the same x, fix no line; the spread is also the divisor below.
    if (n < 2 || !(spread > 0)) return std::nullopt;
    return (n * sxy - sx * sy) / spread;
}

Convergence RunConvergencePlan(const ConvergencePlan& plan, unsigned threads, const ConvergenceProgress& progress) {
    Convergence c;
    c.seconds = plan.seconds;
    // Holds the runs of one step at a time and is overwritten by the next, which relies on the
    // results being handed over one by one in the order of i. With five runs a step, i = 7 is step
    // 1, method 2.
    std::array<Piece, kRunsPerStep> pieces;
    const std::size_t count = plan.steps.size() * kRunsPerStep;
    c.complete = RunInOrder<Piece>(
        count, threads,
        [&](std::size_t i) { return RunPiece(plan, i / kRunsPerStep, i % kRunsPerStep); },
        [&](std::size_t i, Piece& piece) {
            pieces[i % kRunsPerStep] = std::move(piece);
            // Asked before the row is formed, so a cancelled study holds whole rows only; stopping
            // at a step's last run drops that step too.
            if (progress && !progress(i + 1, count)) return false;
            if (i % kRunsPerStep + 1 < kRunsPerStep) return true;
            // the step's five runs are in: the methods against the exact motion
            const Piece& exact = pieces.back();
            ConvergenceRow row;
            row.step = plan.steps[i / kRunsPerStep];
            row.time = exact.time;
            row.failure = exact.message;
            for (std::size_t m = 0; m < kComparedMethods.size(); ++m) {
                const Piece& p = pieces[m];
                MethodError& e = row.methods[m];
                e.message = p.message;
                e.failureStep = p.failureStep;
                // If either run failed, the errors stay empty rather than zero: the fit skips them
                // and the CSV leaves their cells blank.
                if (p.message.empty() && exact.message.empty()) {
                    e.fi1 = std::abs(p.fi1 - exact.fi1);
                    e.w1 = std::abs(p.w1 - exact.w1);
                }
            }
            c.rows.push_back(std::move(row));
            return true;
        });
    for (std::size_t m = 0; m < kComparedMethods.size(); ++m) {
        std::vector<double> x;
        std::vector<std::optional<double>> fi1, w1;
        for (const ConvergenceRow& row : c.rows) {
            // Failed rows are added as well, so that x and the errors keep matching indices.
            x.push_back(row.step);
            fi1.push_back(row.methods[m].fi1);
            w1.push_back(row.methods[m].w1);
        }
        c.slopes[m] = LogLogSlope(x, fi1);
        c.slopesW1[m] = LogLogSlope(x, w1);
    }
    return c;
}

void WriteConvergenceTable(std::ostream& out, const Convergence& c) {
    out << Fill(texts::kConvergenceTitle, {BoardNumber(c.seconds), std::to_string(kExactDivisor)}) << "\n\n";
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> header{std::string(texts::kStepColumn), std::string(texts::kTimeColumn)};
    for (Method m : kComparedMethods) header.push_back(std::string(MethodName(m)));
    rows.push_back(header);
    for (const ConvergenceRow& r : c.rows) {
        std::vector<std::string> row{Real(r.step), BoardNumber(r.time)};
        // When the exact motion failed there is nothing to measure against, and its message takes
        // the place of all the methods' cells. Below, an empty `message` then guarantees that fi1
        // has a value to dereference.
        if (!r.failure.empty()) {
            row.push_back(r.failure);
        } else {
            for (const MethodError& e : r.methods)
                row.push_back(!e.message.empty() ? Fill(texts::kFailedAtStep, {std::to_string(e.failureStep)})
                                                 : BoardNumber(*e.fi1));
        }
        rows.push_back(row);
    }
    // The empty second cell stands under the time column and keeps each slope beneath its method.
    // The errors of w1 appear in this table only through their slope.
    std::vector<std::string> slopes{std::string(texts::kSlopeRow), ""}, slopesW1{std::string(texts::kSlopeW1), ""};
    for (const auto& s : c.slopes) slopes.push_back(SlopeText(s));
    for (const auto& s : c.slopesW1) slopesW1.push_back(SlopeText(s));
    rows.push_back(slopes);
    rows.push_back(slopesW1);
    WriteTextTable(out, rows);
}

void WriteConvergenceCsv(std::ostream& out, const Convergence& c, ByteOrderMark bom) {
    const char* const end = "\r\n";
    if (bom == ByteOrderMark::Written) out << "\xEF\xBB\xBF";  // for a file, as the data table's
    out << Fill(texts::kConvergenceCsvTitle, {Real(c.seconds), std::to_string(kExactDivisor)}) << end;
    out << texts::kStepColumn << ';' << texts::kTimeColumn;
    for (Method m : kComparedMethods)
        out << ';' << std::string(MethodName(m)) << ": " << texts::kErrorFi1 << ';' << std::string(MethodName(m)) << ": " << texts::kErrorW1 << ';'
            << std::string(MethodName(m)) << ": " << texts::kFailureStep << ';' << std::string(MethodName(m)) << ": " << texts::kMessage;
    out << end;
    for (const ConvergenceRow& r : c.rows) {
        out << Real(r.step) << ';' << Real(r.time);
        for (const MethodError& e : r.methods) {
            // A failure of the exact motion is repeated in the message column of every method, so
            // each block of four columns explains its own blanks.
            const std::string message = r.failure.empty() ? e.message : r.failure;
            out << ';' << (e.fi1 ? Real(*e.fi1) : "") << ';' << (e.w1 ? Real(*e.w1) : "") << ';'
                << (e.message.empty() ? "" : std::to_string(e.failureStep)) << ';' << message;
        }
        out << end;
    }
    // This semicolon leaves the time cell empty; the two closing ones of each method stand for the
    // failure step and the message, which keeps the row as wide as the header.
    out << texts::kSlopeRow << ';';
    for (std::size_t m = 0; m < c.slopes.size(); ++m)
        out << ';' << (c.slopes[m] ? Real(*c.slopes[m]) : "") << ';' << (c.slopesW1[m] ? Real(*c.slopesW1[m]) : "")
            << ";;";
    out << end;
}

int RunConvergence(const ConvergenceRequest& request, std::ostream& out, std::ostream& err) {
    // Messages go to `err` alone, so that `out` can be piped as pure CSV.
    auto say = [&](const std::string& message) { err << kMessagePrefix << message << '\n' << std::flush; };
    const auto read = ReadSetUpForRun(request.setUpFile, err);
    if (!read) return kBatchBadInput;
    if (read->setUp.mode == Mode::Test) {
        say(Fill(texts::kTestMode, {"--convergence", quoted(request.setUpFile)}));
        return kBatchBadInput;
    }
    const bool toStandardOutput = request.output && *request.output == "-";
    // Compares the files themselves, not the spelling of their paths, so the set-up is not
    // overwritten under another name. The set-up's identity is tested first, lest two absent ones
    // count as the same file.
    if (request.output && !toStandardOutput && read->identity && IdentityOf(*request.output) == read->identity) {
        say(Fill(texts::kOutputIsSetUp, {quoted(*request.output)}));
        return kBatchBadInput;
    }
    auto planned = PlanConvergence(read->setUp, request.seconds, request.steps, request.halvings);
    if (const auto* message = std::get_if<std::string>(&planned)) {
        say(*message);
        return kBatchBadInput;
    }
    const unsigned threads = request.threads > 0 ? request.threads : HardwareThreads();
    const Convergence c = RunConvergencePlan(std::get<ConvergencePlan>(planned), threads);
    // Failed runs change the status but stop nothing: the results that exist are still written.
    int status = kBatchOk;
    for (const ConvergenceRow& row : c.rows) {
        if (!row.failure.empty()) status = kBatchRunFailed;
        for (const MethodError& e : row.methods)
            if (!e.message.empty()) status = kBatchRunFailed;
    }
    if (toStandardOutput) {
        WriteConvergenceCsv(out, c, ByteOrderMark::Omitted);
        out.flush();
        return status;
    }
    // The table is out and flushed before the file is tried, so a failed write costs only the file
    // and the status.
    WriteConvergenceTable(out, c);
    out.flush();
    if (request.output) {
        const Producer csv = [&](std::ostream& o) { WriteConvergenceCsv(o, c); };
        if (auto failure = WriteOutputFile(*request.output, csv)) {
            say(Fill(texts::kNotWritten, {quoted(*request.output), *failure}));
            status = kBatchRunFailed;
        }
    }
    return status;
}

}  // namespace vendrimar::lesson
