#pragma once
#include <QImage>

namespace vendrimar::ui {

// The legend of the symbols the labels use: the slider-crank on X and Y axes with its angles,
// the resisting moment, the weights and the joint-force components. 297 × 120, 24-bit colour.
QImage drawSketch();

}  // namespace vendrimar::ui
