#pragma once
// The texts of a window's boxes as every front end keeps them: each box's text as UTF-8, which the
// run reads thousands of times a second without asking the toolkit; a number the run writes kept
// as it is and formed into its text only when the box is read or shown (of the many numbers a box
// gets between two frames only the last is seen); and the box the simulation read last, which
// after a message box tells which box made Start or the run fail.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/WindowOps.h"

namespace vendrimar::form {

class BoxTexts {
public:
    // The simulation's reading: the box becomes the one read last, a number written to it is
    // formed into its text first.
    std::string_view read(TextBox box);
    // The box's text as the window shows it, without counting as the simulation's reading.
    std::string_view shown(TextBox box);
    const std::string& stored(std::size_t id) const { return texts_[id]; }

    // A text written: whether it differs from the box's text. A number waiting is dropped.
    bool write(TextBox box, std::string_view text);
    // A number written, its text formed later.
    void writeReal(TextBox box, double value);
    // The user's typing, which replaces a number waiting.
    void typed(std::size_t id, std::string_view text);
    // The number waiting in the box formed into its text: whether that changed the text.
    bool formPending(std::size_t id);

    // The box the simulation read last, when its text is not a number it can read (a counter's
    // box a whole number, every other box a real) and no number was written to it since; the
    // reading is forgotten either way, until the next one.
    std::optional<TextBox> takeUnreadableLastRead();

private:
    std::array<std::string, kTextBoxSlots> texts_;
    std::array<double, kTextBoxSlots> real_{};        // per box, the number written last
    std::array<bool, kTextBoxSlots> realPending_{};   // its text not yet formed
    int lastRead_ = -1;                               // the box read last, until a message box
};

}  // namespace vendrimar::form
