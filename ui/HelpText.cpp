#include "ui/HelpText.h"

#include "layout/AboutWindow.h"
#include "layout/HelpText.h"

namespace vendrimar::ui {

QString composeHelpText(bool allMethods) { return QString::fromStdString(layout::ComposeHelpText(allMethods)); }

const char* const kCreditLine = layout::kCreditLine.data();

}  // namespace vendrimar::ui
