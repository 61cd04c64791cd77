#include "lesson/HeadlessWindow.h"

#include "core/NumberFormat.h"

namespace vendrimar::lesson {

HeadlessWindow::HeadlessWindow() {
    // a read-out box shows its own name until its first update
    for (int id = 1; id < static_cast<int>(texts_.size()); ++id) texts_[id] = "Text" + std::to_string(id);
    apply(DefaultSetUp());
}

std::string_view HeadlessWindow::text(TextBox box) {
    const auto id = static_cast<std::size_t>(box);
    if (realPending_[id]) {  // the text setText would have taken when the number was shown
        realPending_[id] = false;
        char buf[kRealTextSize];
        texts_[id].assign(formatReal(real_[id], buf));
    }
    return texts_[id];
}

void HeadlessWindow::setText(TextBox box, std::string_view t) {
    const auto id = static_cast<std::size_t>(box);
    realPending_[id] = false;
    texts_[id].assign(t);
}

void HeadlessWindow::showReal(TextBox box, double value) {
    const auto id = static_cast<std::size_t>(box);
    real_[id] = value;
    realPending_[id] = true;
}

void HeadlessWindow::apply(const LessonSetUp& s) {
    using enum OptionButton;
    for (std::size_t i = 0; i < kParameters.size(); ++i) setText(kParameters[i].box, s.text[i]);
    // what the option handlers leave: "Тест" runs on the elastic method, which the file then also names
    auto select = [this](OptionButton on, OptionButton off) {
        options_[static_cast<std::size_t>(on)] = true;
        options_[static_cast<std::size_t>(off)] = false;
    };
    if (s.mode == Mode::Test) select(Option1, Option2);
    else select(Option2, Option1);
    for (const MethodDef& d : kMethods) options_[static_cast<std::size_t>(d.option)] = false;
    // a further method switches the four methods on, as its set-up opened in the window does
    if (needsAllMethods(s.method)) fourMethods = true;
    options_[static_cast<std::size_t>(MethodRow(s.method).option)] = true;
    if (s.moment == Moment::Sine) select(Option4, Option5);
    else select(Option5, Option4);
    for (std::size_t i = 0; i < s.plotted.size(); ++i) checks_[static_cast<std::size_t>(plotBox(i))] = s.plotted[i];
    checks_[static_cast<std::size_t>(CheckBox::Check21)] = s.limit270;
}

}  // namespace vendrimar::lesson
