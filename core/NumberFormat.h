#pragma once
// The program's number format is its language's, whatever the machine's locale: a decimal comma in
// Russian, a decimal point in English, no group separators. These are the conversions of every box
// of the window; without a separator given, the current language's.

#include <optional>
#include <string>
#include <string_view>

#include "core/Language.h"

namespace vendrimar {

// Blanks and tabs around the number are ignored; an optional sign, ASCII digits with at most one
// decimal comma, an optional exponent E or e with an optional sign. Correctly rounded; underflow
// gives 0 or a subnormal. Empty, malformed, "inf", "nan" and overflowing texts give no value.
std::optional<double> parseReal(std::string_view text);
// With the decimal separators accepted given: ",." reads either (a set-up file written in any language).
std::optional<double> parseReal(std::string_view text, std::string_view decimals);

// Read as a real, rounded to the nearest integer with halves to even, then range-checked.
std::optional<int> parseInt16(std::string_view text);
std::optional<int> parseInt16(std::string_view text, std::string_view decimals);

// Up to 15 significant digits, fixed notation unless the decimal exponent is below -4 or at least
// 15; exponents as E-05 / E+20. Negative zero is "0"; non-finite values are "inf", "-inf", "nan".
// Writes into buf (kRealTextSize bytes) and returns the text; allocates nothing.
inline constexpr int kRealTextSize = 32;
std::string_view formatReal(double value, char (&buf)[kRealTextSize]);
std::string_view formatReal(double value, char (&buf)[kRealTextSize], char decimal);

// A number written in the Russian form (the form of the parameter table's defaults and of set-up
// files) in the current language's form: "0,5" is "0.5" in English. Any other text as it is.
std::string localNumberText(std::string_view text);
// The other way: a number in the current language's form written in the Russian form.
std::string russianNumberText(std::string_view text);
// A number in one language's form in another's; any other text as it is.
std::string numberTextIn(std::string_view text, Language from, Language to);

// The current language's decimal separator, as a one-character set for parseReal.
std::string_view currentDecimal();

}  // namespace vendrimar
