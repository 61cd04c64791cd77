#pragma once
// The quantities the comparison records for every method at every screen update, and for the exact
// motion at the same times: the read-outs of the update (as their boxes show them: angles in
// degrees, dE% in per cent), then the guide's normal force and the work-energy residual. One row per
// quantity; the plots, the exports and the set-up file's choice read them from here.

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "core/Readouts.h"

namespace vendrimar::lesson {

struct ComparedQuantity {
    std::string_view key;    // the set-up file's word and the CSV's column: the read-out's symbol
    Phrase label;            // in the window's choice and on the plot's axis
    Phrase unit;
    int readout = -1;        // its row of kReadouts, or -1 for the two of the comparison's own
};

namespace compared_detail {
constexpr bool Recorded(const Readout& r) { return r.written == Written::Update && r.field != &SimState::T; }
constexpr std::size_t kRecordedReadouts = [] {
    std::size_t n = 0;
    for (const Readout& r : kReadouts) n += Recorded(r);
    return n;
}();
}  // namespace compared_detail

// The guide's normal force, N = m3·g − F23Y.
inline constexpr ComparedQuantity kGuideQuantity{"N", {"N, сила направляющей", "N, guide force"}, {"н", "N"}};
// The work-energy residual, (E − E0 − W)·100 / E0: W the work of the moment and of the gas force.
inline constexpr ComparedQuantity kResidualQuantity{"dEW", Phrase("(E-E0-W)/E0"), Phrase("%")};

inline constexpr std::size_t kComparedCount = compared_detail::kRecordedReadouts + 2;
inline constexpr auto kComparedQuantities = [] {
    std::array<ComparedQuantity, kComparedCount> q{};
    std::size_t n = 0;
    for (std::size_t i = 0; i < kReadouts.size(); ++i)
        if (compared_detail::Recorded(kReadouts[i]))
            q[n++] = {kReadouts[i].symbol, kReadouts[i].label, kReadouts[i].unit, static_cast<int>(i)};
    q[n++] = kGuideQuantity;
    q[n++] = kResidualQuantity;
    return q;
}();
inline constexpr std::size_t kGuideIndex = kComparedCount - 2, kResidualIndex = kComparedCount - 1;
inline constexpr std::size_t kEnergyErrorIndex = [] {
    std::size_t i = 0;
    while (i < kGuideIndex && kReadouts[static_cast<std::size_t>(kComparedQuantities[i].readout)].formed != Formed::EnergyError) ++i;
    return i;
}();
static_assert(kEnergyErrorIndex < kGuideIndex, "dE% is among the read-outs");

// The row of a key, if there is one.
std::optional<std::size_t> FindComparedQuantity(std::string_view key);

}  // namespace vendrimar::lesson
