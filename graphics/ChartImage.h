#pragma once
// The oscillogram as it is saved for a worksheet: the picture's exact pixels inside a white margin
// that carries the axis numbers the window shows beside and under it, and, when the legend is on,
// the legend and each trace's name at its end (fi1 and fi2 share a colour). Drawn as lines and text
// through a SketchPainter (graphics/LegendSketch.h), so that both front ends draw it alike.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Readouts.h"
#include "core/SimState.h"
#include "graphics/LegendSketch.h"

namespace vendrimar {

// The margin round the picture, in pixels.
struct ChartMargin {
    int left, top, right, bottom;
};
inline constexpr ChartMargin kChartMargin{22, 8, 10, 28};

// The saved image's size for a picture of `width` × `height` pixels.
inline int ChartImageWidth(int width) { return kChartMargin.left + width + kChartMargin.right; }
inline int ChartImageHeight(int height) { return kChartMargin.top + height + kChartMargin.bottom; }

// The margin's numbers round a picture of `width` × `height` pixels at the margin's corner: the
// centimetres of the y axis (4 to −4) at their grid lines, those of the time axis (0 to 16) under
// theirs, and the time axis's caption with the time scale's text ("0,5").
void drawChartAxisNumbers(SketchPainter& p, int width, int height, std::string_view timeScale);
TextBox TimeScaleBox();  // the box of Mt, whose text the caption quotes

// Where each plotted trace ends: its last dot, as the oscillogram plotted it from the state `s` (the
// latest screen update), in the picture's pixels, y down.
struct TraceEnd {
    std::string name;
    SketchColour colour;
    SketchPoint at;
};
// The ticked traces' ends; in the test mode the rotor's angle alone, the one trace it plots. A trace
// whose place is not a finite number (a scale of 0) has none.
std::vector<TraceEnd> TraceEnds(const SimState& s, const std::function<bool(CheckBox)>& ticked, bool testMode,
                                int width, int height);

// Each trace's name beside its end, to its right (to its left near the right edge), names that would
// overlap moved apart; `topLeft` is the picture's corner.
void drawTraceEnds(SketchPainter& p, SketchPoint topLeft, int width, int height, std::vector<TraceEnd> ends);

}  // namespace vendrimar
