#pragma once
// The help text of the About window as Qt's text (layout/HelpText.h).
#include <QString>

#include "layout/HelpText.h"

namespace vendrimar::ui {

// The help text of the About window, composed piece by piece from the first paragraph on. Sixteen
// paragraphs separated by an empty line (CR LF CR LF); no line break after the last. With
// `allMethods` the paragraphs on the methods describe all four.
QString composeHelpText(bool allMethods = false);

inline constexpr int kHelpParagraphs = layout::kHelpParagraphs;

// The notice and credit line under the help text: one line, the label's lower part lies outside
// the window.
extern const char* const kCreditLine;

}  // namespace vendrimar::ui
