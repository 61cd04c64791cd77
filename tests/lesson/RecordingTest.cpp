// The run's recording: every screen update's read-outs as the boxes show them, bounded memory with
// the newest rows kept, nothing allocated once the run is under way, and the tables written from it.

#include <gtest/gtest.h>

#include <bit>
#include <sstream>
#include <string>
#include <vector>

#include "core/NumberFormat.h"
#include "control/RunSolver.h"
#include "control/Start.h"
#include "fakes/Harness.h"
#include "lesson/DataTable.h"
#include "lesson/RunRecording.h"
#include "bench/AllocationCounter.h"

namespace vendrimar::lesson {
namespace {

using enum TextBox;
using testing::Harness;

std::string shownText(double v) {
    char buf[kRealTextSize];
    return std::string(formatReal(v, buf));
}

std::vector<std::string> splitLines(const std::string& text, std::string_view end) {
    std::vector<std::string> lines;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const auto next = text.find(end, pos);
        lines.push_back(text.substr(pos, next - pos));
        if (next == std::string::npos) break;
        pos = next + end.size();
    }
    return lines;
}

std::vector<std::string> cells(const std::string& line, char sep) {
    std::vector<std::string> out;
    std::size_t pos = 0;
    for (;;) {
        const auto next = line.find(sep, pos);
        out.push_back(line.substr(pos, next - pos));
        if (next == std::string::npos) return out;
        pos = next + 1;
    }
}

struct Recorded : ::testing::Test {
    explicit Recorded(std::size_t capacity = kRecordingRows) : recording(t.win, capacity) {
        t.sim.updates = &recording;
    }
    // stops the run after the given number of updates
    void stopAfter(int updates) {
        t.win.onPump = [this, updates](int pump) {
            if (pump == updates) Stop(t.sim);
        };
    }
    Harness t;
    RunRecording recording;
};

// At every update the newest row holds exactly the numbers the read-outs were just written from.
TEST_F(Recorded, EachRowIsWhatTheReadoutsShowAtItsUpdate) {
    struct Case {
        const char* name;
        OptionButton mode, method;
        RunModel model;
        int columns;  // read-outs the update writes, and E0, which Start wrote
    };
    for (const Case& c : {Case{"elastic", OptionButton::Option2, OptionButton::Option8, RunModel::Elastic, 22},
                          Case{"lagrange", OptionButton::Option2, OptionButton::Option9, RunModel::Lagrange, 22},
                          Case{"test", OptionButton::Option1, OptionButton::Option8, RunModel::Test, 6}}) {
        SCOPED_TRACE(c.name);
        Harness h;
        RunRecording rec(h.win);
        h.sim.updates = &rec;
        h.win.select(c.mode);
        h.win.select(c.method);
        h.win.select(OptionButton::Option4);  // the sinusoidal law, so that the law column is seen to follow
        h.setText(Text7, "3");
        int mismatches = 0, updates = 0;
        h.win.onPump = [&](int pump) {
            ++updates;
            ASSERT_EQ(rec.size(), static_cast<std::size_t>(pump));
            const UpdateReadouts& row = rec.row(rec.size() - 1);
            EXPECT_EQ(row.model, c.model);
            EXPECT_TRUE(row.sinusoidalMoment);
            EXPECT_EQ(std::popcount(row.shown), c.columns);
            for (int col = 0; col < kReadoutCount; ++col)
                if (row.shown >> col & 1) mismatches += h.win.texts[kReadoutBoxes[col]] != shownText(row.value[col]);
            if (pump == 40) Stop(h.sim);
        };
        Start(h.sim);
        EXPECT_EQ(mismatches, 0);
        EXPECT_EQ(rec.size(), 41u);  // Stop lets one more update be made
        EXPECT_EQ(rec.row(40).value[0], h.s.T);
    }
}

TEST_F(Recorded, TheTestModeNotesOnlyTheBoxesItWrites) {
    t.win.select(OptionButton::Option1);
    stopAfter(3);
    Start(t.sim);
    const UpdateReadouts& row = recording.row(0);
    // T, the rotor's angle in radians in the fi1 box, w1, J1 in VX1, the rotor's moment in MJ1, and
    // E0, which Start showed
    EXPECT_EQ(row.shown, (1u << 0) | (1u << 1) | (1u << 2) | (1u << 5) | (1u << 19) | (1u << 21));
    EXPECT_EQ(row.value[21], t.s.E0);
    EXPECT_EQ(row.model, RunModel::Test);
}

// The header names what the columns hold: the test mode's quantities in the three boxes it borrows,
// both when the table holds both modes.
TEST_F(Recorded, TheHeaderNamesTheTestModesQuantities) {
    auto header = [this] {
        std::ostringstream tsv;
        WriteTsv(tsv, recording);
        return cells(splitLines(tsv.str(), "\n")[0], '\t');
    };
    EXPECT_EQ(header()[1], "fi1, град");  // no rows yet
    t.win.select(OptionButton::Option1);
    stopAfter(3);
    Start(t.sim);
    auto test = header();
    EXPECT_EQ(test[0], "T, с");
    EXPECT_EQ(test[1], "fi1: угол ротора, рад");
    EXPECT_EQ(test[2], "w1, рад/с");
    EXPECT_EQ(test[5], "VX1: J1 ротора, кг*м^2");
    EXPECT_EQ(test[19], "MJ1: момент на роторе, н*м");
    EXPECT_EQ(test[21], "E0, Дж");

    t.win.select(OptionButton::Option2);  // solution mode goes on from the same record
    t.win.pumps = 0;
    Continue(t.sim);
    auto both = header();
    EXPECT_EQ(both[1], "fi1, град (Тест: угол ротора, рад)");
    EXPECT_EQ(both[5], "VX1, м/с (Тест: J1 ротора, кг*м^2)");
    EXPECT_EQ(both[6], "VY1, м/с");
    EXPECT_EQ(both[19], "MJ1, н*м (Тест: момент на роторе, н*м)");
}

TEST_F(Recorded, StartBeginsAfreshAndClearKeepsOnlyWhatFollows) {
    stopAfter(10);
    Start(t.sim);
    ASSERT_EQ(recording.size(), 11u);
    t.setText(Text1, "5");
    t.win.onPump = nullptr;
    t.win.pumps = 0;
    stopAfter(4);
    Start(t.sim);
    EXPECT_EQ(recording.size(), 5u);
    EXPECT_EQ(recording.setUp()->text[0], "5");  // the set-up of the latest Start

    recording.clear();
    EXPECT_EQ(recording.size(), 0u);
    t.win.pumps = 0;
    stopAfter(2);
    Continue(t.sim);
    EXPECT_EQ(recording.size(), 3u);
    EXPECT_EQ(recording.setUp()->text[0], "5");
    EXPECT_EQ(recording.row(2).value[0], t.s.T);
}

TEST_F(Recorded, AFailedStartKeepsTheRecordingOfTheRunBefore) {
    stopAfter(5);
    Start(t.sim);
    t.setText(Text2, "abc");
    Start(t.sim);
    ASSERT_EQ(t.win.messages.size(), 1u);
    EXPECT_EQ(recording.size(), 6u);
    EXPECT_EQ(recording.setUp()->text[1], "2");
}

struct SmallRecording : Recorded {
    SmallRecording() : Recorded(64) {}
    RunRecording& rec() { return recording; }
};

// A long run keeps the newest rows in the one block, allocates nothing per update and says how many
// it dropped.
// Counts what the recording allocates while it takes each update.
struct AllocationWatch final : UpdateSink {
    explicit AllocationWatch(RunRecording& r) : recording(r) {}
    void runStarted() override { recording.runStarted(); }
    void updateShown(const UpdateReadouts& readouts) override {
        const long long before = bench::allocationCount();
        recording.updateShown(readouts);
        allocations += bench::allocationCount() - before;
    }
    RunRecording& recording;
    long long allocations = 0;
};

TEST_F(SmallRecording, ALongRunKeepsTheNewestRowsWithoutAllocating) {
    AllocationWatch watch(recording);
    t.sim.updates = &watch;
    std::vector<double> times;
    times.reserve(1000);
    t.win.onPump = [&](int pump) {
        times.push_back(t.s.T);
        if (pump == 999) Stop(t.sim);
    };
    Start(t.sim);
    times.push_back(t.s.T);  // the update after Stop, whose pump is not turned
    EXPECT_EQ(watch.allocations, 0);
    ASSERT_EQ(recording.size(), 64u);
    EXPECT_EQ(recording.dropped(), 1000u - 64u);
    for (std::size_t i = 0; i < 64; ++i) EXPECT_EQ(recording.row(i).value[0], times[1000 - 64 + i]) << i;

    std::ostringstream csv;
    WriteCsv(csv, recording);
    const auto lines = splitLines(csv.str(), "\r\n");
    // the header stays the second line; the note stands where the dropped rows were, in the copy too
    EXPECT_EQ(lines[1].rfind("T, с;", 0), 0u);
    EXPECT_EQ(lines[2], "# старые строки отброшены: 936, в таблице последние 64");
    EXPECT_EQ(lines.size(), 3u + 64u);
    std::ostringstream tsv;
    WriteTsv(tsv, recording);
    const auto copied = splitLines(tsv.str(), "\n");
    EXPECT_EQ(copied[0].rfind("T, с\t", 0), 0u);
    EXPECT_EQ(copied[1], lines[2]);
    EXPECT_EQ(copied.size(), 2u + 64u);
}

TEST_F(Recorded, TablesHoldTheSetUpTheHeaderAndEveryRowInTheProgramsFormat) {
    t.setText(Text8, "1,5");
    t.setText(Text16, "  30 ");
    t.win.select(OptionButton::Option9);
    t.win.checks[CheckBox::Check1] = 1;
    stopAfter(20);
    Start(t.sim);
    t.setText(Text17, "0;5");  // typed after Start: not part of the run's set-up
    ASSERT_TRUE(t.win.messages.empty());

    std::ostringstream csvOut, tsvOut;
    WriteCsv(csvOut, recording);
    WriteTsv(tsvOut, recording);
    ASSERT_EQ(csvOut.str().rfind("\xEF\xBB\xBF", 0), 0u);  // the byte-order mark, then the lines
    const auto csv = splitLines(csvOut.str().substr(3), "\r\n");
    const auto tsv = splitLines(tsvOut.str(), "\n");
    ASSERT_EQ(csv.size(), 2u + 21u);
    ASSERT_EQ(tsv.size(), 1u + 21u);

    const auto setUp = cells(csv[0], ';');
    EXPECT_EQ(setUp[0], "# Vendrimar, параметры запуска");
    const std::vector<std::string> expected{"m1=1", "m2=2", "m3=3", "L1=1", "L2=2", "MF=10", "w10=0", "M0=1,5",
                                            "w0=10", "Mt=0,5", "Mx=0,5", "Mfi2=0,5", "Mw=1", "Mfi1=1", "Fr=0",
                                            "h=0,00001", "kF=1000000", "kj=10", "Yoff=0", "J4=0", "NC0=100",
                                            "fi10=  30 ", "mode=solution", "method=lagrange", "moment=constant",
                                            "plot=F21X fi1 w1 fi2 w2", "limit270=0"};
    EXPECT_EQ(std::vector<std::string>(setUp.begin() + 1, setUp.end()), expected);

    // every column's name and unit, spelled out here rather than taken from the read-out table
    const auto header = cells(csv[1], ';');
    EXPECT_EQ(header, cells(tsv[0], '\t'));
    const std::vector<std::string> columns{
        "T, с",     "fi1, град", "w1, рад/с", "fi2, град", "w2, рад/с", "VX1, м/с",   "VY1, м/с",
        "VX2, м/с", "VY2, м/с",  "VX3, м/с",  "dE, %",     "F21X, н",   "Fj21X, н",   "F21Y, н",
        "Fj21Y, н", "F23X, н",   "Fj23X, н",  "F23Y, н",   "Fj23Y, н",  "MJ1, н*м",   "MJ2, н*м",
        "E0, Дж",   "модель",    "момент сопротивления", "N, сила направляющей (m3*g - F23Y), н"};
    EXPECT_EQ(header, columns);

    for (std::size_t r = 0; r < recording.size(); ++r) {
        const auto row = cells(csv[2 + r], ';');
        EXPECT_EQ(row, cells(tsv[1 + r], '\t'));
        ASSERT_EQ(row.size(), 25u);
        for (int c = 0; c < kReadoutCount; ++c) EXPECT_EQ(row[c], shownText(recording.row(r).value[c]));
        EXPECT_EQ(row[21], t.win.texts[Text30]);  // E0, as Start showed it
        EXPECT_EQ(row[22], "уравнений Лагранжа 2-го рода");
        EXPECT_EQ(row[23], "Ms=M0");
        // the guide carries the piston's weight and half the rod's, give or take their inertia
        const auto guide = parseReal(row[24]);
        ASSERT_TRUE(guide) << row[24];
        EXPECT_NEAR(*guide, 3 * 9.81 + 2 * 9.81 / 2, 10);
    }
    // the last row is what the boxes show now: 15 significant digits with a decimal comma
    const auto last = cells(csv.back(), ';');
    EXPECT_EQ(last[0], t.win.texts[Text10]);
    EXPECT_EQ(last[3], t.win.texts[Text33]);
    EXPECT_NE(last[3].find(','), std::string::npos);
}

TEST_F(Recorded, AnExportBeforeAnyStartSaysSo) {
    std::ostringstream csv;
    WriteCsv(csv, recording);
    const auto lines = splitLines(csv.str(), "\r\n");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "\xEF\xBB\xBF# Vendrimar, параметры запуска: запусков не было");
    EXPECT_EQ(lines[1].rfind("T, с;fi1, град;", 0), 0u);
}

