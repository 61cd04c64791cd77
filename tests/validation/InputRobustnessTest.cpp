// Every input box against texts a user might type or paste: each either converts in the program's
// number format (decimal comma) or ends Start with its input message, leaving the rows above the bad
// one read and the rest as they were. Never a crash, a hang, or a value silently read wrong.

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "control/RunSolver.h"
#include "control/Start.h"
#include "core/Parameters.h"
#include "fakes/Harness.h"

namespace vendrimar {
namespace {

using enum TextBox;
using testing::Harness;

constexpr const char* kInputError = "Введите правильно данные";

// A valid text for every parameter that differs from the window's default, and its number.
struct Alternative {
    std::string_view key;
    const char* text;
    double value;
};
constexpr Alternative kAlternatives[] = {
    {"m1", "1,25", 1.25},   {"m2", "2,5", 2.5},     {"m3", "3,5", 3.5},       {"L1", "0,75", 0.75},
    {"L2", "2,5", 2.5},     {"MF", "20", 20},       {"w10", "1", 1},          {"M0", "0,5", 0.5},
    {"w0", "5", 5},         {"Mt", "0,25", 0.25},   {"Mx", "0,25", 0.25},     {"Mfi2", "0,25", 0.25},
    {"Mw", "2", 2},         {"Mfi1", "2", 2},       {"Fr", "7", 7},           {"h", "0,00002", 0.00002},
    {"kF", "500000", 500000}, {"kj", "5", 5},       {"Yoff", "1", 1},         {"J4", "0,5", 0.5},
    {"NC0", "50", 50},      {"fi10", "10", 10},
};

// One row of Start's reading order, with its alternative text.
struct Row {
    const Parameter* parameter;
    TextBox box;
    const char* text;
    double value;
};

const std::vector<Row>& Rows() {
    static const std::vector<Row> rows = [] {
        std::vector<Row> r;
        for (const Parameter& p : kParameters)
            for (const Alternative& a : kAlternatives)
                if (a.key == p.key) r.push_back({&p, p.box, a.text, a.value});
        return r;
    }();
    return rows;
}

std::size_t RowOf(std::string_view key) {
    std::size_t r = 0;
    while (r < Rows().size() && Rows()[r].parameter->key != key) ++r;
    return r;
}

TEST(InputRows, EveryParameterHasAnAlternativeText) { EXPECT_EQ(Rows().size(), kParameters.size()); }

// The field as Start stores the converted number v.
double Stored(const Row& row, const SimState& s, double v) {
    switch (row.parameter->conversion) {
        case Conversion::ThousandTimes: return v * 1000;
        case Conversion::DegreesToRadians: return v * s.Pi / 180;
        case Conversion::Counter: return std::nearbyint(v);  // to the nearest, halves to even
        case Conversion::Real: break;
    }
    return v;
}

double Field(const Row& row, const SimState& s) {
    const Parameter& p = *row.parameter;
    return p.real ? s.*p.real : static_cast<int>(s.*p.counter);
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
    const std::size_t nc0 = RowOf("NC0");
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
    const std::size_t nc0 = RowOf("NC0");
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
