#pragma once
// The drawings made of lines and text (graphics/LegendSketch.h, graphics/TraceLegend.h) as SVG: the
// page shows them inline, so that the browser draws them sharp at every zoom and screen density.

#include <string>
#include <vector>

#include "graphics/ChartImage.h"
#include "graphics/TraceLegend.h"

namespace vendrimar::web {

// The whole sketch in its frame of kSketchWidth × kSketchHeight units, stretched to the element
// it is put in, as the window's label stretches it.
std::string LegendSketchSvg();

// The oscillogram's legend with `rows` over a transparent picture of `width` × `height` pixels, in
// its upper right corner as the window puts it, and the traces' names at their `ends`; a picture in
// itself, with its size and font.
std::string TraceLegendSvg(const std::vector<TraceLegendRow>& rows, const std::vector<TraceEnd>& ends, int width,
                           int height);

// The saved oscillogram's margin with its axis numbers (graphics/ChartImage.h), transparent where the
// picture of `width` × `height` pixels goes: a picture of the whole saved image's size.
std::string ChartFrameSvg(int width, int height, std::string_view timeScale);

}  // namespace vendrimar::web
