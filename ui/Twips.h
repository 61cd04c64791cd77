#pragma once
// The layout's places (layout/Twips.h) as Qt's rectangles, in pixels.

#include <QRect>

#include "layout/Twips.h"

namespace vendrimar::ui {

using layout::px;

constexpr QRect toRect(layout::Place twips) {
    const layout::Place p = layout::inPixels(twips);
    return QRect(p.left, p.top, p.width, p.height);
}

constexpr QRect twipRect(int left, int top, int width, int height) { return toRect({left, top, width, height}); }

}  // namespace vendrimar::ui
