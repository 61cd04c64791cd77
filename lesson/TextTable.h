#pragma once
// Tables for the terminal and the board: columns aligned by the characters shown (UTF-8), cells
// separated by " | ".

#include <iosfwd>
#include <string>
#include <vector>

namespace vendrimar::lesson {

// The rows, the first the header, each column as wide as its widest cell; a row may be shorter.
void WriteTextTable(std::ostream& out, const std::vector<std::vector<std::string>>& rows);

// One row with its cells padded to the given widths (in characters shown), for a table written
// row by row as its rows come; a cell wider than its column widens it.
void WriteTextRow(std::ostream& out, const std::vector<std::string>& row, const std::vector<std::size_t>& widths);

// The characters a UTF-8 text shows.
std::size_t TextWidth(const std::string& s);

}  // namespace vendrimar::lesson
