#pragma once
// The controls of the main window by their names. The numbers are the controls' own and do not
// follow the layout; unused numbers stay null.

#include <array>

#include "core/WindowOps.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;
class PictureBox;

namespace vendrimar::ui {

struct Form1Controls {
    std::array<QLineEdit*, kTextBoxSlots> Text{};  // by the box's number
    std::array<QRadioButton*, kOptionSlots> Option{};  // by the options' numbers
    std::array<QCheckBox*, 22> Check{};       // Check1 .. Check21
    std::array<QPushButton*, 11> Command{};   // Command1 .. Command10
    QGroupBox* Frame1 = nullptr;  // mode
    QGroupBox* Frame2 = nullptr;  // resisting moment
    QGroupBox* Frame3 = nullptr;  // method
    QLabel* Image1 = nullptr;     // the legend sketch
    PictureBox* Picture1 = nullptr;  // mechanism view
    PictureBox* Picture2 = nullptr;  // oscillogram

    QLineEdit* text(TextBox box) const { return Text[static_cast<int>(box)]; }
    QRadioButton* option(OptionButton o) const { return Option[static_cast<int>(o)]; }
    QCheckBox* check(CheckBox c) const { return Check[static_cast<int>(c)]; }
};

// Creates every control of the main window on `form` at its place, with its caption, default,
// accessible name and tab order. The picture boxes start blank; the Load handler draws the grids.
Form1Controls buildForm1Controls(QWidget* form);

}  // namespace vendrimar::ui
