#pragma once
// The windows by keyboard alone: Enter presses a focused button as Space does, Tab enters a group
// of options at its selected option, and the run buttons have function keys, which no text box
// uses.

#include <QKeySequence>

#include "ui/Form1Controls.h"

class QWidget;

namespace vendrimar::ui {

// Enter and Return press every push button of `window` that has the focus.
void pressButtonsOnEnter(QWidget* window);

// The run buttons' keys: F5 "Начать", F6 "Остановить", F7 "Продолжить", F8 "Сделать NC0 шагов
// решения". They work from anywhere in the main window, a text box included.
void setRunShortcuts(const Form1Controls& controls);
QKeySequence runShortcut(int command);  // empty for a button without one

// The widget Tab (or Shift+Tab) moves to from `from` in `window`, as Qt would choose it, except
// that an option is passed over unless it is the selected one of its group, or the group has no
// selected option it could go to; null when there is none.
QWidget* nextTabStop(QWidget* window, QWidget* from, bool forward);

}  // namespace vendrimar::ui
