#pragma once
// The context menu of the main window's free area. Each group of commands adds itself to it.

#include <functional>

#include "ui/Pace.h"

class QMenu;

namespace vendrimar::ui {

class RunPacer;

// The submenu "Темп показа": as fast as possible, real time, slow motion; the ticked entry is the
// pacer's pace, and choosing one sets it, during a run too, and then tells `chosen`.
void addPaceMenu(QMenu& menu, RunPacer& pacer, std::function<void(Pace)> chosen = {});

}  // namespace vendrimar::ui
