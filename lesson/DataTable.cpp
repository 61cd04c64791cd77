#include "lesson/DataTable.h"
#include "core/Language.h"

#include <array>
#include <string>
#include <vector>

#include "core/NumberFormat.h"
#include "lesson/SetUpFile.h"

namespace vendrimar::lesson {
namespace {

// A read-out's column is headed "symbol, unit". The test mode keeps the boxes' labels but writes
// other quantities into three of them: the rotor's angle in radians in fi1, its moment of inertia J1
// in VX1 and the moment on it in MJ1. A table of the test mode alone names those ("fi1: угол ротора,
// рад"); a table with both modes names both ("fi1, град (Тест: угол ротора, рад)").

std::string columnHeader(const Readout& r, bool test, bool solution) {
    const std::string plain = std::string(r.symbol) + ", " + std::string(r.unit);
    if (!test || r.testMeaning.empty()) return plain;
    if (!solution) return std::string(r.symbol) + ": " + std::string(r.testMeaning);
    return plain + Fill(Phrase{" (Тест: {meaning})", " (Test: {meaning})"}, {{"{meaning}", r.testMeaning.text()}});
}
constexpr Phrase kModelHeader{"модель", "model"};
constexpr Phrase kMomentHeader{"момент сопротивления", "resisting moment"};
// A table with a run of a model of multipliers (the first kind) has one more column: how far the
// rod's ends have come off their pins, the largest since Start.
constexpr Phrase kViolationHeader{"нарушение связей (наибольшее с начала), м", "constraint violation (largest since Start), m"};
// The last column, of every table: the guide's normal force on the piston (solution mode).
constexpr Phrase kGuideHeader{"N, сила направляющей (m3*g - F23Y), н", "N, guide force (m3*g - F23Y), N"};

bool keepsViolation(RunModel model) {
    const std::optional<Method> method = MethodOf(model);
    return method && MethodRow(*method).forces == ForcesFormed::Multipliers;
}

bool hasFirstKind(const RunRecording& recording) {
    for (std::size_t r = 0; r < recording.size(); ++r)
        if (keepsViolation(recording.row(r).model)) return true;
    return false;
}

struct Dialect {
    char separator;
    std::string_view lineEnd;
};
constexpr Dialect kTsv{'\t', "\n"};
// the language's own: a decimal comma has its cells apart by ";", a decimal point by ","
Dialect csvDialect() { return {LanguageOf(CurrentLanguage()).csvSeparator, "\r\n"}; }

// A CSV cell: quoted, with its quotes doubled, when it holds the separator, a quote or a line break.
void writeCell(std::ostream& out, std::string_view cell, const Dialect& d) {
    if (cell.find_first_of(std::string{d.separator} + "\"\r\n") == std::string_view::npos) {
        out << cell;
        return;
    }
    out << '"';
    for (char c : cell) {
        if (c == '"') out << '"';
        out << c;
    }
    out << '"';
}

void writeHeader(std::ostream& out, const RunRecording& recording, const Dialect& d) {
    bool test = false, solution = false;
    for (std::size_t r = 0; r < recording.size(); ++r) (recording.row(r).model == RunModel::Test ? test : solution) = true;
    // a heading "symbol, unit" is quoted where the separator is a comma
    for (const Readout& r : kReadouts) {
        writeCell(out, columnHeader(r, test, solution), d);
        out << d.separator;
    }
    writeCell(out, kModelHeader, d);
    out << d.separator;
    writeCell(out, kMomentHeader, d);
    if (hasFirstKind(recording)) {
        out << d.separator;
        writeCell(out, kViolationHeader, d);
    }
    out << d.separator;
    writeCell(out, kGuideHeader, d);
    out << d.lineEnd;
}

// A comment line of the table, in one cell: a spreadsheet shows it in the first column, and
// pandas.read_csv(comment="#") skips it.
void writeNote(std::ostream& out, std::string_view text, const Dialect& d) {
    writeCell(out, text, d);
    out << d.lineEnd;
}

void writeChange(std::ostream& out, const SetUpChange& c, const Dialect& d) {
    char buf[kRealTextSize];
    const std::string line = Fill(Phrase{"# изменено при T={time}: {key} = {after} (было {before})", "# changed at T={time}: {key} = {after} (was {before})"},
                                  {{"{time}", formatReal(c.time, buf)}, {"{key}", c.key}, {"{after}", c.after}, {"{before}", c.before}});
    writeNote(out, line, d);
}

// After the header: what was dropped, then the rows with each change of the set-up just before the
// first row it was in effect for (one whose rows were dropped or cleared, before the first row kept).
void writeBody(std::ostream& out, const RunRecording& recording, const Dialect& d) {
    if (recording.dropped() > 0)
        writeNote(out,
                  Fill(Phrase{"# старые строки отброшены: {dropped}, в таблице последние {kept}", "# old rows dropped: {dropped}, the table keeps the last {kept}"},
                       {{"{dropped}", std::to_string(recording.dropped())}, {"{kept}", std::to_string(recording.size())}}),
                  d);
    const std::vector<SetUpChange>& changes = recording.changes();
    std::size_t next = 0;
    char buf[kRealTextSize];
    const bool violations = hasFirstKind(recording);
    for (std::size_t r = 0; r < recording.size(); ++r) {
        for (const std::uint64_t update = recording.updateOf(r); next < changes.size() && changes[next].update <= update;)
            writeChange(out, changes[next++], d);
        const UpdateReadouts& row = recording.row(r);
        for (int c = 0; c < kReadoutCount; ++c) {
            if (row.shown & (std::uint32_t{1} << c)) out << formatReal(row.value[c], buf);
            out << d.separator;
        }
        writeCell(out, modelName(row.model), d);
        out << d.separator;
        writeCell(out, momentName(row.sinusoidalMoment), d);
        if (violations) {
            out << d.separator;
            if (keepsViolation(row.model)) out << formatReal(row.constraintViolation, buf);
        }
        out << d.separator;
        if (row.model != RunModel::Test && row.guideForce == row.guideForce) out << formatReal(row.guideForce, buf);
        out << d.lineEnd;
    }
    for (; next < changes.size(); ++next) writeChange(out, changes[next], d);
    if (recording.changesDropped() > 0)
        writeNote(out, Fill(Phrase{"# изменений не записано: {count}", "# changes not recorded: {count}"}, {{"{count}", std::to_string(recording.changesDropped())}}), d);
}

void writeSetUpLine(std::ostream& out, const RunRecording& recording, const Dialect& csv) {
    out << Phrase{"# Vendrimar, параметры запуска", "# Vendrimar, the run's parameters"};
    if (!recording.setUp()) {
        out << Phrase{": запусков не было", ": there were no runs"} << csv.lineEnd;
        return;
    }
    const LessonSetUp& s = *recording.setUp();
    auto cell = [&](std::string_view key, std::string_view value) {
        out << csv.separator;
        writeCell(out, std::string(key) + "=" + std::string(value), csv);
    };
    for (std::size_t i = 0; i < kParameters.size(); ++i) cell(kParameters[i].key, s.text[i]);
    cell(kModeKey, word(s.mode));
    cell(kMethodKey, word(s.method));
    cell(kMomentKey, word(s.moment));
    cell(kPlotKey, plotWords(s));
    cell(kLimitKey, s.limit270 ? "1" : "0");
    out << csv.lineEnd;
}

}  // namespace

std::string_view modelName(RunModel model) {
    switch (model) {
        case RunModel::Test: return Phrase{"Тест", "Test"}.text();
        case RunModel::None: return "";
        default: break;
    }
    const std::optional<Method> method = MethodOf(model);
    return method ? MethodRow(*method).tableCaption.text() : std::string_view{};
}

std::string_view momentName(bool sinusoidal) { return sinusoidal ? "Ms=M0*Sin(w0*T)" : "Ms=M0"; }

void WriteCsv(std::ostream& out, const RunRecording& recording, ByteOrderMark bom) {
    if (bom == ByteOrderMark::Written) out << "\xEF\xBB\xBF";
    const Dialect csv = csvDialect();
    writeSetUpLine(out, recording, csv);
    writeHeader(out, recording, csv);
    writeBody(out, recording, csv);
}

void WriteTsv(std::ostream& out, const RunRecording& recording) {
    writeHeader(out, recording, kTsv);
    writeBody(out, recording, kTsv);
}

}  // namespace vendrimar::lesson
