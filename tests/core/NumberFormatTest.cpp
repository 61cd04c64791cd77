// The program's number format: a decimal comma whatever the machine's locale.

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <locale.h>
#include <optional>
#include <string>

#include "core/NumberFormat.h"

namespace vendrimar {
namespace {

struct ParseCase {
    const char* text;
    bool converts;
    double value;
};

class ParseRealTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseRealTest, ConvertsOrRefuses) {
    const ParseCase& c = GetParam();
    const auto v = parseReal(c.text);
    ASSERT_EQ(v.has_value(), c.converts) << '"' << c.text << '"';
    if (c.converts) {
        EXPECT_EQ(*v, c.value) << '"' << c.text << '"';
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ParseRealTest,
    ::testing::Values(ParseCase{"0,5", true, 0.5}, ParseCase{"0,00001", true, 1e-5},
                      ParseCase{"1000000", true, 1e6}, ParseCase{"  -2,5\t", true, -2.5},
                      ParseCase{"+3", true, 3}, ParseCase{",5", true, 0.5}, ParseCase{"5,", true, 5},
                      ParseCase{"1E-05", true, 1e-5}, ParseCase{"1,5e+20", true, 1.5e20},
                      ParseCase{"1E-400", true, 0.0}, ParseCase{"0,1", true, 0.1},
                      ParseCase{"", false, 0}, ParseCase{" ", false, 0}, ParseCase{"abc", false, 0},
                      ParseCase{"1.5", false, 0}, ParseCase{"1,5,5", false, 0},
                      ParseCase{"1 000,5", false, 0}, ParseCase{"1E400", false, 0},
                      ParseCase{"-1e400", false, 0}, ParseCase{"inf", false, 0},
                      ParseCase{"NaN", false, 0}, ParseCase{"0x10", false, 0},
                      ParseCase{",", false, 0}, ParseCase{"1E", false, 0}, ParseCase{"E5", false, 0},
                      ParseCase{"\xe2\x88\x92" "1", false, 0}, ParseCase{"1e+", false, 0}));

// At the ends of the double range: correctly rounded to the last double or the least subnormal, an
// underflow to zero, an overflow refused, however the digits and the exponent share the decades.
INSTANTIATE_TEST_SUITE_P(
    RangeEnds, ParseRealTest,
    ::testing::Values(ParseCase{"1,7976931348623158E308", true, std::numeric_limits<double>::max()},
                      ParseCase{"1,7976931348623159E308", false, 0},
                      ParseCase{"0,0001E312", true, 1e308}, ParseCase{"1000E305", true, 1e308},
                      ParseCase{"10000E305", false, 0}, ParseCase{"123E99999999999999999999", false, 0},
                      ParseCase{"2,4703282292062328E-324", true, std::numeric_limits<double>::denorm_min()},
                      ParseCase{"2,4703282292062327E-324", true, 0.0},
                      ParseCase{"1000E-327", true, 0.0}, ParseCase{"0,001E-321", true, 0.0},
                      ParseCase{"1E-310", true, 1e-310}, ParseCase{"0E99999", true, 0.0},
                      ParseCase{"1E-99999999999999999999", true, 0.0}));

TEST(ParseReal, UnderflowKeepsTheSign) {
    EXPECT_TRUE(std::signbit(*parseReal("-1E-400")));
    EXPECT_FALSE(std::signbit(*parseReal("+1E-400")));
}

// A machine whose locale writes a decimal comma (the program's own users' usually does) must read
// and write exactly as any other. scripts/deps.sh generates ru_RU.UTF-8 for this test.
struct LocaleRestorer {
    ~LocaleRestorer() { std::setlocale(LC_ALL, saved.c_str()); }
    std::string saved = std::setlocale(LC_ALL, nullptr);
};

TEST(NumberFormat, ReadsAndWritesTheSameUnderACommaLocale) {
    const LocaleRestorer restorer;
    ASSERT_TRUE(std::setlocale(LC_ALL, "ru_RU.UTF-8"))
        << "the locale ru_RU.UTF-8 is missing: scripts/deps.sh generates it";
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    EXPECT_EQ(parseReal("0,5"), 0.5);
    EXPECT_EQ(parseReal("-1,5e+20"), -1.5e20);
    EXPECT_EQ(parseReal("0,1"), 0.1);
    EXPECT_EQ(parseReal("1E400"), std::nullopt);
    EXPECT_EQ(parseReal("1.5"), std::nullopt);
    EXPECT_EQ(parseInt16("2,5"), 2);
    char buf[kRealTextSize];
    EXPECT_EQ(formatReal(14.715, buf), "14,715");
    EXPECT_EQ(formatReal(1234567.5, buf), "1234567,5");
    EXPECT_EQ(formatReal(1.5e20, buf), "1,5E+20");
}

TEST(ParseReal, IgnoresTheMachineLocale) {
    // a locale whose own decimal separator is the point must not make "0,5" read as 5 or fail
    const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
    if (std::setlocale(LC_NUMERIC, "C.UTF-8") || std::setlocale(LC_NUMERIC, "C")) {
        EXPECT_EQ(parseReal("0,5"), 0.5);
        EXPECT_FALSE(parseReal("0.5"));
    }
    std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(ParseReal, LongTextsConvertOrRefuseWithoutHarm) {
    EXPECT_FALSE(parseReal(std::string(1 << 20, '7') + "x"));
    EXPECT_FALSE(parseReal(std::string(1 << 20, '7')));  // beyond the double range
    EXPECT_EQ(parseReal("0," + std::string(1 << 20, '0') + "1"), 0.0);
}

struct Int16Case {
    const char* text;
    bool converts;
    int value;
};

class ParseInt16Test : public ::testing::TestWithParam<Int16Case> {};

TEST_P(ParseInt16Test, RoundsHalvesToEvenAndChecksTheRange) {
    const Int16Case& c = GetParam();
    const auto v = parseInt16(c.text);
    ASSERT_EQ(v.has_value(), c.converts) << c.text;
    if (c.converts) {
        EXPECT_EQ(*v, c.value) << c.text;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ParseInt16Test,
    ::testing::Values(Int16Case{"100", true, 100}, Int16Case{"2,5", true, 2},
                      Int16Case{"3,5", true, 4}, Int16Case{"-2,5", true, -2},
                      Int16Case{"2,51", true, 3}, Int16Case{"32767", true, 32767},
                      Int16Case{"32767,5", false, 0}, Int16Case{"-32768,5", true, -32768},
                      Int16Case{"-32769", false, 0}, Int16Case{"40000", false, 0},
                      Int16Case{"", false, 0}, Int16Case{"1E400", false, 0}));

struct FormatCase {
    double value;
    const char* text;
};

class FormatRealTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatRealTest, FifteenDigitsWithADecimalComma) {
    char buf[kRealTextSize];
    EXPECT_EQ(formatReal(GetParam().value, buf), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Values, FormatRealTest,
    ::testing::Values(FormatCase{14.715, "14,715"}, FormatCase{1e-5, "1E-05"},
                      FormatCase{0.0001, "0,0001"}, FormatCase{1.5e20, "1,5E+20"},
                      FormatCase{123456789012345.0, "123456789012345"}, FormatCase{1e15, "1E+15"},
                      FormatCase{-0.0, "0"}, FormatCase{0.1 + 0.2, "0,3"},
                      FormatCase{-2.5, "-2,5"}, FormatCase{1.0 / 3, "0,333333333333333"},
                      FormatCase{-1.7976931348623157e308, "-1,79769313486232E+308"},
                      FormatCase{std::numeric_limits<double>::infinity(), "inf"},
                      FormatCase{-std::numeric_limits<double>::infinity(), "-inf"},
                      FormatCase{std::numeric_limits<double>::quiet_NaN(), "nan"},
                      FormatCase{-std::numeric_limits<double>::quiet_NaN(), "nan"}));

TEST(FormatReal, ReadsBackAsTheSameNumberToFifteenDigits) {
    char buf[kRealTextSize];
    for (double v : {64.715, -9.81, 3.141592654, 1e-300, 6.02e23}) {
        const auto back = parseReal(formatReal(v, buf));
        ASSERT_TRUE(back);
        EXPECT_NEAR(*back, v, std::fabs(v) * 1e-14);
    }
}

}  // namespace
}  // namespace vendrimar
