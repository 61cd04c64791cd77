/*
 * Turns a finished comparison into text and carries the --compare command from the set-up file to
 * an exit status. Control passes from RunCompare to runCompare, which reads the file, refuses what
 * cannot be run, calls CompareMethods and hands the result to the writers, which only read it.
 * Both table writers follow the order of kColumns: the aligned one through ComparisonCells with
 * rounded numbers, the CSV one directly with Real's. A method that failed keeps its row in both
 * tables, its message standing in place of the numbers.
 */
#include "lesson/Compare.h"
#include "core/Language.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <ostream>
#include <thread>

#include "core/NumberFormat.h"
#include "core/Parameters.h"
#include "lesson/Batch.h"
#include "lesson/Files.h"
#include "lesson/MessageLine.h"
#include "lesson/RunBound.h"

namespace vendrimar::lesson {
namespace {

std::string quoted(std::string_view s) { return Quoted(s); }

// The table's columns, in their order: the board's header and the CSV's.
struct Column {
    // The board's wording may use Δ; the CSV's spells it as a plain d.
    Phrase board, csv;
};
// The order is repeated by hand in ComparisonCells and in WriteComparisonCsv: a column added or
// moved here must be added or moved in both, or the values stand under the wrong headings.
constexpr std::array kColumns{
    Column{{"метод", "method"}, {"метод", "method"}},
    Column{{"dE%, от", "dE%, from"}, {"dE% от", "dE% from"}},
    Column{{"dE%, до", "dE%, to"}, {"dE% до", "dE% to"}},
    Column{Phrase("max |E-E0-W|, %"), Phrase("max |E-E0-W|, %")},
    Column{{"max |Δfi1|, рад", "max |Δfi1|, rad"}, {"max |dfi1|, рад", "max |dfi1|, rad"}},
    Column{{"max |Δw1|, рад/с", "max |Δw1|, rad/s"}, {"max |dw1|, рад/с", "max |dw1|, rad/s"}},
    Column{{"N, н, от", "N, N, from"}, {"N от, н", "N from, N"}},
    Column{{"N, н, до", "N, N, to"}, {"N до, н", "N to, N"}},
    Column{{"max |F| в шарнире, н", "max |F| at a joint, N"}, {"max |F| в шарнире, н", "max |F| at a joint, N"}},
    Column{{"нарушение связей, м", "constraint violation, m"}, {"нарушение связей, м", "constraint violation, m"}},
    Column{{"мкс на шаг", "µs per step"}, {"мкс на шаг", "µs per step"}},
};
constexpr Phrase kFailed{"ошибка: ", "error: "};
constexpr Phrase kExactName{"точное", "exact"};
constexpr Phrase kRadians{", рад", ", rad"};
constexpr Phrase kTimeColumn{"T, с", "T, s"};
// The words in braces are the keys the writers pass to Fill, so both languages must spell them
// alike.
constexpr Phrase kTableTitle{"Сравнение четырёх методов, расчёт до T = {time} с, шаг h = {h} с\n",
                             "Four methods compared, run to T = {time} s, step h = {h} s\n"};
constexpr Phrase kExactSettled{
    "Точное движение: жёсткий механизм методом возможных перемещений, классический шаг Рунге - Кутты h/{divisor}; при h/{half} таблица та же\n",
    "Exact motion: the rigid mechanism by virtual displacements, classical Runge-Kutta step h/{divisor}; at h/{half} the table is the same\n"};
// Printed when the divisor reached its limit, 64, and the digits at h/64 still differed from those
// at h/32.
constexpr Phrase kExactUnsettled{
    "Точное движение: жёсткий механизм методом возможных перемещений, классический шаг Рунге - Кутты h/{divisor}; при h/{half} таблица другая: точнее не считалось\n",
    "Exact motion: the rigid mechanism by virtual displacements, classical Runge-Kutta step h/{divisor}; at h/{half} the table differs: no finer run was made\n"};
constexpr Phrase kTableLegend{
    "E-E0-W: изменение энергии за вычетом работы момента сопротивления и силы газов; "
    "N: сила направляющей на поршень, N = m3*g - F23Y\n\n",
    "E-E0-W: the change of energy less the work of the resisting moment and the gas force; "
    "N: the guide's force on the piston, N = m3*g - F23Y\n\n"};
// The three leading bytes are the UTF-8 byte order mark, so this title has to be the first thing
// written to the file.
constexpr Phrase kCsvTitle{"\xEF\xBB\xBF# Vendrimar, сравнение четырёх методов;h={h};точное движение: шаг h/{divisor}",
                           "\xEF\xBB\xBF# Vendrimar, four methods compared;h={h};exact motion: step h/{divisor}"};
constexpr Phrase kCsvSettled{";при h/{half} таблица та же", ";at h/{half} the table is the same"};
constexpr Phrase kSeriesTitle{"\xEF\xBB\xBF# Vendrimar, сравнение четырёх методов: {quantity};h={h};точное движение: шаг h/{divisor}",
                              "\xEF\xBB\xBF# Vendrimar, four methods compared: {quantity};h={h};exact motion: step h/{divisor}"};

// What the comparison keeps of each update: for each method and the exact motion the time, fi1,
// w1 (or the work) and every compared quantity; twice that, as vectors grow by doubling.
constexpr std::size_t kSeriesBytesPerUpdate = 2 * (4 + 1) * (3 + kComparedCount) * sizeof(double);

// The largest |x| over a range known by its ends: -0.3 … 0.1 gives 0.3.
double LargestMagnitude(double low, double high) { return std::max(std::abs(low), std::abs(high)); }

// A dash marks a quantity the method does not form, as distinct from a computed 0; the CSV leaves
// such a cell empty.
std::string Optional(const std::optional<double>& v) { return v ? BoardNumber(*v) : "—"; }

// Counts code points by skipping UTF-8 continuation bytes (10xxxxxx). Padding by size() would
// misalign Cyrillic: "метод" is 10 bytes but 5 characters.
std::size_t Width(const std::string& s) {
    std::size_t n = 0;
    for (unsigned char ch : s) n += (ch & 0xc0) != 0x80;
    return n;
}

std::string Real(double v) {
    // Only NaN differs from itself; a value that could not be formed becomes an empty cell.
    if (v != v) return "";
    char buf[kRealTextSize];
    return std::string(formatReal(v, buf));
}

// The step box's number, when it holds one.
std::optional<double> StepOf(const LessonSetUp& s) {
    // The box is found by its key, not its position, so reordering the parameters does no harm;
    // s.text runs parallel to kParameters.
    for (std::size_t i = 0; i < kParameters.size(); ++i)
        if (kParameters[i].key == "h") return parseReal(s.text[i]);
    return std::nullopt;
}

}  // namespace

std::vector<std::vector<std::string>> ComparisonCells(const Comparison& c) {
    std::vector<std::vector<std::string>> rows(1);
    for (const Column& column : kColumns) rows[0].emplace_back(column.board);
    for (const MethodResult& m : c.methods) {
        // A failed method gives a row of two cells, so a caller must go by each row's own length,
        // not the header's.
        if (!m.message.empty()) {
            rows.push_back({std::string(MethodName(m.method)), std::string(kFailed) + m.message});
            continue;
        }
        rows.push_back({std::string(MethodName(m.method)), BoardNumber(m.dEMin), BoardNumber(m.dEMax),
                        BoardNumber(LargestMagnitude(m.residualMin, m.residualMax)), DeviationText(m.deviationFi1),
                        DeviationText(m.deviationW1), BoardNumber(m.guideMin), BoardNumber(m.guideMax),
                        Optional(m.jointForce), Optional(m.violation), BoardNumber(m.microsecondsPerStep)});
    }
    return rows;
}

void WriteComparisonTable(std::ostream& out, const Comparison& c) {
    // The time shown is that of the last recorded update, which need not equal the seconds asked
    // for; 0 when there was none.
    out << Fill(kTableTitle, {{"{time}", BoardNumber(c.times.empty() ? 0 : c.times.back())}, {"{h}", Real(c.step)}});
    // The divisor is that of the finer exact run, its half that of the coarser one it was checked
    // against: 4 stands for h/4 compared with h/2.
    out << Fill(c.referenceSettled ? kExactSettled : kExactUnsettled,
                {{"{divisor}", std::to_string(c.referenceDivisor)}, {"{half}", std::to_string(c.referenceDivisor / 2)}});
    out << kTableLegend;
    const auto rows = ComparisonCells(c);
    std::vector<std::size_t> widths;
    // Widths grow as longer rows are met. A failure message sits in the second column and so
    // widens it for every row.
    for (const auto& row : rows)
        for (std::size_t j = 0; j < row.size(); ++j) {
            if (widths.size() <= j) widths.push_back(0);
            widths[j] = std::max(widths[j], Width(row[j]));
        }
    for (const auto& row : rows) {
        for (std::size_t j = 0; j < row.size(); ++j) {
            if (j > 0) out << " | ";
            out << row[j];
            // The last cell of a row is left unpadded, so lines carry no trailing blanks. The
            // subtraction cannot wrap below zero, as each width is the largest in its column.
            if (j + 1 < row.size()) out << std::string(widths[j] - Width(row[j]), ' ');
        }
        out << '\n';
    }
}

// Two tables in one file: the methods' summary, then after an empty line the fi1 series against
// time. Fields are parted by semicolons, which leaves the commas in the headings free.
void WriteComparisonCsv(std::ostream& out, const Comparison& c) {
    const char* const end = "\r\n";
    out << Fill(kCsvTitle, {{"{h}", Real(c.step)}, {"{divisor}", std::to_string(c.referenceDivisor)}})
        << (c.referenceSettled ? Fill(kCsvSettled, {{"{half}", std::to_string(c.referenceDivisor / 2)}}) : "") << end;
    for (std::size_t j = 0; j < kColumns.size(); ++j) out << (j ? ";" : "") << kColumns[j].csv;
    out << end;
    for (const MethodResult& m : c.methods) {
        out << MethodName(m.method);
        if (!m.message.empty()) {
            out << ';' << kFailed << m.message << end;
            continue;
        }
        out << ';' << Real(m.dEMin) << ';' << Real(m.dEMax) << ';' << Real(LargestMagnitude(m.residualMin, m.residualMax))
            << ';' << Real(m.deviationFi1) << ';' << Real(m.deviationW1) << ';' << Real(m.guideMin) << ';'
            << Real(m.guideMax) << ';' << (m.jointForce ? Real(*m.jointForce) : "") << ';'
            << (m.violation ? Real(*m.violation) : "") << ';' << Real(m.microsecondsPerStep) << end;
    }
    out << end << kTimeColumn;
    for (const MethodResult& m : c.methods) out << ";fi1 " << MethodName(m.method) << kRadians;
    out << ";fi1 " << kExactName << kRadians << end;
    for (std::size_t i = 0; i < c.times.size(); ++i) {
        out << Real(c.times[i]);
        // A method that stopped early has a shorter series than c.times, the longest run's; its
        // remaining cells stay empty so that the columns keep their places.
        for (const MethodResult& m : c.methods) out << ';' << (i < m.fi1.size() ? Real(m.fi1[i]) : "");
        // Read without a length check: exactFi1 must hold a value for each of c.times, as
        // CompareMethods leaves it.
        out << ';' << Real(c.exactFi1[i]) << end;
    }
}

// The quantity is an index into kComparedQuantities and must be below kComparedCount; the same
// index picks the series in every method and in the exact motion.
void WriteSeriesCsv(std::ostream& out, const Comparison& c, std::size_t quantity) {
    const char* const end = "\r\n";
    const ComparedQuantity& q = kComparedQuantities[quantity];
    const std::string unit = ", " + std::string(q.unit);
    out << Fill(kSeriesTitle, {{"{quantity}", q.label.text()}, {"{h}", Real(c.step)}, {"{divisor}", std::to_string(c.referenceDivisor)}})
        << end;
    out << kTimeColumn;
    for (const MethodResult& m : c.methods) out << ';' << q.key << ' ' << MethodName(m.method) << unit;
    out << ';' << q.key << ' ' << kExactName << unit;
    // The leading d marks a deviation, the method's value less the exact one, with its sign kept.
    for (const MethodResult& m : c.methods) out << ";d" << q.key << ' ' << MethodName(m.method) << unit;
    out << end;
    std::array<std::vector<double>, kComparedMethodCount> deviations;
    // Formed once before the rows are written, not anew for each time.
    for (std::size_t m = 0; m < kComparedMethodCount; ++m) deviations[m] = DeviationSeries(c, m, quantity);
    // Series and deviations may be shorter than c.times; past their end the cell is empty, as it
    // is for NaN.
    const auto cell = [&](const std::vector<double>& v, std::size_t i) { return i < v.size() ? Real(v[i]) : ""; };
    for (std::size_t i = 0; i < c.times.size(); ++i) {
        out << Real(c.times[i]);
        for (const MethodResult& m : c.methods) out << ';' << cell(m.series[quantity], i);
        out << ';' << cell(c.exact[quantity], i);
        for (const auto& d : deviations) out << ';' << cell(d, i);
        out << end;
    }
}

// The checks run from cheap to dear: the time, the step, then the run bound, which is thus reached
// only with a finite positive time and step.
std::optional<std::string> CompareRefusal(const LessonSetUp& setUp, double seconds, const TimeNaming& naming) {
    char buf[kRealTextSize], step[kRealTextSize];
    if (!std::isfinite(seconds) || !(seconds > 0))
        return Fill(Phrase{"время расчёта {time} с - не положительное число: расчёт не начат", "the run time {time} s is not a positive number: the run is not started"},
                    {{"{time}", formatReal(seconds, buf)}});
    const auto h = StepOf(setUp);
    if (!h) return std::nullopt;  // Start says which box holds no number
    if (!std::isfinite(*h) || !(*h > 0))
        return Fill(Phrase{"Модельное время не растёт (шаг решения уравнений h = {h} с, ключ «h», не больше нуля): расчёт не начат",
                           "Model time does not grow (the step of the equations h = {h} s, key “h”, is not above zero): the run is not started"},
                    {{"{h}", formatReal(*h, step)}});
    // The bound is told what the comparison's series cost per update, since they are kept in
    // memory for the whole run.
    return RunBoundRefusal(setUp, {.seconds = seconds, .bytesPerUpdate = kSeriesBytesPerUpdate, .naming = naming});
}

namespace {
// Declared ahead so that RunCompare can wrap the whole command, its body following below.
int runCompare(const CompareRequest& request, std::ostream& out, std::ostream& err);
}  // namespace

// Any allocation failure that reaches here, from reading to writing, ends as one line and exit 1
// instead of an uncaught exception.
int RunCompare(const CompareRequest& request, std::ostream& out, std::ostream& err) {
    try {
        return runCompare(request, out, err);
    } catch (const std::bad_alloc&) {
        err << kMessagePrefix << kOutOfMemory << '\n' << std::flush;
        return kBatchRunFailed;
    }
}

namespace {
int runCompare(const CompareRequest& request, std::ostream& out, std::ostream& err) {
    // Messages carry file names and reasons from outside, so they are escaped before reaching the
    // terminal; the flush shows them at once.
    auto say = [&](const std::string& message) { err << kMessagePrefix << EscapedForTerminal(message) << '\n' << std::flush; };
    const auto read = ReadSetUpForRun(request.setUpFile, err);
    // ReadSetUpForRun has already written its reason to err, so a second message here would repeat
    // it.
    if (!read) return kBatchBadInput;
    const LessonSetUp& setUp = read->setUp;
    if (setUp.mode == Mode::Test) {
        say(Fill(Phrase{"--compare: в файле {file} режим test, а методы сравниваются в режиме solution",
                        "--compare: the file {file} is in the test mode, and methods are compared in the solution mode"},
                 {{"{file}", quoted(request.setUpFile)}}));
        return kBatchBadInput;
    }
    // the table goes to standard output, the CSV where --output says: neither may be the set-up
    for (const std::optional<std::string>& onto : {std::optional<std::string>("-"), request.output}) {
        // Skips an absent --output, a set-up without a known identity, and a different file.
        // Comparing identities instead of names catches the same file reached by another path or
        // by redirected output.
        if (!onto || !read->identity || IdentityOf(*onto) != read->identity) continue;
        say(Fill(Phrase{"{output} - это сам файл параметров: расчёт не начат, файл не тронут",
                        "{output} is the parameter file itself: the run is not started, the file is untouched"},
                 {{"{output}", *onto == "-" ? std::string(Phrase{"стандартный вывод", "standard output"}) : "--output " + quoted(*onto)}}));
        return kBatchBadInput;
    }
    if (const auto refusal = CompareRefusal(setUp, request.seconds, kSecondsOption)) {
        say("--compare: " + *refusal);
        return kBatchBadInput;
    }
    CompareControl control;
    // hardware_concurrency may return 0 when the count is unknown; at least one thread is asked
    // for.
    control.threads = std::max(1u, std::thread::hardware_concurrency());
    const CompareOutcome outcome = CompareMethods(setUp, request.seconds, control);
    if (!outcome.comparison) {
        say("--compare: " + outcome.failure);
        return kBatchRunFailed;
    }
    const Comparison& c = *outcome.comparison;
    WriteComparisonTable(out, c);
    // The table is sent out before the CSV is attempted, so a failed save does not hold it back.
    out.flush();
    int status = kBatchOk;
    // One failed method does not stop the command: the table and the CSV are still written with
    // the others' results, and only the exit status becomes 1.
    for (const MethodResult& m : c.methods)
        if (!m.message.empty()) status = kBatchRunFailed;
    if (request.output) {
        // WriteOutputFile supplies the stream; c is captured by reference and outlives the call.
        const Producer csv = [&](std::ostream& o) { WriteComparisonCsv(o, c); };
        if (auto failure = WriteOutputFile(*request.output, csv)) {
            say(Fill(Phrase{"Сравнение не сохранено в файл {file}: {reason}", "The comparison was not saved to the file {file}: {reason}"},
                     {{"{file}", quoted(*request.output)}, {"{reason}", *failure}}));
            status = kBatchRunFailed;
        }
    }
    return status;
}

}  // namespace

}  // namespace vendrimar::lesson
