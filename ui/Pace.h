#pragma once
// The run paces of lesson/, under the names the window's code uses.

#include "lesson/Pace.h"

namespace vendrimar::ui {

using lesson::Pace;
using lesson::clockSecondsPerModelSecond;
using lesson::paceFromName;
using lesson::paceName;

}  // namespace vendrimar::ui
