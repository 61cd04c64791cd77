#pragma once
// What each control of the windows is for, in words a student can read: the tooltips of every box,
// check box, option, button and picture, and the accessible names and descriptions of the pictures,
// the sketch and the help text. The captions stay as they are; this only explains them.

#include <QString>

#include "core/Surface.h"
#include "ui/Form1Controls.h"

class Form2;

namespace vendrimar::ui {

// Sets the tooltips, and where a control's caption says too little its accessible name and
// description, on every control of the main window. The run buttons' tooltips name their keys.
void describeForm1(const Form1Controls& controls);

// The tooltips of the further methods' options, as the four methods are switched on or off.
void describeMethods(const Form1Controls& controls, bool allMethods);

// The same for the About window: its help text and its button.
void describeForm2(Form2& about);

// The name of a trace colour as a tooltip gives it ("синие"); empty for a colour no trace has.
QString traceColourName(Colour colour);

}  // namespace vendrimar::ui
