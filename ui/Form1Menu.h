#pragma once
// The context menu of the main window's free area. Each group of commands adds itself to it.

#include <functional>

#include "ui/Pace.h"

class QMenu;

// The property of every menu entry made from the command table: its command (layout/Commands.h),
// by which the entry is captioned again in another language.
inline constexpr const char* kCommandProperty = "vendrimarCommand";

namespace vendrimar::ui {

class RunPacer;

// The submenu "Темп показа": as fast as possible, real time, slow motion; the ticked entry is the
// pacer's pace, and choosing one sets it, during a run too, and then tells `chosen`.
void addPaceMenu(QMenu& menu, RunPacer& pacer, std::function<void(Pace)> chosen = {});

}  // namespace vendrimar::ui
