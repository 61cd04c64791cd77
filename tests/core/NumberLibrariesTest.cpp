// The number format's two ways, the desktop's and the web build's, whose standard library lacks the
// floating-point std::from_chars and std::to_chars: reading with fast_float against from_chars, and
// writing with to_chars (formatReal on the desktop) against fmt (the page's). The texts of the
// read-outs and the values read from the boxes must be the same bytes and bits whichever of them
// does the work. The way this build does not take is kept here only, as the yardstick.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include "core/Bits.h"
#include "core/NumberFormat.h"

namespace vendrimar {
namespace {

double fromBits(std::uint64_t b) {
    double v;
    std::memcpy(&v, &b, sizeof v);
    return v;
}

// The program's read-out text the web build's way: fmt's {:.15G}, the comma for the point.
std::string formatWithFmt(double value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
    if (value == 0.0) return "0";
    std::string s = fmt::format(FMT_STRING("{:.15G}"), value);
    for (char& c : s)
        if (c == '.') c = ',';
    return s;
}

// A well-formed box text read the standard library's way: std::from_chars on the text with a point,
// and at a result out of range whether the text's value is at least 1 (refused) or below (zero).
std::optional<double> parseWithStd(std::string text) {
    const bool plus = text.front() == '+';
    if (plus) text.erase(0, 1);
    for (char& c : text) if (c == ',') c = '.';
    double v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec == std::errc::result_out_of_range) {
        // the standard library's strtod tells overflow (±HUGE_VAL) from underflow (a zero or subnormal)
        const double s = std::strtod(text.c_str(), nullptr);
        if (std::isinf(s)) return std::nullopt;
        return text.front() == '-' ? -0.0 : 0.0;
    }
    EXPECT_EQ(ec, std::errc{}) << text;
    EXPECT_EQ(end, text.data() + text.size()) << text;
    return v;
}

void expectSameText(double v) {
    char buf[kRealTextSize];
    ASSERT_EQ(formatReal(v, buf), formatWithFmt(v)) << "bits 0x" << std::hex << bitsOf(v);
}

void expectSameValue(const std::string& text) {
    const std::optional<double> mine = parseReal(text);
    const std::optional<double> std_ = parseWithStd(text);
    ASSERT_EQ(mine.has_value(), std_.has_value()) << '"' << text << '"';
    if (mine) {
        ASSERT_EQ(bitsOf(*mine), bitsOf(*std_)) << '"' << text << '"';
    }
}

// A double's text as the box would be typed: the comma, E or e, sometimes a plus sign.
std::string boxText(const char* first, const char* last, std::mt19937_64& rng) {
    std::string s(first, last);
    for (char& c : s) {
        if (c == '.') c = ',';
        else if (c == 'e' && rng() % 2) c = 'E';
    }
    if (s.front() != '-' && rng() % 4 == 0) s.insert(0, "+");
    return s;
}

// The doubles that formats and roundings hinge on: the range's ends, the subnormals, the switch
// to E notation at 1e-5 and 1e15, the signed zeros, decimal ties at the 15th digit.
std::vector<double> boundaryValues() {
    std::vector<double> v = {0.0, -0.0, 1e-5, 1e-4, 9.99999999999999e-5, 1e15, 1e15 - 1, 1e15 + 2,
                             999999999999999.4, 999999999999999.5, 999999999999999.6, 0.5, 1.5, 2.5,
                             -0.5, 0.1, 0.2, 0.3, 14.715, 64.715, 1.0 / 3, 2.0 / 3,
                             std::numeric_limits<double>::max(), std::numeric_limits<double>::min(),
                             std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::epsilon(),
                             std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::quiet_NaN()};
    for (int e = -330; e <= 310; ++e) {
        const double p = std::pow(10.0, e);
        v.insert(v.end(), {p, -p, std::nextafter(p, 0.0), std::nextafter(p, INFINITY)});
    }
    // the subnormals' ends and a spread of them
    for (std::uint64_t m = 1; m < (std::uint64_t{1} << 52); m = m * 3 + 1) v.push_back(fromBits(m));
    v.push_back(fromBits((std::uint64_t{1} << 52) - 1));
    // ties at the 15th significant digit: integers of 16 digits ending in 5 (exact below 2^53), and
    // the same shifted by powers of two, which keep the last digit 5 exact
    std::mt19937_64 rng(15);
    for (int i = 0; i < 2000; ++i) {
        const double tie = static_cast<double>((100'000'000'000'000 + rng() % 800'000'000'000'000) * 10 + 5);
        v.insert(v.end(), {tie, -tie, std::ldexp(tie, -(1 + static_cast<int>(rng() % 40)))});
    }
    return v;
}

TEST(NumberLibraries, ReadOutTextsAreFmtsAtTheBoundaries) {
    for (double v : boundaryValues()) expectSameText(v);
}

TEST(NumberLibraries, ReadOutTextsAreFmtsForRandomBitPatterns) {
    std::mt19937_64 rng(20270103);
    for (int i = 0; i < 2'000'000; ++i) expectSameText(fromBits(rng()));
    // and numbers of the read-outs' own sizes, whose 15 digits are mostly all significant
    std::uniform_real_distribution<double> modest(-1e6, 1e6);
    for (int i = 0; i < 500'000; ++i) expectSameText(modest(rng));
}

TEST(NumberLibraries, BoxValuesAreTheStandardLibrarysForTheTextsOfDoubles) {
    std::mt19937_64 rng(1);
    std::vector<double> values = boundaryValues();
    for (int i = 0; i < 300'000; ++i) values.push_back(fromBits(rng()));
    for (double v : values) {
        if (!std::isfinite(v)) continue;
        char buf[64];
        // shortest, 15 digits (the read-outs' own), 17 digits, and one digit short of exact
        for (int precision : {-1, 15, 17, 16}) {
            const auto res = precision < 0 ? std::to_chars(buf, buf + sizeof buf, v)
                                           : std::to_chars(buf, buf + sizeof buf, v,
                                                           std::chars_format::scientific, precision);
            expectSameValue(boxText(buf, res.ptr, rng));
        }
    }
}

TEST(NumberLibraries, BoxValuesAreTheStandardLibrarysAtAndAroundTiesBetweenDoubles) {
    // the exact midpoint of two neighbouring doubles (exact in long double), written in full, then
    // cut short and nudged, where a reading that is not correctly rounded goes wrong
    std::mt19937_64 rng(2);
    for (int i = 0; i < 100'000; ++i) {
        const int exponent = static_cast<int>(rng() % 2000) - 1000;  // long double's range covers it
        const double d = std::ldexp(1.0 + static_cast<double>(rng() >> 12) * 0x1p-52, exponent);
        const long double mid = (static_cast<long double>(d) + std::nextafter(d, INFINITY)) / 2;
        char buf[1200];
        const auto res = std::to_chars(buf, buf + sizeof buf, mid, std::chars_format::scientific, 1100);
        std::string exact(buf, res.ptr);
        const std::size_t e = exact.find('e');
        std::string mantissa = exact.substr(0, e), tail = exact.substr(e);
        while (mantissa.back() == '0') mantissa.pop_back();
        mantissa = boxText(mantissa.data(), mantissa.data() + mantissa.size(), rng);
        expectSameValue(mantissa + tail);
        expectSameValue(mantissa + "1" + tail);
        expectSameValue(mantissa.substr(0, mantissa.size() - 1) + tail);
        expectSameValue("-" + mantissa.substr(mantissa.front() == '+', 20 + rng() % 20) + tail);
    }
}

TEST(NumberLibraries, BoxValuesAreTheStandardLibrarysForTypedDigits) {
    // digits as a person or a set-up file gives them: any length, the comma anywhere, any exponent,
    // beyond the range either way too
    std::mt19937_64 rng(3);
    for (int i = 0; i < 300'000; ++i) {
        std::string t = rng() % 3 ? "" : (rng() % 2 ? "-" : "+");
        const int digits = 1 + static_cast<int>(rng() % (rng() % 8 ? 20 : 60));
        const int comma = static_cast<int>(rng() % (digits + 2)) - 1;
        for (int k = 0; k < digits; ++k) {
            if (k == comma) t += ',';
            t += static_cast<char>('0' + (rng() % 4 ? rng() % 10 : 0));
        }
        if (comma == digits) t += ',';
        if (rng() % 3) {
            t += rng() % 2 ? 'E' : 'e';
            if (rng() % 2) t += rng() % 2 ? '-' : '+';
            t += std::to_string(rng() % 5 ? rng() % 350 : rng() % 100'000);
        }
        expectSameValue(t);
    }
}

}  // namespace
}  // namespace vendrimar
