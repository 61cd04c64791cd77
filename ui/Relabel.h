#pragma once
// The windows' texts again in the current language, after the user has chosen another one: every
// caption, label, accessible name, tooltip and menu entry from the tables, the numbers in the boxes
// with the language's decimal separator, the help text of an open About window. Nothing else of
// the window changes: a run goes on as it was.

class Form1;
class Form2;

namespace vendrimar::ui {

void relabelForm1(Form1& form);
void relabelForm2(Form2& about);

}  // namespace vendrimar::ui
