#pragma once
// The oscillogram's legend, for a teacher to switch on: the time scale, then each ticked trace with
// a swatch of its colour, its name and its scale, in the read-out table's order. Drawn as lines,
// rectangles and text through a SketchPainter (graphics/LegendSketch.h), so that every front end
// draws the same legend over its oscillogram, sharp at any size, and puts it into a saved image.
// Its frame: kTraceLegendWidth units wide, kTraceLegendRowHeight per row, y down, on a white panel.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Readouts.h"
#include "graphics/LegendSketch.h"

namespace vendrimar {

inline constexpr double kTraceLegendWidth = 190, kTraceLegendRowHeight = 13;

struct TraceLegendRow {
    std::string name;   // "fi1", or "T" for the time axis
    std::string scale;  // "1 рад/см": what one centimetre of the chart is
    bool swatch = false;  // the time axis has none
    SketchColour colour;
    std::string colourName;  // "красные", as the tooltips name it
};

// The rows for the traces `ticked` says are ticked, their scales as the boxes' texts `text` gives.
std::vector<TraceLegendRow> TraceLegendRows(const std::function<bool(CheckBox)>& ticked,
                                            const std::function<std::string(TextBox)>& text);

double TraceLegendHeight(std::size_t rows);

// The legend at `topLeft`: a white panel with a thin grey edge, a row per entry.
void drawTraceLegend(SketchPainter& p, SketchPoint topLeft, const std::vector<TraceLegendRow>& rows);

}  // namespace vendrimar
