#include "bench/BenchWindow.h"

#include <initializer_list>

#include "core/NumberFormat.h"
#include "fakes/FakeWindow.h"

namespace vendrimar::bench {

namespace {
// longer than any number the read-outs write, so that no write ever reallocates
constexpr std::size_t kTextCapacity = 64;
}  // namespace

BenchWindow::BenchWindow() {
    const testing::FakeWindow defaults;
    for (std::string& t : texts_) t.reserve(kTextCapacity);
    for (const auto& [box, text] : defaults.texts) texts_[static_cast<int>(box)] = text;
    for (const auto& [option, value] : defaults.options) options_[static_cast<int>(option)] = value;
    for (const auto& [box, value] : defaults.checks) checks_[static_cast<int>(box)] = value;
    lastMessage.reserve(256);
}

std::string_view BenchWindow::text(TextBox box) {
    const int id = static_cast<int>(box);
    if (pending_[id]) {
        pending_[id] = false;
        char buf[kRealTextSize];
        texts_[id].assign(formatReal(reals_[id], buf));
    }
    return texts_[id];
}

void BenchWindow::select(OptionButton o) {
    using enum OptionButton;
    for (const auto& group : {std::initializer_list<OptionButton>{Option1, Option2},
                              std::initializer_list<OptionButton>{Option4, Option5},
                              std::initializer_list<OptionButton>{Option8, Option9, Option10, Option11}})
        for (OptionButton member : group)
            if (member == o)
                for (OptionButton other : group) options_[static_cast<int>(other)] = other == o;
}

}  // namespace vendrimar::bench
