#include "fakes/FakeWindow.h"

#include "core/Parameters.h"
#include "core/Readouts.h"

namespace vendrimar::testing {

FakeWindow::FakeWindow() {
    for (const Parameter& p : kParameters) texts[p.box] = std::string(p.defaultText);
    // read-outs show their own names until their first update
    for (const Readout& r : kReadouts) texts[r.box] = "Text" + std::to_string(static_cast<int>(r.box));
    using enum OptionButton;
    options = {{Option1, false}, {Option2, true}, {Option4, false}, {Option5, true},
               {Option8, true},  {Option9, false}, {Option10, false}, {Option11, false}};
    for (const Readout& r : kReadouts)
        if (r.hasTrace()) checks[r.trace.check] = r.trace.tickedAtLoad ? 1 : 0;
    checks[CheckBox::Check21] = 0;
}

void FakeWindow::select(OptionButton o) {
    using enum OptionButton;
    static const std::vector<std::vector<OptionButton>> groups = {
        {Option1, Option2}, {Option4, Option5}, {Option8, Option9, Option10, Option11}};
    for (const auto& group : groups)
        for (OptionButton member : group)
            if (member == o)
                for (OptionButton other : group) options[other] = other == o;
}

}  // namespace vendrimar::testing
