#pragma once
// The parameters of the main window, in the order Start reads them: each one's box, its record
// field, its caption, the unit of the number typed into it, its default text, how the text becomes
// the field, and whether a screen update reads it again. Start, the run loop's re-reading, the
// window's layout, the test and benchmark windows and the fuzzer all take them from here.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "core/Language.h"
#include "core/NumberFormat.h"
#include "core/SimState.h"
#include "core/WindowOps.h"

namespace VENDRIMAR_NS {

// How a box's text becomes its field.
enum class Conversion {
    Real,              // the number as it is
    ThousandTimes,     // entered in kilo-units: times 1000
    DegreesToRadians,  // entered in degrees: times Pi, then over 180
    Counter,           // a 16-bit integer: the nearest, halves to even
};

struct Parameter {
    TextBox box;
    std::string_view key;    // the record field's name, also the box's key in set-up files
    Phrase label;            // the caption beside the box
    std::string_view unit;   // of the number typed into the box
    std::string_view defaultText;
    bool rereadAtUpdate;  // read again at every screen update of a solution run

    Conversion conversion = Conversion::Real;
    double SimState::*real = nullptr;  // the field, for every conversion but Counter
    Int16 SimState::*counter = nullptr;  // the field of a Counter
    int rereadPosition = 0;  // 1 .. 8: where an update reads it again; 0 when it does not
};

namespace parameters_detail {
using S = SimState;
using enum TextBox;
constexpr Parameter real(TextBox box, std::string_view key, Phrase label, std::string_view unit,
                         std::string_view defaultText, double S::*field, int rereadPosition = 0,
                         Conversion conversion = Conversion::Real) {
    return {box, key, label, unit, defaultText, rereadPosition != 0, conversion, field, nullptr,
            rereadPosition};
}
constexpr Parameter counter(TextBox box, std::string_view key, Phrase label, std::string_view unit,
                            std::string_view defaultText, Int16 S::*field) {
    return {box, key, label, unit, defaultText, false, Conversion::Counter, nullptr, field, 0};
}
}  // namespace parameters_detail

// A row more is a parameter more: the count follows the rows.
inline constexpr auto kParameters = [] {
    using namespace parameters_detail;
    return std::to_array<Parameter>({
        real(Text1, "m1", {"m1, кг", "m1,\u2009kg"}, "kg", "1", &S::m1),
        real(Text2, "m2", {"m2, кг", "m2,\u2009kg"}, "kg", "2", &S::m2),
        real(Text3, "m3", {"m3, кг", "m3,\u2009kg"}, "kg", "3", &S::m3),
        real(Text4, "L1", {"L1, м", "L1,\u2009m"}, "m", "1", &S::L1),
        real(Text5, "L2", {"L2, м", "L2,\u2009m"}, "m", "2", &S::L2),
        real(Text6, "MF", {"MF, н/см", "MF,\u2009N/cm"}, "N/cm", "10", &S::MF, 6),
        real(Text7, "w10", {"w10, рад/с", "w10,\u2009rad/s"}, "rad/s", "0", &S::w10),
        real(Text8, "M0", {"M0, н*м", "M0,\u2009N·m"}, "N·m", "0", &S::M0),
        real(Text9, "w0", {"w0, рад/с", "w0,\u2009rad/s"}, "rad/s", "10", &S::w0),
        real(Text11, "Mt", {"Mt, с/см", "Mt,\u2009s/cm"}, "s/cm", "0,5", &S::Mt, 1),
        real(Text12, "Mx", {"Mx, м/см", "Mx,\u2009m/cm"}, "m/cm", "0,5", &S::Mx, 2),
        real(Text13, "Mfi2", {"Mfi2, рад/см", "Mfi2,\u2009rad/cm"}, "rad/cm", "0,5", &S::Mfi2, 3),
        real(Text14, "Mw", {"Mw, (рад/с)/см", "Mw,\u2009(rad/s)/cm"}, "(rad/s)/cm", "1", &S::Mw, 4),
        real(Text15, "Mfi1", {"Mfi1, рад/см", "Mfi1,\u2009rad/cm"}, "rad/cm", "1", &S::Mfi1, 5),
        real(Text17, "Fr", {"Сила давления газов на поршень, н", "Gas force on the piston, N"}, "N", "0", &S::Fr),
        real(Text18, "h", {"шаг решения уравнений, с", "integration step, s"}, "s", "0,00001", &S::h, 7),
        real(Text20, "kF", {"Жесткость соединений кн/м", "Joint stiffness, kN/m"}, "kN/m", "1000000", &S::kF, 0,
             Conversion::ThousandTimes),
        real(Text21, "kj", {"Коэфф. трения кн/(м/с)", "Friction, kN/(m/s)"}, "kN·s/m", "10", &S::kj, 0, Conversion::ThousandTimes),
        real(Text22, "Yoff", {"смещение по оси Y, см", "Y offset, cm"}, "cm", "0", &S::Yoff, 8),
        real(Text24, "J4", {"J4 (маховик), н*м*с^2/рад", "J4 (flywheel), N·m·s²/rad"}, "N·m·s²/rad", "0", &S::J4),
        counter(Text52, "NC0", Phrase("NC0"), "steps", "100", &S::NC0),
        real(Text16, "fi10", {"fi10, град", "fi10,\u2009deg"}, "deg", "0", &S::fi10, 0, Conversion::DegreesToRadians),
    });
}();

// The parameters an update reads again, in the order it reads them.
inline constexpr std::size_t kRereadCount = 8;
inline constexpr std::array<const Parameter*, kRereadCount> kRereadAtUpdate = [] {
    std::array<const Parameter*, kRereadCount> order{};
    for (const Parameter& p : kParameters)
        if (p.rereadAtUpdate) order[p.rereadPosition - 1] = &p;
    return order;
}();

// Counted by position, not by looking for a null in kRereadAtUpdate: GCC does not take the
// comparison of an element's address with null as a constant under -fsanitize=undefined.
constexpr bool EveryRereadPlacedOnce() {
    std::array<std::size_t, kRereadCount> placed{};
    for (const Parameter& p : kParameters)
        if (p.rereadAtUpdate) {
            if (p.rereadPosition < 1 || p.rereadPosition > static_cast<int>(kRereadCount)) return false;
            ++placed[p.rereadPosition - 1];
        }
    for (std::size_t n : placed)
        if (n != 1) return false;
    return true;
}
static_assert(EveryRereadPlacedOnce(), "the re-read positions must be 1 .. 8, each once");

constexpr bool KeysAndBoxesUnique() {
    for (std::size_t i = 0; i < kParameters.size(); ++i)
        for (std::size_t j = i + 1; j < kParameters.size(); ++j)
            if (kParameters[i].key == kParameters[j].key || kParameters[i].box == kParameters[j].box)
                return false;
    return true;
}
static_assert(KeysAndBoxesUnique(), "each parameter has a box and a key of its own");

// The default as the window shows it: with the current language's decimal separator.
inline std::string DefaultText(const Parameter& p) { return localNumberText(p.defaultText); }

// The parameter of a box, or null for a box that is none.
constexpr const Parameter* FindParameter(TextBox box) {
    for (const Parameter& p : kParameters)
        if (p.box == box) return &p;
    return nullptr;
}

// The box's text into its field. A text that does not convert raises the conversion error and
// stores nothing; a product that overflows is stored, then raises the arithmetic error.
void ReadParameter(SimState& s, WindowOps& win, const Parameter& p);

}  // namespace VENDRIMAR_NS