TEST_F(Recorded, ABoxWithTheSeparatorOrAQuoteIsQuotedWithItsQuotesDoubled) {
    t.win.texts[Text8] = "a;\"b\"";
    recording.runStarted();
    std::ostringstream csv;
    WriteCsv(csv, recording);
    EXPECT_NE(splitLines(csv.str(), "\r\n")[0].find(";w10=0;\"M0=a;\"\"b\"\"\";w0=10;"), std::string::npos);
}

}  // namespace
}  // namespace vendrimar::lesson

namespace vendrimar::lesson {
namespace {

TextBox boxOf(std::string_view key) {
    for (const Parameter& p : kParameters)
        if (p.key == key) return p.box;
    ADD_FAILURE() << key;
    return TextBox::Text1;
}

// Each change the run takes up stands as a comment line just before the first row run with it, in
// the file and in the copy: a step and a scale typed (read at the next update of the solution mode,
// so one typed in the test mode shows when the solution mode reads it), the method, the mode and the
// law clicked (in effect from the next update on). A box the run does not read again is no change.
TEST_F(Recorded, EveryChangeDuringTheRunStandsBeforeItsFirstRow) {
    t.win.onPump = [this](int pump) {
        if (pump == 10) {
            t.setText(boxOf("h"), "0,00002");
            t.setText(boxOf("Mx"), "1");
            t.setText(boxOf("m2"), "5");  // read by the next Start only
        }
        if (pump == 20) t.win.select(OptionButton::Option9);
        if (pump == 30) t.win.select(OptionButton::Option1);  // as its handler leaves it: elastic
        if (pump == 30) t.win.select(OptionButton::Option8);
        if (pump == 35) t.setText(boxOf("Mt"), "1");
        if (pump == 40) t.win.select(OptionButton::Option2);
        if (pump == 45) t.win.select(OptionButton::Option4);
        if (pump == 50) Stop(t.sim);
    };
    Start(t.sim);
    ASSERT_TRUE(t.win.messages.empty());
    ASSERT_EQ(recording.size(), 51u);

    auto at = [this](std::size_t row) { return shownText(recording.row(row).value[0]); };
    // the row before which each comment line stands, and the line
    const std::vector<std::pair<std::size_t, std::string>> expected{
        {10, "# изменено при T=" + at(10) + ": Mx = 1 (было 0,5)"},
        {10, "# изменено при T=" + at(10) + ": h = 0,00002 (было 0,00001)"},
        {20, "# изменено при T=" + at(20) + ": method = lagrange (было elastic)"},
        {30, "# изменено при T=" + at(30) + ": mode = test (было solution)"},
        {40, "# изменено при T=" + at(40) + ": mode = solution (было test)"},
        {40, "# изменено при T=" + at(40) + ": method = elastic (было lagrange)"},
        {40, "# изменено при T=" + at(40) + ": Mt = 1 (было 0,5)"},
        {45, "# изменено при T=" + at(45) + ": moment = sine (было constant)"},
    };
    std::ostringstream csvOut, tsvOut;
    WriteCsv(csvOut, recording);
    WriteTsv(tsvOut, recording);
    const auto csv = splitLines(csvOut.str(), "\r\n");
    const auto tsv = splitLines(tsvOut.str(), "\n");
    ASSERT_EQ(csv.size(), 2u + 51u + expected.size());
    ASSERT_EQ(tsv.size(), 1u + 51u + expected.size());
    std::size_t line = 2, next = 0;
    for (std::size_t r = 0; r < recording.size(); ++r) {
        for (; next < expected.size() && expected[next].first == r; ++next, ++line) {
            EXPECT_EQ(csv[line], expected[next].second);
            EXPECT_EQ(tsv[line - 1], expected[next].second);
        }
        EXPECT_EQ(cells(csv[line], ';')[0], at(r)) << r;
        EXPECT_EQ(cells(tsv[line - 1], '\t')[0], at(r)) << r;
        ++line;
    }
    // the new step is the one the rows after it were run with
    EXPECT_NEAR(recording.row(49).value[0] - recording.row(48).value[0], 100 * 0.00002, 1e-12);
}

// "Очистить графики" drops the rows, not the changes: those made before it stand before the first row
// kept, which the run still goes by.
TEST_F(Recorded, ChangesBeforeAClearStandBeforeTheFirstRowKept) {
    t.win.onPump = [this](int pump) {
        if (pump == 5) t.setText(boxOf("Mfi1"), "2");
        if (pump == 10) recording.clear();
        if (pump == 15) Stop(t.sim);
    };
    Start(t.sim);
    std::ostringstream tsv;
    WriteTsv(tsv, recording);
    const auto lines = splitLines(tsv.str(), "\n");
    ASSERT_EQ(lines.size(), 1u + 1u + 6u);
    EXPECT_EQ(lines[1].rfind("# изменено при T=", 0), 0u);
    EXPECT_NE(lines[1].find(": Mfi1 = 2 (было 1)"), std::string::npos);
}

}  // namespace
}  // namespace vendrimar::lesson

