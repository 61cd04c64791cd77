#pragma once
// The recording as a table for a spreadsheet on a Russian-language desktop: numbers in the program's
// own format (15 significant digits, decimal comma), a header row with names and units, then one
// row per screen update, oldest first: a column for each read-out in the order of the read-out table
// (T, the two columns of the window, then E0, which Start shows), then the model and the law. A cell
// the update did not write stays empty.
//
// The CSV file (separator ";", UTF-8, CR LF) opens with a comment line recording the set-up the run
// was started with, and a second one when the oldest rows were dropped. The clipboard's text is
// tab-separated: the header row and the rows, which paste into a sheet's cells.

#include <ostream>
#include <string_view>

#include "lesson/RunRecording.h"

namespace vendrimar::lesson {

void WriteCsv(std::ostream& out, const RunRecording& recording);
void WriteTsv(std::ostream& out, const RunRecording& recording);

// The texts of the model and law columns.
std::string_view modelName(RunModel model);
std::string_view momentName(bool sinusoidal);

}  // namespace vendrimar::lesson
