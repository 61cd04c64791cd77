#pragma once
// The window is laid out in twips (1/1440 inch); 15 twips make one pixel at 96 dots per inch.
// Edges are converted rather than sizes, so that controls that touch in twips touch in pixels.

#include <QRect>

namespace vendrimar::ui {

constexpr int px(int twips) { return (2 * twips + 15) / 30; }  // nearest pixel, halves up

constexpr QRect twipRect(int left, int top, int width, int height) {
    return QRect(px(left), px(top), px(left + width) - px(left), px(top + height) - px(top));
}

}  // namespace vendrimar::ui
