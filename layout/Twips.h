#pragma once
// The windows are laid out in twips (1/1440 inch); 15 twips make one pixel at 96 dots per inch.
// Edges are converted rather than sizes, so that controls that touch in twips touch in pixels.

namespace vendrimar::layout {

constexpr int px(int twips) { return (2 * twips + 15) / 30; }  // nearest pixel, halves up

// A place within the parent: in twips as the tables give it, or in pixels as it is shown at 100 %.
struct Place {
    int left = 0, top = 0, width = 0, height = 0;
};

constexpr Place inPixels(Place twips) {
    return {px(twips.left), px(twips.top), px(twips.left + twips.width) - px(twips.left),
            px(twips.top + twips.height) - px(twips.top)};
}

}  // namespace vendrimar::layout
