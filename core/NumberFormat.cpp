#include "core/NumberFormat.h"

#include <fast_float/fast_float.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

#include "core/Language.h"

namespace vendrimar {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view trimBlanks(std::string_view t) {
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
    return t;
}

// True when t is  [sign] digits [, digits] [(E|e) [sign] digits]  with at least one mantissa digit,
// the separator one of the decimals given.
bool isWellFormed(std::string_view t, std::string_view decimals) {
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    int mantissaDigits = 0;
    while (i < t.size() && isDigit(t[i])) ++i, ++mantissaDigits;
    if (i < t.size() && decimals.find(t[i]) != std::string_view::npos) {
        ++i;
        while (i < t.size() && isDigit(t[i])) ++i, ++mantissaDigits;
    }
    if (mantissaDigits == 0) return false;
    if (i < t.size() && (t[i] == 'E' || t[i] == 'e')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        int exponentDigits = 0;
        while (i < t.size() && isDigit(t[i])) ++i, ++exponentDigits;
        if (exponentDigits == 0) return false;
    }
    return i == t.size();
}

}  // namespace

std::string_view currentDecimal() {
    static constexpr auto decimals = [] {
        std::array<char, kLanguageCount> d{};
        for (std::size_t i = 0; i < kLanguageCount; ++i) d[i] = kLanguages[i].decimal;
        return d;
    }();
    return {&decimals[static_cast<std::size_t>(CurrentLanguage())], 1};
}

std::optional<double> parseReal(std::string_view text) { return parseReal(text, currentDecimal()); }

namespace {
std::string withSeparator(std::string_view text, char from, char to) {
    std::string out(text);
    if (from == to || !parseReal(text, {&from, 1})) return out;
    std::replace(out.begin(), out.end(), from, to);
    return out;
}
}  // namespace

std::string localNumberText(std::string_view text) { return withSeparator(text, ',', currentDecimal().front()); }
std::string numberTextIn(std::string_view text, Language from, Language to) {
    return withSeparator(text, LanguageOf(from).decimal, LanguageOf(to).decimal);
}
std::string russianNumberText(std::string_view text) { return withSeparator(text, currentDecimal().front(), ','); }

std::optional<double> parseReal(std::string_view text, std::string_view decimals) {
    const std::string_view t = trimBlanks(text);
    if (!isWellFormed(t, decimals)) return std::nullopt;

    // Short texts (every real input) are converted in a stack buffer, so reading a box allocates
    // nothing; only an absurdly long one takes the heap.
    char small[128];
    std::string large;
    char* c = small;
    if (t.size() >= sizeof small) {
        large.resize(t.size());
        c = large.data();
    }
    // fast_float reads the C library's own format whatever the locale, correctly rounded, as
    // std::from_chars does where the standard library has it; it wants a point for the comma and no
    // plus sign
    const std::string_view unsigned_ = t.front() == '+' ? t.substr(1) : t;
    for (std::size_t i = 0; i < unsigned_.size(); ++i) c[i] = unsigned_[i] == ',' ? '.' : unsigned_[i];  // the separator was checked

    double v = 0;
    const auto [end, ec] = fast_float::from_chars(c, c + unsigned_.size(), v, fast_float::chars_format::general);
    if (ec != std::errc{} || end != c + unsigned_.size()) return std::nullopt;  // never for a well-formed text
    // beyond the double range either way: an overflow (rounded to infinity) is refused, an underflow
    // is zero or a subnormal, as rounded
    if (std::isinf(v)) return std::nullopt;
    return v;
}

std::optional<int> parseInt16(std::string_view text) { return parseInt16(text, currentDecimal()); }

std::optional<int> parseInt16(std::string_view text, std::string_view decimals) {
    const std::optional<double> v = parseReal(text, decimals);
    if (!v) return std::nullopt;
    const double rounded = std::nearbyint(*v);  // the default rounding: to nearest, halves to even
    if (rounded < -32768.0 || rounded > 32767.0) return std::nullopt;
    return static_cast<int>(rounded);
}

std::string_view formatReal(double value, char (&buf)[kRealTextSize]) {
    return formatReal(value, buf, currentDecimal().front());
}

std::string_view formatReal(double value, char (&buf)[kRealTextSize], char decimal) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
    if (value == 0.0) return "0";  // negative zero included

    // %.15G: general format with 15 significant digits, trailing zeros dropped, whatever the locale;
    // at most "-1.23456789012345E-308", well inside the buffer. The standard library's to_chars
    // where it has the floating-point one (two thirds of fmt's time), fmt where it lacks it (the web
    // build's); the same text either way (tests/core/NumberLibrariesTest.cpp).
#if defined(__cpp_lib_to_chars)
    const auto res = std::to_chars(buf, buf + kRealTextSize, value, std::chars_format::general, 15);
    const auto size = static_cast<std::size_t>(res.ptr - buf);
#else
    const auto res = fmt::format_to_n(buf, kRealTextSize, FMT_STRING("{:.15G}"), value);
    const std::size_t size = std::min<std::size_t>(res.size, kRealTextSize);
#endif
    for (std::size_t i = 0; i < size; ++i) {
        if (buf[i] == '.') buf[i] = decimal;
        else if (buf[i] == 'e') buf[i] = 'E';
    }
    return {buf, size};
}

}  // namespace vendrimar
