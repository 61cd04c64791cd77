#include "lesson/TextTable.h"

#include <algorithm>
#include <ostream>

namespace vendrimar::lesson {
std::size_t TextWidth(const std::string& s) {
    std::size_t n = 0;
    for (unsigned char ch : s) n += (ch & 0xc0) != 0x80;
    return n;
}

void WriteTextTable(std::ostream& out, const std::vector<std::vector<std::string>>& rows) {
    std::vector<std::size_t> widths;
    for (const auto& row : rows)
        for (std::size_t j = 0; j < row.size(); ++j) {
            if (widths.size() <= j) widths.push_back(0);
            widths[j] = std::max(widths[j], TextWidth(row[j]));
        }
    for (const auto& row : rows) WriteTextRow(out, row, widths);
}

void WriteTextRow(std::ostream& out, const std::vector<std::string>& row, const std::vector<std::size_t>& widths) {
    for (std::size_t j = 0; j < row.size(); ++j) {
        if (j > 0) out << " | ";
        out << row[j];
        const std::size_t shown = TextWidth(row[j]), width = j < widths.size() ? widths[j] : 0;
        if (j + 1 < row.size() && shown < width) out << std::string(width - shown, ' ');
    }
    out << '\n';
}

}  // namespace vendrimar::lesson
