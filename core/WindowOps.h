#pragma once
// What the simulation needs of its window, and nothing more. The Qt window implements it in ui/;
// the tests drive whole runs through a fake of it. Controls carry the window's own names.

#include <cstddef>
#include <string_view>

namespace vendrimar {

enum class TextBox {
    Text1 = 1, Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text9, Text10,
    Text11, Text12, Text13, Text14, Text15, Text16, Text17, Text18,
    Text20 = 20, Text21, Text22, Text24 = 24,
    Text30 = 30, Text31, Text32, Text33, Text34, Text35, Text36, Text37, Text38, Text39, Text40,
    Text41, Text42, Text43, Text44, Text45, Text46, Text47, Text48, Text49, Text50,
    Text52 = 52,
};

// Room for every text box by its number, slot 0 unused: what a window's arrays of boxes hold. A box
// numbered past the last one moves it.
inline constexpr TextBox kLastTextBox = TextBox::Text52;
inline constexpr std::size_t kTextBoxSlots = static_cast<std::size_t>(kLastTextBox) + 1;

enum class OptionButton {
    Option1 = 1, Option2 = 2,    // mode: test, solution
    Option4 = 4, Option5 = 5,    // resisting moment: sinusoidal, constant
    Option8 = 8, Option9, Option10, Option11,  // method
};

// Room for every option by its number, slot 0 unused; an option numbered past the last one moves it.
inline constexpr OptionButton kLastOption = OptionButton::Option11;
inline constexpr std::size_t kOptionSlots = static_cast<std::size_t>(kLastOption) + 1;

enum class CheckBox {
    Check1 = 1, Check2, Check3, Check4, Check5, Check6, Check7, Check8, Check9, Check10,
    Check11, Check12, Check13, Check14, Check15, Check16, Check17, Check18, Check19, Check20,
    Check21,
};

inline constexpr std::string_view kTitle = "Vendrimar";

class WindowOps {
public:
    virtual ~WindowOps() = default;

    // The box's text as UTF-8. The view stays valid until the box's text changes.
    virtual std::string_view text(TextBox box) = 0;
    virtual void setText(TextBox box, std::string_view text) = 0;
    // A number for a box, in the program's number format (NumberFormat.h): the text setText would
    // get. A window may form the text later, when the box is read or shown, from the number last
    // written.
    virtual void showReal(TextBox box, double value);
    virtual void setVisible(TextBox box, bool visible) = 0;
    virtual bool optionValue(OptionButton option) = 0;
    virtual int checkValue(CheckBox box) = 0;  // 1 = ticked

    // Modal, a single OK button, no icon; returns when dismissed.
    virtual void msgBox(std::string_view text, std::string_view title) = 0;

    // Runs every pending event to its end; returns how many of the program's windows are loaded.
    virtual int doEvents() = 0;
    // False once the main window has been unloaded: every run then ends without touching it.
    virtual bool mainWindowLoaded() = 0;

    // The four methods switched on by the user ("Все четыре метода", --all-methods, or a set-up file
    // that names a new method): Option10 and Option11 are then enabled and run models of their own.
    virtual bool allMethods() { return false; }
};

}  // namespace vendrimar
