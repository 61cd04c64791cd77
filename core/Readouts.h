#pragma once
// The read-outs of the main window, in the order the solution pass writes them: each one's box, the
// record field it shows and how the number is formed from it, its label and unit, what the test mode
// writes into it instead, and, for the twenty that have one, its check box and trace on the
// oscillogram (placement, scale, colour, whether it is ticked when the window opens). The run loop's
// writes, the update record, the oscillogram's traces, the tooltips, the layout's labels, the set-up
// file's plot line and the data table's header all take them from here. A row more is a read-out
// more: the counts follow the rows.

#include <array>
#include <cstddef>
#include <string_view>

#include "core/Language.h"
#include "core/SimState.h"
#include "core/Surface.h"
#include "core/WindowOps.h"

namespace VENDRIMAR_NS {

// The oscillogram the traces are drawn on: 16.5 cm wide; the moments lie about the line −4 cm.
inline constexpr double kSweepWidth = 16.5;  // cm
inline constexpr double kMomentBand = -4;    // cm

// How a box's number is formed from its field.
enum class Formed {
    None,         // the mode writes nothing into the box
    Field,        // the field as it is
    Negated,      // minus the field
    Degrees,      // an angle in radians shown in degrees: field·180 / Pi, the product first
    EnergyError,  // the field is E: (E − E0)·100 / E0, per cent of E0
};

// When the box is written: at every screen update, or by Start alone (an update then notes the
// number the box holds, without writing it).
enum class Written { Update, Start };

// Where a trace's dot goes vertically.
enum class Placement {
    Scaled,       // quantity / scale + Yoff
    Percent,      // the energy error: (E − E0)·100 / E0 + Yoff, 1 % per cm
    MomentBand,   // quantity / scale − 4: the moments keep their band whatever the offset
};

// A trace colour and how a tooltip names its dots ("красные точки").
struct TraceColour {
    Colour rgb;
    Phrase name;
};
inline constexpr TraceColour kTraceBlack{kColour1, {"чёрные", "black"}};
inline constexpr TraceColour kTraceRed{RGB(250, 0, 0), {"красные", "red"}};
inline constexpr TraceColour kTraceDarkRed{RGB(180, 0, 0), {"тёмно-красные", "dark red"}};
inline constexpr TraceColour kTraceGreen{RGB(0, 250, 0), {"зелёные", "green"}};
inline constexpr TraceColour kTraceDarkGreen{RGB(0, 180, 0), {"тёмно-зелёные", "dark green"}};
inline constexpr TraceColour kTraceMomentGreen{RGB(0, 230, 0), {"зелёные", "green"}};
inline constexpr TraceColour kTraceBlue{RGB(0, 0, 250), {"синие", "blue"}};
inline constexpr TraceColour kTraceDarkBlue{RGB(0, 0, 180), {"тёмно-синие", "dark blue"}};
inline constexpr TraceColour kTraceGrey{RGB(200, 200, 200), {"светло-серые", "light grey"}};

// The check box that plots nothing: rows without a trace.
inline constexpr CheckBox kNoCheck = static_cast<CheckBox>(0);

struct Trace {
    CheckBox check = kNoCheck;  // ticked: the quantity is plotted at every update
    Placement placement = Placement::Scaled;
    double SimState::*scale = nullptr;  // a parameter's field; none for the energy error
    TraceColour colour{};
    bool tickedAtLoad = false;
};

struct Readout {
    TextBox box;
    Phrase label;             // beside the box; a trace's name in tooltips and (Russian) in the set-up file
    std::string_view symbol;  // the data table's column is "symbol, unit"
    Phrase unit;              // of the number shown, as the data table writes it
    Formed formed;            // in the solution mode
    double SimState::*field;
    Written written = Written::Update;

    // the test mode: what it writes into the box, in which turn (1 ..), and what that is when it is
    // not the solution mode's quantity; formed None when it leaves an update's box alone
    Formed testFormed = Formed::None;
    double SimState::*testField = nullptr;
    int testOrder = 0;
    Phrase testMeaning;

    Trace trace;

