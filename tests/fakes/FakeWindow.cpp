#include "fakes/FakeWindow.h"

#include "core/Parameters.h"

namespace vendrimar::testing {

FakeWindow::FakeWindow() {
    for (const Parameter& p : kParameters) texts[p.box] = std::string(p.defaultText);
    // read-outs show their own names until their first update
    for (int b : {10, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50})
        texts[static_cast<TextBox>(b)] = "Text" + std::to_string(b);
    using enum OptionButton;
    options = {{Option1, false}, {Option2, true}, {Option4, false}, {Option5, true},
               {Option8, true},  {Option9, false}, {Option10, false}, {Option11, false}};
    for (int c = 1; c <= 21; ++c) checks[static_cast<CheckBox>(c)] = (c >= 11 && c <= 14) ? 1 : 0;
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
