#pragma once
// Reading and writing the window's boxes in the program's number format.

#include "core/WindowOps.h"

namespace vendrimar {

double ReadReal(WindowOps& win, TextBox box);  // conversion error when the text is not a number
int ReadInt16(WindowOps& win, TextBox box);    // also when it rounds outside -32768..32767
void ShowReal(WindowOps& win, TextBox box, double value);

}  // namespace vendrimar
