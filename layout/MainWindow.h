#pragma once
// The main window's controls: every place, size, caption and initial state, in twips, as tables;
// each front end makes its controls from them. The parameters' captions and defaults are the
// parameter table's, the read-outs' labels and check boxes the read-out table's; the places are
// here.

#include <array>
#include <string_view>
#include <vector>

#include "core/Language.h"

#include "core/Parameters.h"
#include "core/Readouts.h"
#include "core/WindowOps.h"
#include "layout/Twips.h"
#include "models/Methods.h"

namespace vendrimar::layout {

inline constexpr std::string_view kMainTitle = "Vendrimar1";  // a name, the same in every language
inline constexpr int kMainWidth = 796, kMainHeight = 556;  // the client area, in pixels at 100 %

inline constexpr int kLabelHeight = 255;
inline constexpr int kBoxHeight = 285;
inline constexpr int kOptionHeight = 195;

// The frames of the options, in the order they are made.
enum class Frame { Frame1 = 1, Frame2, Frame3 };
struct FrameDef {
    Frame id;
    Phrase caption;
    Place place;
};
inline constexpr FrameDef kFrames[] = {
    {Frame::Frame3, {"Метод получения уравнений", "Method of deriving the equations"}, {0, 0, 2895, 1215}},
    {Frame::Frame2, {"момент сопротивления ", "resisting moment "}, {0, 1200, 2700, 440}},
    {Frame::Frame1, {"режим работы", "mode"}, {0, 2040, 1755, 495}},
};

// Options, placed within their frames (kOptionHeight high), with their state when the window opens.
struct OptionDef {
    OptionButton id;
    Frame frame;
    Phrase caption;
    int left, top, width;
    bool selected = false;
    bool enabled = true;
};
// The methods' options, one under the other in the method table's order: the default method
// selected, the further ones disabled.
inline constexpr int kMethodOptionTop = 240, kMethodOptionPitch = 240;
inline constexpr OptionDef kOtherOptions[] = {
    {OptionButton::Option4, Frame::Frame2, Phrase("Ms=M0*Sin(w0*T)"), 60, 200, 1620},
    {OptionButton::Option5, Frame::Frame2, Phrase("Ms=M0"), 1680, 200, 960, true},
    {OptionButton::Option1, Frame::Frame1, {"Тест", "Test"}, 60, 240, 660},
    {OptionButton::Option2, Frame::Frame1, {"Решение", "Solution"}, 720, 240, 1005, true},
};
inline constexpr auto kOptions = [] {
    std::array<OptionDef, kMethodCount + std::size(kOtherOptions)> options{};
    for (std::size_t i = 0; i < kMethodCount; ++i) {
        const MethodDef& d = kMethods[i];
        options[i] = {d.option, Frame::Frame3, d.caption, 60, kMethodOptionTop + static_cast<int>(i) * kMethodOptionPitch,
                      2775, d.method == kDefaultMethod, !d.further};
    }
    for (std::size_t i = 0; i < std::size(kOtherOptions); ++i) options[kMethodCount + i] = kOtherOptions[i];
    return options;
}();

// The legend sketch.
inline constexpr Place kSketchPlace{2920, 0, 4515, 1920};

// The parameter grid, row by row: box, place, width and its label's left edge.
struct InputBox {
    TextBox box;
    int left, top, width;
    int labelLeft;
};
inline constexpr InputBox kInputs[] = {
    {TextBox::Text9, 840, 1680, 615, 0},     {TextBox::Text8, 2160, 1680, 615, 1560},
    {TextBox::Text18, 3840, 1920, 855, 1800}, {TextBox::Text1, 5280, 1920, 615, 4800},
    {TextBox::Text11, 6840, 1920, 615, 6120}, {TextBox::Text24, 4080, 2280, 615, 2040},
    {TextBox::Text2, 5280, 2280, 615, 4800},  {TextBox::Text12, 6840, 2280, 615, 6120},
    {TextBox::Text20, 2280, 2640, 855, 0},    {TextBox::Text7, 4080, 2640, 615, 3200},
    {TextBox::Text3, 5280, 2640, 615, 4800},  {TextBox::Text6, 6840, 2640, 615, 6120},
    {TextBox::Text21, 1920, 3000, 615, 0},    {TextBox::Text16, 3360, 3000, 495, 2640},
    {TextBox::Text52, 4320, 3000, 495, 3960}, {TextBox::Text4, 5280, 3000, 615, 4860},
    {TextBox::Text15, 6840, 3000, 615, 5880}, {TextBox::Text17, 2760, 3360, 615, 0},
    {TextBox::Text5, 5280, 3360, 615, 4860},  {TextBox::Text13, 6840, 3360, 615, 5880},
    {TextBox::Text14, 6840, 3720, 615, 5640}, {TextBox::Text22, 4680, 4080, 495, 2840},
};

// The check box that ends a run at the lowest point of the crank.
inline constexpr Phrase kCheck21Caption("fi1 > 270");
inline constexpr Place kCheck21Place{1800, 4080, 975, 195};

struct ButtonDef {
    int number;  // CommandN
    Phrase caption;
    Place place;
};
inline constexpr ButtonDef kButtons[] = {
    {6, Phrase("About"), {3480, 3360, 615, 300}},
    {4, {"Выход", "Exit"}, {4200, 3360, 615, 280}},
    {1, {"Начать", "Start"}, {0, 3720, 735, 300}},
    {2, {"Остановить", "Stop"}, {820, 3720, 1095, 300}},
    {3, {"Продолжить", "Continue"}, {2000, 3720, 1095, 300}},
    {10, {"Сделать NC0 шагов решения", "Take NC0 steps"}, {3180, 3720, 2415, 300}},
    {5, {"Очистить графики", "Clear graphs"}, {0, 4080, 1725, 300}},
};

// The run buttons' keys, which work from anywhere in the window.
struct RunKey {
    int command;
    std::string_view key;
};
inline constexpr RunKey kRunKeys[] = {{1, "F5"}, {2, "F6"}, {3, "F7"}, {10, "F8"}};
constexpr std::string_view RunKeyOf(int command) {
    for (const RunKey& k : kRunKeys)
        if (k.command == command) return k.key;
    return {};
}

// The drawing surfaces, in the system's window-background (Base) and highlighted-text colours.
enum class PictureColour { Base, HighlightedText };
struct PictureDef {
    int number;  // PictureN
    Place place;
    PictureColour background;
};
inline constexpr PictureDef kPictures[] = {
    {1, {7500, 0, 4395, 4395}, PictureColour::Base},
    {2, {360, 4440, 6135, 3615}, PictureColour::HighlightedText},
};

// The numbers of the oscillogram's grid, in its centimetres (kLabelHeight high).
struct AxisLabel {
    Phrase caption;
    int left, top, width;
};
inline constexpr AxisLabel kAxisLabels[] = {
    {Phrase("4"), 120, 4680, 240},  {Phrase("3"), 120, 5040, 240},   {Phrase("2"), 120, 5400, 240},   {Phrase("1"), 120, 5760, 240},
    {Phrase("0"), 120, 6120, 240},  {Phrase("-1"), 120, 6480, 240},  {Phrase("-2"), 120, 6840, 240},  {Phrase("-3"), 120, 7200, 240},
    {Phrase("-4"), 120, 7560, 240}, {Phrase("0"), 360, 8040, 720},   {Phrase("2"), 1080, 8040, 720},  {Phrase("4"), 1800, 8040, 720},
    {Phrase("6"), 2520, 8040, 720}, {Phrase("8"), 3240, 8040, 720},  {Phrase("10"), 3960, 8040, 720}, {Phrase("12"), 4680, 8040, 720},
    {Phrase("14"), 5400, 8040, 360}, {{"T/Mt, см", "T/Mt, cm"}, 5760, 8040, 840},
};

// The read-outs: two columns of ten rows, a check box that plots the row, its label, its box. The
// check box and the label are the read-out table's; the places are the layout's. Until its first
// update a read-out shows its own name ("Text41").
struct ReadOutRow {
    TextBox box;
    int labelLeft;
};
struct ReadOutColumn {
    int checkLeft, boxLeft;
    ReadOutRow rows[10];
};
inline constexpr int kReadOutTop = 4440, kReadOutPitch = 360, kReadOutWidth = 1935;
inline constexpr int kCheckWidth = 255;
inline constexpr ReadOutColumn kReadOutColumns[] = {
    {6600, 7320,
     {{TextBox::Text41, 6840}, {TextBox::Text42, 6840}, {TextBox::Text43, 6840}, {TextBox::Text44, 6840},
      {TextBox::Text45, 6840}, {TextBox::Text46, 6840}, {TextBox::Text47, 6840}, {TextBox::Text48, 6840},
      {TextBox::Text49, 6960}, {TextBox::Text50, 6960}}},
    {9360, 9960,
     {{TextBox::Text31, 9720}, {TextBox::Text32, 9720}, {TextBox::Text33, 9720}, {TextBox::Text34, 9720},
      {TextBox::Text35, 9640}, {TextBox::Text36, 9640}, {TextBox::Text37, 9640}, {TextBox::Text38, 9640},
      {TextBox::Text39, 9640}, {TextBox::Text40, 9640}}},
};
// The two read-outs without a check box, each on a row of its own.
inline constexpr InputBox kSingleReadOuts[] = {
    {TextBox::Text10, 5640, 4080, 1815, 5280},
    {TextBox::Text30, 9960, 8040, 1935, 7080},
};

// The places of a box (kBoxHeight high) and of its label, to its left on the same row.
constexpr Place BoxPlace(int left, int top, int width) { return {left, top, width, kBoxHeight}; }
constexpr Place BoxLabelPlace(int left, int top, int labelLeft) {
    return {labelLeft, top + (kBoxHeight - kLabelHeight) / 2, left - labelLeft, kLabelHeight};
}
constexpr Place ReadOutBoxPlace(const ReadOutColumn& c, int row) {
    return BoxPlace(c.boxLeft, kReadOutTop + kReadOutPitch * row, kReadOutWidth);
}
constexpr Place ReadOutCheckPlace(const ReadOutColumn& c, int row) {
    return {c.checkLeft, kReadOutTop + kReadOutPitch * row, kCheckWidth, kBoxHeight};
}

// A control that takes the keyboard focus, by its kind and number.
struct Control {
    enum class Kind { Option, Box, Check, Button } kind;
    int number;
    bool operator==(const Control&) const = default;
};

// The controls that take the focus with Tab, in tab order: row by row, by the top edge of their
// place in the window in pixels, then left to right; those at one place in the order they are made.
std::vector<Control> TabOrder();

// A control's place in the window (an option's within the window, not its frame), in pixels.
Place WindowPlaceInPixels(Control c);

}  // namespace vendrimar::layout
