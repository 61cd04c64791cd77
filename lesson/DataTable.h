#pragma once
// The recording as a table for a spreadsheet on a Russian-language desktop: numbers in the program's
// own format (15 significant digits, decimal comma), a header row with names and units, then one
// row per screen update, oldest first: a column for each read-out in the order of the read-out table
// (T, the two columns of the window, then E0, which Start shows), then the model and the law (and,
// with a run of the first kind, its constraint violation), and last the guide's normal force on the
// piston, N = m3·g − F23Y, which no box shows. A cell the update did not write stays empty.
//
// The CSV file (separator ";", UTF-8, CR LF) opens with a comment line recording the set-up the run
// was started with; the header is its second line. The clipboard's text is tab-separated, the header
// its first line, and pastes into a sheet's cells. Below the header both have the same lines: a
// comment line when the oldest rows were dropped, then the rows, each change of the set-up that the
// run took up during it as a comment line just before the first row it was in effect for. Comment
// lines begin with "#".
//
// A file begins with the UTF-8 byte-order mark: Excel on Windows reads a CSV without it in the
// machine's ANSI code page, so the Cyrillic shows as garbage, and LibreOffice, pandas ("utf-8-sig")
// and the C library's readers take it as the mark it is. Standard output gets none, for the programs
// a pipe feeds.

#include <ostream>
#include <string_view>

#include "lesson/RunRecording.h"

namespace vendrimar::lesson {

enum class ByteOrderMark { Written, Omitted };
void WriteCsv(std::ostream& out, const RunRecording& recording, ByteOrderMark bom = ByteOrderMark::Written);
void WriteTsv(std::ostream& out, const RunRecording& recording);

// The texts of the model and law columns.
std::string_view modelName(RunModel model);
std::string_view momentName(bool sinusoidal);

}  // namespace vendrimar::lesson
