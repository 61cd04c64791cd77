#include "lesson/DataTable.h"

#include <array>
#include <string>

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
    return plain + " (Тест: " + std::string(r.testMeaning) + ")";
}
constexpr std::string_view kModelHeader = "модель";
constexpr std::string_view kMomentHeader = "момент сопротивления";

struct Dialect {
    char separator;
    std::string_view lineEnd;
};
constexpr Dialect kCsv{';', "\r\n"};
constexpr Dialect kTsv{'\t', "\n"};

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
    for (const Readout& r : kReadouts) out << columnHeader(r, test, solution) << d.separator;
    out << kModelHeader << d.separator << kMomentHeader << d.lineEnd;
}

void writeRows(std::ostream& out, const RunRecording& recording, const Dialect& d) {
    char buf[kRealTextSize];
    for (std::size_t r = 0; r < recording.size(); ++r) {
        const UpdateReadouts& row = recording.row(r);
        for (int c = 0; c < kReadoutCount; ++c) {
            if (row.shown & (std::uint32_t{1} << c)) out << formatReal(row.value[c], buf);
            out << d.separator;
        }
        out << modelName(row.model) << d.separator << momentName(row.sinusoidalMoment) << d.lineEnd;
    }
}

void writeSetUpLine(std::ostream& out, const RunRecording& recording) {
    out << "# Vendrimar, параметры запуска";
    if (!recording.setUp()) {
        out << ": запусков не было" << kCsv.lineEnd;
        return;
    }
    const LessonSetUp& s = *recording.setUp();
    auto cell = [&](std::string_view key, std::string_view value) {
        out << kCsv.separator;
        writeCell(out, std::string(key) + "=" + std::string(value), kCsv);
    };
    for (std::size_t i = 0; i < kParameters.size(); ++i) cell(kParameters[i].key, s.text[i]);
    cell(kModeKey, word(s.mode));
    cell(kMethodKey, word(s.method));
    cell(kMomentKey, word(s.moment));
    cell(kPlotKey, plotWords(s));
    cell(kLimitKey, s.limit270 ? "1" : "0");
    out << kCsv.lineEnd;
}

}  // namespace

std::string_view modelName(RunModel model) {
    switch (model) {
        case RunModel::Test: return "Тест";
        case RunModel::Elastic: return "Даламбера (модифицированный)";
        case RunModel::Lagrange: return "уравнений Лагранжа 2-го рода";
        case RunModel::VirtualDisplacements: return "возможных перемещений";
        case RunModel::None: break;
    }
    return "";
}

std::string_view momentName(bool sinusoidal) { return sinusoidal ? "Ms=M0*Sin(w0*T)" : "Ms=M0"; }

void WriteCsv(std::ostream& out, const RunRecording& recording) {
    writeSetUpLine(out, recording);
    if (recording.dropped() > 0)
        out << "# старые строки отброшены: " << recording.dropped() << ", в файле последние "
            << recording.size() << kCsv.lineEnd;
    writeHeader(out, recording, kCsv);
    writeRows(out, recording, kCsv);
}

void WriteTsv(std::ostream& out, const RunRecording& recording) {
    writeHeader(out, recording, kTsv);
    writeRows(out, recording, kTsv);
}

}  // namespace vendrimar::lesson
