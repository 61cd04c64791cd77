#pragma once
#include <QString>

namespace vendrimar::ui {

// The help text of the About window, composed piece by piece from the first paragraph on. Sixteen
// paragraphs separated by an empty line (CR LF CR LF); no line break after the last.
QString composeHelpText();

inline constexpr int kHelpParagraphs = 16;

// The credit line under the help text.
extern const char* const kCreditLine;

}  // namespace vendrimar::ui
