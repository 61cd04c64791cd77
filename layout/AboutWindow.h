#pragma once
// The About window: the help text, the notice and credit line under it, and its close button; in
// twips, its own place on the screen included.

#include <string_view>

#include "core/Language.h"

#include "layout/Twips.h"

namespace vendrimar::layout {

inline constexpr Phrase kAboutTitle("About");
// the client area's corner 495 twips from the left of the screen, 5010 from the top
inline constexpr Place kAboutPlace{495, 5010, 6345, 3495};
inline constexpr Place kHelpTextPlace{0, 0, 6315, 2895};  // always with a vertical scroll bar
// The notice and credit line: one line, the label's lower part lies outside the window.
inline constexpr Place kCreditPlace{120, 3120, 4335, 615};
inline constexpr Phrase kCreditLine{"Распространяется свободно. © Авторы Vendrimar", "Free to share. © The Vendrimar authors"};
inline constexpr Phrase kCloseCaption{"Закрыть", "Close"};
inline constexpr Place kClosePlace{5040, 3150, 1215, 300};
inline constexpr std::string_view kCloseKey = "Esc";  // closes the window too

}  // namespace vendrimar::layout
