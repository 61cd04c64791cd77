#pragma once
// The legend sketch as SVG: the page shows it inline, so that the browser draws it sharp at every
// zoom and screen density.

#include <string>

namespace vendrimar::web {

// The whole sketch in its frame of kSketchWidth × kSketchHeight units, stretched to the element
// it is put in, as the window's label stretches it.
std::string LegendSketchSvg();

}  // namespace vendrimar::web
