#include "core/NumberFormat.h"

#include <algorithm>
#include <charconv>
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

// The decimal exponent of the leading significant digit of a well-formed text that is not zero:
// 2 for "123,4", -3 for "0,00123", 400 for "1E400". The exponent is read saturated.
long long leadingDecade(std::string_view t) {
    std::size_t i = (t.front() == '+' || t.front() == '-') ? 1 : 0;
    long long integerDigits = 0, digits = 0, firstSignificant = -1;
    bool fraction = false;
    for (; i < t.size() && (isDigit(t[i]) || t[i] == ','); ++i) {
        if (t[i] == ',') {
            fraction = true;
            continue;
        }
        if (!fraction) ++integerDigits;
        if (firstSignificant < 0 && t[i] != '0') firstSignificant = digits;
        ++digits;
    }
    long long exponent = 0;
    if (i < t.size()) {  // past the E or e
        ++i;
        const bool negative = t[i] == '-';
        if (t[i] == '+' || t[i] == '-') ++i;
        for (; i < t.size(); ++i) exponent = std::min(exponent * 10 + (t[i] - '0'), 1'000'000'000'000LL);
        if (negative) exponent = -exponent;
    }
    return integerDigits - 1 - firstSignificant + exponent;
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
    // std::from_chars reads the C library's own format whatever the locale, correctly rounded; it
    // wants a point for the comma and no plus sign
    const std::string_view unsigned_ = t.front() == '+' ? t.substr(1) : t;
    for (std::size_t i = 0; i < unsigned_.size(); ++i) c[i] = unsigned_[i] == ',' ? '.' : unsigned_[i];

    double v = 0;
    const auto [end, ec] = std::from_chars(c, c + unsigned_.size(), v, std::chars_format::general);
    if (ec == std::errc::result_out_of_range) {
        // beyond the double range either way: an overflow is refused, an underflow is zero
        if (leadingDecade(t) >= 0) return std::nullopt;
        return t.front() == '-' ? -0.0 : 0.0;
    }
    if (ec != std::errc{} || end != c + unsigned_.size()) return std::nullopt;  // never for a well-formed text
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

    // %.15G: general format with 15 significant digits, trailing zeros dropped.
    const auto res = std::to_chars(buf, buf + kRealTextSize, value, std::chars_format::general, 15);
    for (char* p = buf; p != res.ptr; ++p) {
        if (*p == '.') *p = ',';
        else if (*p == 'e') *p = 'E';
    }
    return {buf, static_cast<std::size_t>(res.ptr - buf)};
}

}  // namespace vendrimar
