// The legend's rows as a teacher reads them: the time scale first, then each ticked trace in the
// read-out table's order with what one centimetre of the chart is of it, in the unit it is plotted
// in (angles in radians, a compound unit in brackets, dE% a fixed per cent, the moments on their
// band).

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "graphics/TraceLegend.h"

namespace vendrimar {
namespace {

using enum TextBox;
using enum CheckBox;

TEST(TraceLegend, EachRowNamesItsTraceAndWhatACentimetreOfItIs) {
    const std::set<CheckBox> ticked{Check11, Check12, Check13, Check20, Check1, Check10};
    // Mt, Mfi1, Mw, Mfi2, MF
    const std::map<TextBox, std::string> texts{{Text11, "0,25"}, {Text15, "2"}, {Text14, "3"},
                                               {Text13, "0,5"}, {Text6, "10"}};
    const auto rows = TraceLegendRows([&](CheckBox c) { return ticked.count(c) > 0; },
                                      [&](TextBox b) { return texts.count(b) ? texts.at(b) : std::string("?"); });
    std::vector<std::pair<std::string, std::string>> got;
    for (const TraceLegendRow& r : rows) got.emplace_back(r.name, r.scale);
    const std::vector<std::pair<std::string, std::string>> expected{
        {"T", "0,25 с/см"},   {"fi1", "2 рад/см"},   {"w1", "3 (рад/с)/см"},       {"fi2", "0,5 рад/см"},
        {"dE%", "1 %/см"},    {"F21X", "10 н/см"},   {"MJ2", "10 н*м/см, у −4 см"},
    };
    EXPECT_EQ(got, expected);
    EXPECT_FALSE(rows.front().swatch);
    for (std::size_t i = 1; i < rows.size(); ++i) EXPECT_TRUE(rows[i].swatch) << rows[i].name;
}

}  // namespace
}  // namespace vendrimar
