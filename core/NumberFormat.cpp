#include "core/NumberFormat.h"

#include <cerrno>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <string>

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

// strtod in the C locale, so that the machine's locale never changes what a text means.
locale_t cLocale() {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}

double convertWellFormed(const char* cText) {
    errno = 0;
    char* end = nullptr;
    return strtod_l(cText, &end, cLocale());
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
    for (std::size_t i = 0; i < t.size(); ++i) c[i] = t[i] == ',' ? '.' : t[i];
    c[t.size()] = '\0';

    const double v = convertWellFormed(c);
    if (std::isinf(v)) return std::nullopt;  // overflow of the double range; underflow is fine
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