    constexpr Readout inTest(Formed f, double SimState::*of, int order, Phrase meaning = {}) const {
        Readout r = *this;
        r.testFormed = f;
        r.testField = of;
        r.testOrder = order;
        r.testMeaning = meaning;
        return r;
    }
    constexpr Readout plotted(CheckBox check, Placement placement, double SimState::*scale, TraceColour colour,
                              bool tickedAtLoad = false) const {
        Readout r = *this;
        r.trace = {check, placement, scale, colour, tickedAtLoad};
        return r;
    }
    constexpr Readout atStart() const {
        Readout r = *this;
        r.written = Written::Start;
        return r;
    }
    constexpr bool hasTrace() const { return trace.check != kNoCheck; }
};

namespace readouts_detail {
using S = SimState;
using enum TextBox;
using enum CheckBox;
using enum Formed;
using enum Placement;
constexpr Readout shown(TextBox box, Phrase label, std::string_view symbol, Phrase unit,
                        Formed formed, double S::*field) {
    Readout r{};
    r.box = box;
    r.label = label;
    r.symbol = symbol;
    r.unit = unit;
    r.formed = formed;
    r.field = field;
    return r;
}
inline constexpr bool kTicked = true;
}  // namespace readouts_detail

inline constexpr auto kReadouts = [] {
    using namespace readouts_detail;
    return std::to_array<Readout>({
        shown(Text10, {"T, с", "T, s"}, "T", {"с", "s"}, Field, &S::T).inTest(Field, &S::T, 5),
        shown(Text31, Phrase("fi1"), "fi1", {"град", "deg"}, Degrees, &S::fi1)
            .inTest(Field, &S::fi1, 1, {"угол ротора, рад", "rotor angle, rad"})
            .plotted(Check11, Scaled, &S::Mfi1, kTraceBlack, kTicked),
        shown(Text32, Phrase("w1"), "w1", {"рад/с", "rad/s"}, Field, &S::w1)
            .inTest(Field, &S::w1, 2)
            .plotted(Check12, Scaled, &S::Mw, kTraceRed, kTicked),
        shown(Text33, Phrase("fi2"), "fi2", {"град", "deg"}, Degrees, &S::fi2).plotted(Check13, Scaled, &S::Mfi2, kTraceBlack, kTicked),
        shown(Text34, Phrase("w2"), "w2", {"рад/с", "rad/s"}, Field, &S::w2).plotted(Check14, Scaled, &S::Mw, kTraceGreen, kTicked),
        shown(Text35, Phrase("VX1"), "VX1", {"м/с", "m/s"}, Field, &S::VX1)
            .inTest(Field, &S::J1, 3, {"J1 ротора, кг*м^2", "rotor J1, kg·m²"})
            .plotted(Check15, Scaled, &S::Mw, kTraceRed),
        shown(Text36, Phrase("VY1"), "VY1", {"м/с", "m/s"}, Field, &S::VY1).plotted(Check16, Scaled, &S::Mw, kTraceDarkRed),
        shown(Text37, Phrase("VX2"), "VX2", {"м/с", "m/s"}, Field, &S::VX2).plotted(Check17, Scaled, &S::Mw, kTraceGreen),
        shown(Text38, Phrase("VY2"), "VY2", {"м/с", "m/s"}, Field, &S::VY2).plotted(Check18, Scaled, &S::Mw, kTraceDarkGreen),
        shown(Text39, Phrase("VX3"), "VX3", {"м/с", "m/s"}, Field, &S::VX3).plotted(Check19, Scaled, &S::Mw, kTraceDarkBlue),
        shown(Text40, Phrase("dE%"), "dE", Phrase("%"), EnergyError, &S::E).plotted(Check20, Percent, nullptr, kTraceGrey),
        shown(Text41, Phrase("F21X"), "F21X", {"н", "N"}, Field, &S::F21X).plotted(Check1, Scaled, &S::MF, kTraceBlue),
        shown(Text42, Phrase("Fj21X"), "Fj21X", {"н", "N"}, Field, &S::Fj21X).plotted(Check2, Scaled, &S::MF, kTraceBlue),
        shown(Text43, Phrase("F21Y"), "F21Y", {"н", "N"}, Field, &S::F21Y).plotted(Check3, Scaled, &S::MF, kTraceDarkBlue),
        shown(Text44, Phrase("Fj21Y"), "Fj21Y", {"н", "N"}, Field, &S::Fj21Y).plotted(Check4, Scaled, &S::MF, kTraceDarkBlue),
        shown(Text45, Phrase("F23X"), "F23X", {"н", "N"}, Field, &S::F23X).plotted(Check5, Scaled, &S::MF, kTraceBlue),
        shown(Text46, Phrase("Fj23X"), "Fj23X", {"н", "N"}, Field, &S::Fj23X).plotted(Check6, Scaled, &S::MF, kTraceBlue),
        shown(Text47, Phrase("F23Y"), "F23Y", {"н", "N"}, Field, &S::F23Y).plotted(Check7, Scaled, &S::MF, kTraceDarkBlue),
        shown(Text48, Phrase("Fj23Y"), "Fj23Y", {"н", "N"}, Field, &S::Fj23Y).plotted(Check8, Scaled, &S::MF, kTraceDarkBlue),
        shown(Text49, Phrase("MJ1"), "MJ1", {"н*м", "N·m"}, Field, &S::MJ1)
            .inTest(Negated, &S::Ms, 4, {"момент на роторе, н*м", "moment on the rotor, N·m"})
            .plotted(Check9, MomentBand, &S::MF, kTraceMomentGreen),
        shown(Text50, Phrase("MJ2"), "MJ2", {"н*м", "N·m"}, Field, &S::MJ2).plotted(Check10, MomentBand, &S::MF, kTraceMomentGreen),
        shown(Text30, {"начальная энергия системы E0, Дж", "initial energy of the system E0, J"}, "E0", {"Дж", "J"}, Field, &S::E0).atStart(),
    });
}();
inline constexpr int kReadoutCount = static_cast<int>(kReadouts.size());

// The boxes, in the order of the rows.
inline constexpr std::array<TextBox, kReadouts.size()> kReadoutBoxes = [] {
    std::array<TextBox, kReadouts.size()> boxes{};
    for (std::size_t i = 0; i < kReadouts.size(); ++i) boxes[i] = kReadouts[i].box;
    return boxes;
}();

// The check boxes that plot a read-out: Check1 .. Check20.
inline constexpr int kTraceCount = [] {
    int n = 0;
    for (const Readout& r : kReadouts) n += r.hasTrace();
    return n;
}();

// The rows the test pass writes, in the order it writes them.
inline constexpr int kTestWriteCount = [] {
    int n = 0;
    for (const Readout& r : kReadouts) n += r.testFormed != Formed::None;
    return n;
}();
inline constexpr std::array<std::size_t, kTestWriteCount> kTestWrites = [] {
    std::array<std::size_t, kTestWriteCount> order{};
    for (std::size_t i = 0; i < kReadouts.size(); ++i)
        if (kReadouts[i].testOrder >= 1 && kReadouts[i].testOrder <= kTestWriteCount)
            order[kReadouts[i].testOrder - 1] = i;
    return order;
}();

constexpr bool ReadoutRowsAreConsistent() {
    if (kReadoutCount > 32) return false;  // an update's record notes them in one 32-bit word
    std::array<int, 33> checks{};
    std::array<int, kTestWriteCount + 1> testTurns{};
    for (std::size_t i = 0; i < kReadouts.size(); ++i) {
        const Readout& r = kReadouts[i];
        for (std::size_t j = i + 1; j < kReadouts.size(); ++j)
            if (kReadouts[j].box == r.box || kReadouts[j].label == r.label) return false;
        if (r.field == nullptr || r.formed == Formed::None) return false;
        const bool inTest = r.testFormed != Formed::None;
        if (inTest != (r.testField != nullptr) || inTest != (r.testOrder != 0)) return false;
        if (inTest && (r.written != Written::Update || r.testOrder < 1 || r.testOrder > kTestWriteCount)) return false;
        if (inTest) ++testTurns[r.testOrder];
        if (r.hasTrace()) {
            const int c = static_cast<int>(r.trace.check);
            if (c < 1 || c > 32) return false;
            ++checks[c];
            if ((r.trace.scale == nullptr) != (r.trace.placement == Placement::Percent)) return false;
        }
    }
    for (int c = 1; c <= kTraceCount; ++c)
        if (checks[c] != 1) return false;  // Check1 .. CheckN, each once
    for (int t = 1; t <= kTestWriteCount; ++t)
        if (testTurns[t] != 1) return false;
    return true;
}
static_assert(ReadoutRowsAreConsistent(),
              "each read-out has a box and a label of its own, the trace check boxes are Check1 .. CheckN each "
              "once, the test mode's turns 1 .. N each once");

// The row of a box, or of a trace's check box; null for none.
constexpr const Readout* FindReadout(TextBox box) {
    for (const Readout& r : kReadouts)
        if (r.box == box) return &r;
    return nullptr;
}
constexpr const Readout* FindTrace(CheckBox check) {
    for (const Readout& r : kReadouts)
        if (r.hasTrace() && r.trace.check == check) return &r;
    return nullptr;
}

// The energy error in per cent of E0, the product first: the dE% read-out and its trace.
inline double EnergyErrorPercent(double E, double E0) { return (E - E0) * 100 / E0; }

// Where the oscillogram plots a trace's quantity of the record, in cm of its y axis: q / (its scale)
// + Yoff, the energy error at 1 %/cm, the moments about the band's line.
inline double TracePlotY(const SimState& s, const Readout& r) {
    const double q = s.*r.field;
    switch (r.trace.placement) {
        case Placement::Percent: return EnergyErrorPercent(q, s.E0) + s.Yoff;
        case Placement::MomentBand: return q / (s.*r.trace.scale) + kMomentBand;
        case Placement::Scaled: break;
    }
    return q / (s.*r.trace.scale) + s.Yoff;
}

// A box's number, formed from the record. A form that computes raises the arithmetic error on a
// result that is not finite; a copy or a negation never fails.
double ReadoutValue(const SimState& s, Formed formed, double SimState::*field);

}  // namespace VENDRIMAR_NS
