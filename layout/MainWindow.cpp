/*
 * Checks at compile time that the layout tables agree with the parameter and read-out tables, and
 * turns the layout tables into pixel places for the controls that take the focus. One list,
 * rebuilt on every call, serves both public functions: one sorts it into tab order, the other
 * searches it for a single control.
 */
#include "layout/MainWindow.h"

#include <algorithm>
#include <iterator>

namespace vendrimar::layout {
namespace {

// Boxes compared, not FindParameter's pointer with null: GCC does not take that comparison as a
// constant under -fsanitize=undefined, and the asan preset builds this file too.
constexpr bool EveryParameterPlacedOnce() {
    if (std::size(kInputs) != kParameters.size()) return false;
    for (const InputBox& in : kInputs)
        if (std::none_of(kParameters.begin(), kParameters.end(), [&](const Parameter& p) { return p.box == in.box; }))
            return false;
    return true;
}
static_assert(EveryParameterPlacedOnce(), "every parameter has one place in the grid");

constexpr bool EveryReadOutPlacedOnce() {
    // Two columns of ten rows and two single boxes make 22, so kReadouts must hold 22 entries.
    std::size_t rows = std::size(kSingleReadOuts);
    for (const ReadOutColumn& c : kReadOutColumns) rows += std::size(c.rows);
    if (rows != kReadouts.size()) return false;
    auto placed = [](TextBox box, bool withCheck) {
        int n = 0;
        // Counted rather than searched, so a box listed twice fails as well as a missing one;
        // withCheck decides which table counts.
        for (const ReadOutColumn& c : kReadOutColumns)
            for (const ReadOutRow& row : c.rows) n += row.box == box && withCheck;
        for (const InputBox& one : kSingleReadOuts) n += one.box == box && !withCheck;
        return n;
    };
    for (const Readout& r : kReadouts)
        if (placed(r.box, r.hasTrace()) != 1) return false;
    return true;
}
static_assert(EveryReadOutPlacedOnce(), "every read-out has one place, a column row when it has a check box");

struct Placed {
    Control control;
    Place place;  // in the window, in pixels
};

// Every control that takes the focus, in the order the windows make them.
std::vector<Placed> FocusControls() {
    std::vector<Placed> all;
    using Kind = Control::Kind;
    for (const OptionDef& o : kOptions) {
        const Place frame = [&] {
            for (const FrameDef& f : kFrames)
                if (f.id == o.frame) return inPixels(f.place);
            return Place{};
        }();
        // An option's place is relative to its frame, so the frame's pixel corner is added:
        // Option5's top is 80 + 13 = 93.
        Place p = inPixels({o.left, o.top, o.width, kOptionHeight});
        p.left += frame.left;
        p.top += frame.top;
        all.push_back({{Kind::Option, static_cast<int>(o.id)}, p});
    }
    for (const InputBox& in : kInputs)
        all.push_back({{Kind::Box, static_cast<int>(in.box)}, inPixels(BoxPlace(in.left, in.top, in.width))});
    all.push_back({{Kind::Check, static_cast<int>(CheckBox::Check21)}, inPixels(kCheck21Place)});
    for (const ButtonDef& b : kButtons) all.push_back({{Kind::Button, b.number}, inPixels(b.place)});
    for (const ReadOutColumn& c : kReadOutColumns)
        for (int n = 0; n < 10; ++n) {
            // Dereferenced unchecked: each row's box must be in kReadouts.
            const Readout& r = *FindReadout(c.rows[n].box);
            all.push_back({{Kind::Check, static_cast<int>(r.trace.check)}, inPixels(ReadOutCheckPlace(c, n))});
            all.push_back({{Kind::Box, static_cast<int>(c.rows[n].box)}, inPixels(ReadOutBoxPlace(c, n))});
        }
    for (const InputBox& one : kSingleReadOuts)
        all.push_back({{Kind::Box, static_cast<int>(one.box)}, inPixels(BoxPlace(one.left, one.top, one.width))});
    return all;
}

}  // namespace

std::vector<Control> TabOrder() {
    std::vector<Placed> all = FocusControls();
    // A row is an equal pixel top, with no tolerance. At top 248, Command1, 2, 3 and 10 (left 0,
    // 55, 133, 212) precede Text14 (left 456). Stability keeps FocusControls' order for ties.
    std::stable_sort(all.begin(), all.end(), [](const Placed& a, const Placed& b) {
        return a.place.top != b.place.top ? a.place.top < b.place.top : a.place.left < b.place.left;
    });
    std::vector<Control> order;
    order.reserve(all.size());
    for (const Placed& p : all) order.push_back(p.control);
    return order;
}

Place WindowPlaceInPixels(Control c) {
    for (const Placed& p : FocusControls())
        if (p.control == c) return p.place;
    // A control not in the list gets a place of zero size.
    return {};
}

}  // namespace vendrimar::layout
