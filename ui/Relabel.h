#pragma once
// The windows' texts again in the current language, after the user has chosen another one: every
// caption, label, accessible name, tooltip and menu entry from the tables, the numbers in the boxes
// with the language's decimal separator, the help text of an open About window. Nothing else of
// the window changes: a run goes on as it was.

#include "core/Language.h"

class Form1;
class Form2;

namespace vendrimar::ui {

// `before`: the language the window was in, whose numbers the boxes hold.
void relabelForm1(Form1& form, Language before);
void relabelForm2(Form2& about);

}  // namespace vendrimar::ui
