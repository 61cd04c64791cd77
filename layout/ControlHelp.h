#pragma once
// What each control of the windows is for, in words a student can read (UTF-8): the tooltips of
// every box, check box, option, button and picture, and the accessible names and descriptions of
// the pictures, the sketch and the help text. The captions stay as they are; this only explains
// them. Each front end hands them to its controls in its own way.

#include <span>
#include <string>
#include <string_view>

#include "core/Language.h"
#include "core/Surface.h"
#include "core/WindowOps.h"

namespace vendrimar::layout {

std::string InputTip(TextBox box);    // a parameter's box; empty for another box

// The limits the tooltips give, measured on the default set-up (30 s of model time): with `works` in
// the box the run goes on without a message, with `fails` it ends with one. A lower limit for a
// mass, an upper one for the stiffness.
struct MeasuredLimit {
    TextBox box;
    std::string_view works, fails;
    bool upper;
};
std::span<const MeasuredLimit> MeasuredLimits();
std::string ReadOutTip(TextBox box);  // a read-out's box; empty for another box
std::string TraceTip(CheckBox check);  // the check box of a read-out's trace; empty for Check21
std::string Check21Tip();
std::string OptionTip(OptionButton option);
// Option10 and Option11 with the four methods switched on: what each method does; the others as above.
std::string OptionTip(OptionButton option, bool allMethods);
std::string ButtonTip(int command);  // a run button's tooltip names its key

enum class Picture { Mechanism, Chart, Sketch };
std::string_view PictureName(Picture p);    // its accessible name
std::string PictureDescription(Picture p);  // its name, then what it shows: tooltip and description

// The name of a trace colour as a tooltip gives it ("синие"); empty for a colour no trace has.
std::string_view TraceColourName(Colour colour);

// The mark on the method that shows a hidden box whose text made Start fail (kF or kj under the
// Lagrange method): its lead, "Поле «kF, кн/м» этого метода не читается как число:", then its advice.
std::string HiddenBoxLead(TextBox box);
inline constexpr Phrase kHiddenBoxAdvice{"выберите метод, чтобы его исправить.", "select the method to put it right."};

// The About window's help text and its button.
std::string_view HelpTextName();
std::string_view HelpTextDescription();
std::string CloseTip();

}  // namespace vendrimar::layout
