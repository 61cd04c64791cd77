#pragma once
// The main window's controls as the page builds them: each control's kind, name, caption, place and
// size in pixels, tooltip and accessible name, from the window's layout tables; handed to the page
// once, as JSON.

#include <cstddef>
#include <string>

#include "lesson/SetUpFile.h"

namespace vendrimar::web {

std::string LayoutJson();

// The most of a file the page reads for "Открыть параметры": one byte past the largest set-up file,
// so that a larger file is refused as too large rather than read whole.
inline constexpr std::size_t kOpenFileLimit = lesson::kMaxSetUpFileBytes + 1;

}  // namespace vendrimar::web
