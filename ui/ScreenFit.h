#pragma once
// The windows on the screen they open on: an enlargement that fits it, and a window that would reach
// past its edge moved back inside (one that fits where it is stays where it is).

#include <QSize>

class QWidget;

namespace vendrimar::ui {

// The main window's size at factor 1, in device-independent pixels.
inline constexpr QSize kMainWindowSize{796, 556};
// What a window manager's frame adds to a window, and a desktop panel takes off a screen, at most
// in the usual desktops; --scale fit leaves room for the frame.
inline constexpr QSize kWindowFrame{16, 40};
inline constexpr int kDesktopPanel = 40;

// The largest factor, in steps of 0,25 from 5 down to 0,5, at which a window of `size` (frame
// included, `frame` extra on each axis) fits into `available`; 0,5 when none does.
double fittingScale(QSize available, QSize size, QSize frame);

// Moves a shown top-level window so that its frame lies within the available area of its screen;
// the upper-left corner wins when the window is larger than the area.
void keepOnScreen(QWidget& window);

}  // namespace vendrimar::ui
