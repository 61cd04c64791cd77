#pragma once
// The help text of the About window, in UTF-8, in each language.

#include <string>

#include "core/Language.h"

namespace vendrimar::layout {

// Composed piece by piece from the first paragraph on: sixteen paragraphs separated by an empty line
// (CR LF CR LF); no line break after the last. With `allMethods` ("Все четыре метода" on) the
// paragraphs on the methods describe all four and how they are switched on; the others are the same.
std::string ComposeHelpText(bool allMethods = false);  // in the current language
std::string ComposeHelpText(Language language, bool allMethods = false);

inline constexpr int kHelpParagraphs = 16;

}  // namespace vendrimar::layout
