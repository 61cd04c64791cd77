#include "core/NumberFormat.h"

#include <fast_float/fast_float.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <system_error>

namespace vendrimar {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view trimBlanks(std::string_view t) {
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
    return t;
}

// True when t is  [sign] digits [, digits] [(E|e) [sign] digits]  with at least one mantissa digit.
bool isWellFormed(std::string_view t) {
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    int mantissaDigits = 0;
    while (i < t.size() && isDigit(t[i])) ++i, ++mantissaDigits;
    if (i < t.size() && t[i] == ',') {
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

std::optional<double> parseReal(std::string_view text) {
    const std::string_view t = trimBlanks(text);
    if (!isWellFormed(t)) return std::nullopt;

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
    for (std::size_t i = 0; i < unsigned_.size(); ++i) c[i] = unsigned_[i] == ',' ? '.' : unsigned_[i];

    double v = 0;
    const auto [end, ec] = fast_float::from_chars(c, c + unsigned_.size(), v, fast_float::chars_format::general);
    if (ec != std::errc{} || end != c + unsigned_.size()) return std::nullopt;  // never for a well-formed text
    // beyond the double range either way: an overflow (rounded to infinity) is refused, an underflow
    // is zero or a subnormal, as rounded
    if (std::isinf(v)) return std::nullopt;
    return v;
}

std::optional<int> parseInt16(std::string_view text) {
    const std::optional<double> v = parseReal(text);
    if (!v) return std::nullopt;
    const double rounded = std::nearbyint(*v);  // the default rounding: to nearest, halves to even
    if (rounded < -32768.0 || rounded > 32767.0) return std::nullopt;
    return static_cast<int>(rounded);
}

std::string_view formatReal(double value, char (&buf)[kRealTextSize]) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
    if (value == 0.0) return "0";  // negative zero included

    // %.15G: general format with 15 significant digits, trailing zeros dropped, whatever the locale
    // (fmt takes none unless told); at most "-1.23456789012345E-308", well inside the buffer
    const auto res = fmt::format_to_n(buf, kRealTextSize, FMT_STRING("{:.15G}"), value);
    const std::size_t size = std::min<std::size_t>(res.size, kRealTextSize);
    for (std::size_t i = 0; i < size; ++i) {
        if (buf[i] == '.') buf[i] = ',';
    }
    return {buf, size};
}

}  // namespace vendrimar
