// The program's mathematical functions (core/Math.h) are glibc's, compiled into the program: on a
// large sample of the program's arguments and beyond, they give the bits of the C library's own
// functions in its variant without fused multiply-add. ctest runs this with glibc told not to use
// fma (GLIBC_TUNABLES), so that the C library's functions are that variant on every processor; with
// another glibc than 2.36, the one the files were copied from, the comparison says nothing.

#include <gtest/gtest.h>
#include <gnu/libc-version.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "core/Math.h"

namespace vendrimar {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kMin = std::numeric_limits<double>::denorm_min();
constexpr double kMax = std::numeric_limits<double>::max();

// The C library's own, called through a pointer so that the compiler cannot fold or replace them.
double (*volatile librarySin)(double) = ::sin;
double (*volatile libraryCos)(double) = ::cos;
double (*volatile libraryTan)(double) = ::tan;
double (*volatile libraryAtan)(double) = ::atan;
double (*volatile libraryAtan2)(double, double) = ::atan2;
double (*volatile libraryHypot)(double, double) = ::hypot;
double (*volatile libraryPow)(double, double) = ::pow;

bool SameBits(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b) || (std::isnan(a) && std::isnan(b));
}

std::string Hex(double v) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%a", v);
    return buf;
}

// Arguments: uniform over the program's ranges, spread over every binade, and the special values.
std::vector<double> Arguments(double range, int count, std::mt19937_64& random) {
    std::vector<double> xs = {0.0, -0.0, kMin, -kMin, kMax, -kMax, kInf, -kInf, kNaN, 1e-300, 0x1p-27,
                              M_PI, M_PI / 2, M_PI / 4, 105414350.0, 105414351.0, 1e22, 2.5e7, 710, 1};
    std::uniform_real_distribution<double> uniform(-range, range);
    std::uniform_int_distribution<std::uint64_t> anyBits;
    for (int i = 0; i < count; ++i) {
        xs.push_back(uniform(random));
        const double x = std::bit_cast<double>(anyBits(random));
        if (!std::isnan(x)) xs.push_back(x);
    }
    return xs;
}

class GlibcMathTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::string_view(gnu_get_libc_version()) != "2.36")
            GTEST_SKIP() << "the C library is glibc " << gnu_get_libc_version() << ", not 2.36";
    }
    std::mt19937_64 random{20270105};
};

TEST_F(GlibcMathTest, OneArgumentFunctionsGiveTheLibrarysBits) {
    struct Case {
        const char* name;
        double (*ours)(double);
        double (*volatile* library)(double);
        double range;
    };
    const Case cases[] = {
        {"sin", math::sin, &librarySin, 50},   {"cos", math::cos, &libraryCos, 50},
        {"tan", math::tan, &libraryTan, 50},   {"sin", math::sin, &librarySin, 1e9},
        {"cos", math::cos, &libraryCos, 1e9},  {"tan", math::tan, &libraryTan, 1e9},
        {"atan", math::atan, &libraryAtan, 3}, {"atan", math::atan, &libraryAtan, 1e6},
    };
    for (const Case& c : cases) {
        int differ = 0;
        for (double x : Arguments(c.range, 300000, random)) {
            const double ours = c.ours(x), library = (*c.library)(x);
            if (!SameBits(ours, library) && ++differ <= 5)
                ADD_FAILURE() << c.name << "(" << Hex(x) << ") = " << Hex(ours) << ", the library's " << Hex(library);
        }
        EXPECT_EQ(differ, 0) << c.name << " over ±" << c.range;
    }
}

TEST_F(GlibcMathTest, TwoArgumentFunctionsGiveTheLibrarysBits) {
    struct Case {
        const char* name;
        double (*ours)(double, double);
        double (*volatile* library)(double, double);
        double rangeX, rangeY;
    };
    const Case cases[] = {
        {"atan2", math::atan2, &libraryAtan2, 3, 3},  // the sketch's arrows, the rod's angle
        {"hypot", math::hypot, &libraryHypot, 300, 300},  // the picture boxes' circles
        {"hypot", math::hypot, &libraryHypot, 1e6, 1e6},
        {"pow", math::pow, &libraryPow, 3, 3},  // the Lagrange model's Q³ among them
        {"pow", math::pow, &libraryPow, 1e3, 40},
    };
    for (const Case& c : cases) {
        const std::vector<double> xs = Arguments(c.rangeX, 200000, random);
        const std::vector<double> ys = Arguments(c.rangeY, 200000, random);
        int differ = 0;
        for (std::size_t i = 0; i < xs.size(); ++i) {
            // every pair of the special values and the samples paired off
            const double x = xs[i], y = ys[(i * 7919) % ys.size()];
            for (const auto& [a, b] : {std::pair{x, y}, std::pair{y, x}, std::pair{x, 3.0}}) {
                const double ours = c.ours(a, b), library = (*c.library)(a, b);
                if (!SameBits(ours, library) && ++differ <= 5)
                    ADD_FAILURE() << c.name << "(" << Hex(a) << ", " << Hex(b) << ") = " << Hex(ours)
                                  << ", the library's " << Hex(library);
            }
        }
        EXPECT_EQ(differ, 0) << c.name;
    }
}

// errno as the C library sets it: a run's error checks read the results, but a caller may read errno.
TEST_F(GlibcMathTest, DomainAndRangeErrorsSetErrnoAsTheLibraryDoes) {
    const struct {
        const char* name;
        double (*call)(double, double);
        double x, y;
    } cases[] = {
        {"sin(inf)", [](double x, double) { return math::sin(x); }, kInf, 0},
        {"cos(-inf)", [](double x, double) { return math::cos(x); }, -kInf, 0},
        {"tan(inf)", [](double x, double) { return math::tan(x); }, kInf, 0},
        {"pow(-2, 0.5)", math::pow, -2, 0.5},
        {"pow(10, 400)", math::pow, 10, 400},
        {"hypot(max, max)", math::hypot, kMax, kMax},
    };
    for (const auto& c : cases) {
        errno = 0;
        c.call(c.x, c.y);
        EXPECT_NE(errno, 0) << c.name;
    }
    errno = 0;
    math::sin(1.0);
    math::pow(2, 3);
    EXPECT_EQ(errno, 0);
}

}  // namespace
}  // namespace vendrimar
