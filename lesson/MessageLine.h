#pragma once
// A message of a run without a window, made safe for a terminal and a log: one line whatever the
// file names it quotes. Control characters (C0, DEL and C1) are shown as \n, \r, \t or \xNN, and so
// is every byte that is not part of valid UTF-8; the rest, Russian included, stays as it is.

#include <string>
#include <string_view>

namespace vendrimar::lesson {

std::string EscapedForTerminal(std::string_view text);

}  // namespace vendrimar::lesson
