#include "ui/HelpText.h"

#include "layout/AboutWindow.h"
#include "layout/HelpText.h"

namespace vendrimar::ui {

QString composeHelpText() { return QString::fromStdString(layout::ComposeHelpText()); }

const char* const kCreditLine = layout::kCreditLine.data();

}  // namespace vendrimar::ui
