#pragma once
// The set-up file: a small UTF-8 text a teacher can also write by hand.
//
//   vendrimar-setup 1          the first line, always
//   # a comment                blank lines and lines beginning with # are skipped
//   m1 = 1                     every input box, by its key in kParameters, as typed
//   mode = solution            solution | test
//   method = elastic           elastic | lagrange | virtual-displacements | lagrange1 (the last two switch the
//                              four methods on; the test mode runs on elastic only)
//   moment = constant          constant | sine
//   plot = fi1 w1 fi2 w2       the read-outs on the oscillogram, by their labels, any order
//   limit270 = 0               "fi1 > 270": 0 | 1
//
// Blanks around a key and a value are not part of them; a value with blanks of its own at either
// end is written between double quotes, which are then taken off. A key appears at most once; one
// left out takes its default (a file of the first line alone is the default set-up). A file with
// anything else (an unknown key, a key twice, a value a key does not take) is refused as a whole.

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "lesson/SetUp.h"

namespace vendrimar::lesson {

inline constexpr std::string_view kSetUpMagic = "vendrimar-setup 1";
inline constexpr std::size_t kMaxValueBytes = 256;      // far more than any box needs
inline constexpr std::size_t kMaxLineBytes = 1024;      // a key, blanks, a quoted value and room to spare
inline constexpr std::size_t kMaxSetUpFileBytes = 1 << 20;  // a set-up is a few hundred bytes

// The option groups' keys and words, as the file and the CSV export write them.
inline constexpr std::string_view kModeKey = "mode", kMethodKey = "method", kMomentKey = "moment",
                                  kPlotKey = "plot", kLimitKey = "limit270";
std::string_view word(Mode m);
std::string_view word(Method m);
std::string_view word(Moment m);
std::string plotWords(const LessonSetUp& s);  // "fi1 w1 fi2 w2"

std::string FormatSetUpFile(const LessonSetUp& s);

// Why a set-up cannot be written so that it reads back the same (a box text too long or with a
// line break in it); nothing when it can.
std::optional<std::string> UnsavableReason(const LessonSetUp& s);

struct SetUpFileError {
    int line = 0;  // 1-based; 0 when the file as a whole is at fault (empty, too large)
    std::string reason;
};
std::variant<LessonSetUp, SetUpFileError> ParseSetUpFile(std::string_view bytes);

// "Параметры не открыты: …" naming the file and the first bad line.
std::string SetUpErrorMessage(std::string_view fileName, const SetUpFileError& error);
// The same on one line, for standard error.
std::string SetUpErrorLine(std::string_view fileName, const SetUpFileError& error);

}  // namespace vendrimar::lesson
