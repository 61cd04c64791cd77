#include "form/BoxTexts.h"

#include "core/NumberFormat.h"
#include "core/Parameters.h"

namespace vendrimar::form {

std::string_view BoxTexts::read(TextBox box) {
    lastRead_ = static_cast<int>(box);
    return shown(box);
}

std::string_view BoxTexts::shown(TextBox box) {
    const auto id = static_cast<std::size_t>(box);
    formPending(id);
    return texts_[id];
}

bool BoxTexts::write(TextBox box, std::string_view text) {
    const auto id = static_cast<std::size_t>(box);
    realPending_[id] = false;
    if (texts_[id] == text) return false;
    texts_[id].assign(text);
    return true;
}

void BoxTexts::writeReal(TextBox box, double value) {
    const auto id = static_cast<std::size_t>(box);
    real_[id] = value;
    realPending_[id] = true;
}

void BoxTexts::typed(std::size_t id, std::string_view text) {
    realPending_[id] = false;
    texts_[id].assign(text);
}

// The text of the number written last, as a text written then would have been.
bool BoxTexts::formPending(std::size_t id) {
    if (!realPending_[id]) return false;
    realPending_[id] = false;
    char buf[kRealTextSize];
    const std::string_view text = formatReal(real_[id], buf);
    if (texts_[id] == text) return false;
    texts_[id].assign(text);
    return true;
}

std::optional<TextBox> BoxTexts::takeUnreadableLastRead() {
    const int read = lastRead_;
    lastRead_ = -1;
    if (read < 0) return std::nullopt;
    const auto id = static_cast<std::size_t>(read);
    if (realPending_[id]) return std::nullopt;  // a number written since
    const auto box = static_cast<TextBox>(read);
    const Parameter* parameter = FindParameter(box);
    const bool counter = parameter != nullptr && parameter->conversion == Conversion::Counter;
    const bool readable = counter ? parseInt16(texts_[id]).has_value() : parseReal(texts_[id]).has_value();
    if (readable) return std::nullopt;
    return box;
}

}  // namespace vendrimar::form