namespace vendrimar::lesson {
namespace {

// The unit of a quantity by its kind, as the symbol's first letters tell it, independently of the
// read-out table: angles in degrees, angular velocities, velocities, forces, moments, the energy.
std::string_view unitOfKind(std::string_view symbol) {
    const std::pair<std::string_view, std::string_view> kinds[] = {
        {"T", "с"},   {"fi", "град"}, {"w", "рад/с"}, {"V", "м/с"},
        {"dE", "%"},  {"E0", "Дж"},   {"F", "н"},     {"M", "н*м"},
    };
    for (const auto& [prefix, unit] : kinds)
        if (symbol.rfind(prefix, 0) == 0) return unit;
    return "?";
}

// Every column of the header, not a few: each read-out's column is named by the symbol its box is
// labelled with, followed by the unit of the quantity's kind; the box's number and the column's
// agree at every update; then come the model, the law and the guide's force.
TEST_F(Recorded, EveryColumnIsNamedByItsBoxsSymbolAndTheUnitOfItsKind) {
    stopAfter(3);
    Start(t.sim);
    std::ostringstream csvOut;
    WriteCsv(csvOut, recording, ByteOrderMark::Omitted);
    const auto lines = splitLines(csvOut.str(), "\r\n");
    const auto header = cells(lines[1], ';');
    ASSERT_EQ(header.size(), kReadouts.size() + 3);
    const auto last = cells(lines.back(), ';');
    for (std::size_t c = 0; c < kReadouts.size(); ++c) {
        const std::string& name = header[c];
        SCOPED_TRACE(name);
        const auto comma = name.find(", ");
        ASSERT_NE(comma, std::string::npos);
        const std::string symbol = name.substr(0, comma), unit = name.substr(comma + 2);
        // the box's caption names the same quantity ("dE%" for dE, "… E0, Дж" for E0)
        EXPECT_NE(std::string(kReadouts[c].label).find(symbol), std::string::npos);
        EXPECT_EQ(unit, unitOfKind(symbol));
        // the column holds what that box shows
        EXPECT_EQ(last[c], t.win.texts[kReadouts[c].box]);
    }
    EXPECT_EQ(header[kReadouts.size()], "модель");
    EXPECT_EQ(header[kReadouts.size() + 1], "момент сопротивления");
}

}  // namespace
}  // namespace vendrimar::lesson
