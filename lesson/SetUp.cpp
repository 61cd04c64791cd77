#include "lesson/SetUp.h"

namespace vendrimar::lesson {

LessonSetUp DefaultSetUp() {
    LessonSetUp s;
    for (std::size_t i = 0; i < kParameters.size(); ++i) s.text[i] = DefaultText(kParameters[i]);
    for (const Readout& r : kReadouts)
        if (r.hasTrace()) s.plotted[static_cast<std::size_t>(r.trace.check) - 1] = r.trace.tickedAtLoad;
    return s;
}

LessonSetUp ReadSetUp(WindowOps& window) {
    LessonSetUp s;
    for (std::size_t i = 0; i < kParameters.size(); ++i) s.text[i] = window.text(kParameters[i].box);
    s.mode = window.optionValue(OptionButton::Option1) ? Mode::Test : Mode::Solution;
    // the last selected method that the window runs; with none, the test mode's
    s.method = kDefaultMethod;
    for (const MethodDef& d : kMethods)
        if (window.optionValue(d.option) && (!d.further || window.allMethods())) s.method = d.method;
    s.moment = window.optionValue(OptionButton::Option4) ? Moment::Sine : Moment::Constant;
    for (std::size_t i = 0; i < kPlotNames.size(); ++i) s.plotted[i] = window.checkValue(plotBox(i)) == 1;
    s.limit270 = window.checkValue(CheckBox::Check21) == 1;
    return s;
}

}  // namespace vendrimar::lesson
