// Every input box against texts a user might type or paste: each either converts in the program's
// number format (decimal comma) or ends Start with its input message, leaving the rows above the bad
// one read and the rest as they were. Never a crash, a hang, or a value silently read wrong.

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "control/RunSolver.h"
#include "control/Start.h"
#include "fakes/Harness.h"

namespace vendrimar {
namespace {

using enum TextBox;
using testing::Harness;

constexpr const char* kInputError = "Введите правильно данные";

enum class Unit { Plain, Kilo, Degrees, Counter };

// One row of Start's reading order, with a valid text that differs from the window's default.
struct Row {
    TextBox box;
    double SimState::*field;  // null for the counter NC0
    Unit unit;
    const char* text;
    double value;
};

const std::vector<Row>& Rows() {
    using S = SimState;
    static const std::vector<Row> rows = {
        {Text1, &S::m1, Unit::Plain, "1,25", 1.25},      {Text2, &S::m2, Unit::Plain, "2,5", 2.5},
        {Text3, &S::m3, Unit::Plain, "3,5", 3.5},        {Text4, &S::L1, Unit::Plain, "0,75", 0.75},
        {Text5, &S::L2, Unit::Plain, "2,5", 2.5},        {Text6, &S::MF, Unit::Plain, "20", 20},
        {Text7, &S::w10, Unit::Plain, "1", 1},           {Text8, &S::M0, Unit::Plain, "0,5", 0.5},
        {Text9, &S::w0, Unit::Plain, "5", 5},            {Text11, &S::Mt, Unit::Plain, "0,25", 0.25},
        {Text12, &S::Mx, Unit::Plain, "0,25", 0.25},     {Text13, &S::Mfi2, Unit::Plain, "0,25", 0.25},
        {Text14, &S::Mw, Unit::Plain, "2", 2},           {Text15, &S::Mfi1, Unit::Plain, "2", 2},
        {Text17, &S::Fr, Unit::Plain, "7", 7},           {Text18, &S::h, Unit::Plain, "0,00002", 0.00002},
        {Text20, &S::kF, Unit::Kilo, "500000", 500000},  {Text21, &S::kj, Unit::Kilo, "5", 5},
        {Text22, &S::Yoff, Unit::Plain, "1", 1},         {Text24, &S::J4, Unit::Plain, "0,5", 0.5},
        {Text52, nullptr, Unit::Counter, "50", 50},      {Text16, &S::fi10, Unit::Degrees, "10", 10},
    };
    return rows;
}

// The field as Start stores the converted number v.
double Stored(const Row& row, const SimState& s, double v) {
    switch (row.unit) {
        case Unit::Kilo: return v * 1000;
        case Unit::Degrees: return v * s.Pi / 180;
        case Unit::Counter: return std::nearbyint(v);  // to the nearest, halves to even
        default: return v;
    }
}

double Field(const Row& row, const SimState& s) {
    return row.field ? s.*row.field : static_cast<int>(s.NC0);
}

const std::string& Megabyte(char c) {
    static std::string texts[256];
    std::string& t = texts[static_cast<unsigned char>(c)];
    if (t.empty()) t.assign(1 << 20, c);
    return t;
}

struct Case {
    std::size_t row;
    std::string text, label;
};

void PrintTo(const Case& c, std::ostream* os) { *os << "row " << c.row + 1 << ", " << c.label; }

std::vector<Case> RefusedCases() {
    const std::vector<std::pair<std::string, std::string>> texts = {
        {"", "empty"},          {" ", "blank"},         {"abc", "letters"},
        {"1,5,5", "twocommas"}, {"1e400", "overflow"},  {"-1e400", "negoverflow"},
        {"inf", "inf"},         {"NaN", "nan"},         {"1.5", "point"},
        {"1 000,5", "groups"},  {"\u22121", "unicodeminus"},
        {Megabyte('x'), "megabytejunk"}, {Megabyte('9'), "megabyteoverflow"},
    };
    std::vector<Case> cases;
    for (std::size_t r = 0; r < Rows().size(); ++r)
        for (const auto& [text, label] : texts) cases.push_back({r, text, label});
    const std::size_t nc0 = 20;
    for (const char* text : {"32767,5", "40000", "-32769"}) cases.push_back({nc0, text, "range"});
    return cases;
}

std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
    return "Text" + std::to_string(static_cast<int>(Rows()[info.param.row].box)) + "_" +
           info.param.label + "_" + std::to_string(info.index);
}

void StopAtFirstPump(Harness& t) {
    t.win.onPump = [&t](int) { Stop(t.sim); };
}

class RefusedTextTest : public ::testing::TestWithParam<Case> {};

TEST_P(RefusedTextTest, EndsStartWithTheInputMessageAndReadsOnlyTheRowsAbove) {
    const Case& c = GetParam();
    Harness t;
    StopAtFirstPump(t);
    Start(t.sim);  // a first run from the defaults
    ASSERT_TRUE(t.win.messages.empty());
    const SimState before = t.s;
    const int pumps = t.win.pumps;

    for (const Row& row : Rows()) t.setText(row.box, row.text);
    t.win.texts[Rows()[c.row].box] = c.text;
    Start(t.sim);

    ASSERT_EQ(t.win.messages.size(), 1u);
    EXPECT_EQ(t.win.messages[0].text, kInputError);
    EXPECT_EQ(t.win.messages[0].title, "Vendrimar");
    EXPECT_EQ(t.win.pumps, pumps) << "no run began";
    for (std::size_t r = 0; r < Rows().size(); ++r) {
        const Row& row = Rows()[r];
        const double expected = r < c.row ? Stored(row, t.s, row.value) : Field(row, before);
        EXPECT_EQ(Field(row, t.s), expected) << "row " << r + 1 << " (Text" << int(row.box) << ")";
    }
    EXPECT_EQ(t.s.w1, c.row > 8 ? 1.0 : before.w1) << "w1 = w10 follows the row of w0";
    EXPECT_EQ(t.s.Tn, before.Tn);
    for (int k = 1; k <= 10; ++k) EXPECT_EQ(t.s.Y(k), before.Y(k)) << "the previous run's state stays";
}

INSTANTIATE_TEST_SUITE_P(EveryBox, RefusedTextTest, ::testing::ValuesIn(RefusedCases()), CaseName);

struct Accepted {
    std::size_t row;
    std::string text;
    double value;  // the number the text stands for
};

void PrintTo(const Accepted& c, std::ostream* os) {
    *os << "row " << c.row + 1 << ", " << c.text.size() << " characters";
}

std::vector<Accepted> AcceptedCases() {
    std::vector<Accepted> cases;
    for (std::size_t r = 0; r < Rows().size(); ++r) {
        cases.push_back({r, "1,5", 1.5});
        cases.push_back({r, " \t1,5 ", 1.5});  // blanks and tabs around the number
        cases.push_back({r, "1," + Megabyte('0'), 1.0});  // a megabyte of mantissa, correctly rounded
    }
    const std::size_t nc0 = 20;
    cases.push_back({nc0, "32766,5", 32766});   // halves go to the even integer
    cases.push_back({nc0, "-32768,5", -32768});
    cases.push_back({nc0, "2,5", 2});
    return cases;
}

class AcceptedTextTest : public ::testing::TestWithParam<Accepted> {};

// Whatever the run then makes of the number (a step of 1,5 s diverges), Start has read it exactly.
TEST_P(AcceptedTextTest, ConvertsInTheProgramsNumberFormat) {
    const Accepted& c = GetParam();
    const Row& row = Rows()[c.row];
    Harness t;
    StopAtFirstPump(t);
    t.win.texts[row.box] = c.text;
    Start(t.sim);
    for (const auto& m : t.win.messages) EXPECT_NE(m.text, kInputError);
    EXPECT_LE(t.win.messages.size(), 1u);
    EXPECT_EQ(Field(row, t.s), Stored(row, t.s, c.value));
}

INSTANTIATE_TEST_SUITE_P(EveryBox, AcceptedTextTest, ::testing::ValuesIn(AcceptedCases()),
                         [](const ::testing::TestParamInfo<Accepted>& info) {
                             return "Text" + std::to_string(static_cast<int>(Rows()[info.param.row].box)) +
                                    "_" + std::to_string(info.index);
                         });

}  // namespace
}  // namespace vendrimar
