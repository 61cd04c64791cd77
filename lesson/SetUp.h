#pragma once
// A lesson's set-up: what a user types and clicks before pressing "Начать". Every input box as typed
// (so "0,5" stays "0,5"), the three option groups, the read-outs put on the oscillogram and the
// end-angle check box.

#include <array>
#include <string>
#include <string_view>

#include "core/Parameters.h"
#include "core/Readouts.h"
#include "core/WindowOps.h"
#include "models/Methods.h"

namespace vendrimar::lesson {

enum class Mode { Solution, Test };      // Option2 "Решение", Option1 "Тест"
// The method is a row of the method table; a set-up that names a further one switches the four
// methods on.
using vendrimar::Method;
inline bool needsAllMethods(Method m) { return MethodRow(m).further; }
enum class Moment { Constant, Sine };     // Option5 "Ms=M0", Option4 "Ms=M0*Sin(w0*T)"

// The check boxes that put a read-out on the oscillogram, Check1 .. Check20, by their read-outs'
// labels.
inline constexpr std::array<std::string_view, kTraceCount> kPlotNames = [] {
    std::array<std::string_view, kTraceCount> names{};
    for (const Readout& r : kReadouts)
        if (r.hasTrace()) names[static_cast<std::size_t>(r.trace.check) - 1] = r.label.in(Language::Russian);
    return names;
}();
inline CheckBox plotBox(std::size_t i) { return static_cast<CheckBox>(static_cast<int>(i) + 1); }

// The comparison window's choices a set-up file can carry beside the window's (lesson/ComparisonView.h
// reads them): the model time, the quantity, the deviations' scale, the replay's pace, the zoom.
inline constexpr std::array<std::string_view, 5> kComparisonKeys{"compare-seconds", "compare-quantity",
                                                                  "compare-deviations", "compare-pace", "compare-zoom"};

struct LessonSetUp {
    std::array<std::string, kParameters.size()> text;  // in the order of kParameters
    Mode mode = Mode::Solution;
    Method method = Method::Elastic;
    Moment moment = Moment::Constant;
    std::array<bool, kPlotNames.size()> plotted{};  // Check1 .. Check20
    bool limit270 = false;                          // Check21 "fi1 > 270"
    // the comparison's choices as the file gave them, by kComparisonKeys; empty: not given
    std::array<std::string, kComparisonKeys.size()> comparison{};

    bool operator==(const LessonSetUp&) const = default;
};

// What the window shows when it opens.
LessonSetUp DefaultSetUp();

// The set-up as the window's controls now hold it.
LessonSetUp ReadSetUp(WindowOps& window);

}  // namespace vendrimar::lesson
