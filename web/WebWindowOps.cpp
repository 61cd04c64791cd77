#include "web/WebWindowOps.h"

#include "core/NumberFormat.h"
#include "core/Parameters.h"
#include "layout/ControlHelp.h"

namespace vendrimar::web {

bool isTextBox(int n) {
    return (n >= 1 && n <= 18) || (n >= 20 && n <= 22) || n == 24 || (n >= 30 && n <= 50) || n == 52;
}

WebWindowOps::WebWindowOps(Page& page) : page_(page) {
    // a box shows its own name until its first text
    for (std::size_t id = 1; id < texts_.size(); ++id) texts_[id] = "Text" + std::to_string(id);
    visible_.fill(true);
    // the page is shown every control's state once
    unshown_.fill(true);
    visibilityUnshown_.fill(true);
    optionUnshown_.fill(true);
    checkUnshown_.fill(true);
    anyUnshown_ = true;
}

std::string_view WebWindowOps::text(TextBox box) {
    const auto id = static_cast<std::size_t>(box);
    lastRead_ = static_cast<int>(id);
    formPendingText(id);
    return texts_[id];
}

void WebWindowOps::setText(TextBox box, std::string_view text) {
    const auto id = static_cast<std::size_t>(box);
    realPending_[id] = false;
    if (texts_[id] == text) return;
    if (hiddenCulprit_ == box) showHiddenCulprit();  // put right otherwise (a set-up opened)
    texts_[id].assign(text);
    unshown_[id] = true;
    anyUnshown_ = true;
}

void WebWindowOps::showReal(TextBox box, double value) {
    const auto id = static_cast<std::size_t>(box);
    real_[id] = value;
    realPending_[id] = true;
    anyUnshown_ = true;
}

std::string_view WebWindowOps::shownText(TextBox box) {
    const auto id = static_cast<std::size_t>(box);
    formPendingText(id);
    return texts_[id];
}

// The text of the number written last, as setText would have taken it then.
void WebWindowOps::formPendingText(std::size_t id) {
    if (!realPending_[id]) return;
    realPending_[id] = false;
    char buf[kRealTextSize];
    const std::string_view text = formatReal(real_[id], buf);
    if (texts_[id] == text) return;
    texts_[id].assign(text);
    unshown_[id] = true;
}

void WebWindowOps::typed(TextBox box, std::string_view text) {
    const auto id = static_cast<std::size_t>(box);
    // typed after a number was written: the number's text was on the page, the typing replaces it
    realPending_[id] = false;
    texts_[id].assign(text);
    if (hiddenCulprit_ == box) showHiddenCulprit();
}

void WebWindowOps::setVisible(TextBox box, bool visible) {
    const auto id = static_cast<std::size_t>(box);
    if (visible_[id] == visible) return;
    visible_[id] = visible;
    visibilityUnshown_[id] = true;
    anyUnshown_ = true;
}

void WebWindowOps::setOption(OptionButton option, bool checked) {
    OptionState& o = options_[index(option)];
    if (o.checked == checked) return;
    o.checked = checked;
    optionUnshown_[index(option)] = true;
    anyUnshown_ = true;
}

void WebWindowOps::setOptionEnabled(OptionButton option, bool enabled) {
    OptionState& o = options_[index(option)];
    if (o.enabled == enabled) return;
    o.enabled = enabled;
    optionUnshown_[index(option)] = true;
    anyUnshown_ = true;
}

void WebWindowOps::setCheck(CheckBox box, bool checked) {
    checks_[index(box)] = checked;
    // shown even when unchanged: the page may have ticked it on the click already
    checkUnshown_[index(box)] = true;
    anyUnshown_ = true;
}

void WebWindowOps::show() {
    if (!anyUnshown_ || !mainLoaded_) return;
    anyUnshown_ = false;
    for (std::size_t id = 1; id < kTextBoxSlots; ++id) {
        if (!isTextBox(static_cast<int>(id))) continue;
        formPendingText(id);
        if (unshown_[id]) {
            unshown_[id] = false;
            page_.setText(static_cast<TextBox>(id), texts_[id]);
        }
        if (visibilityUnshown_[id]) {
            visibilityUnshown_[id] = false;
            page_.setVisible(static_cast<TextBox>(id), visible_[id]);
        }
    }
    for (std::size_t id = 1; id < options_.size(); ++id) {
        if (!optionUnshown_[id]) continue;
        optionUnshown_[id] = false;
        page_.setOption(static_cast<OptionButton>(id), options_[id].checked, options_[id].enabled);
    }
    for (std::size_t id = 1; id < checks_.size(); ++id) {
        if (!checkUnshown_[id]) continue;
        checkUnshown_[id] = false;
        page_.setCheck(static_cast<CheckBox>(id), checks_[id]);
    }
}

std::optional<TextBox> WebWindowOps::unreadableBoxLastRead() const {
    if (lastRead_ < 0) return std::nullopt;
    const auto id = static_cast<std::size_t>(lastRead_);
    if (realPending_[id]) return std::nullopt;  // a number written since
    const auto box = static_cast<TextBox>(lastRead_);
    // a counter's box holds a whole number, every other box a real
    const Parameter* parameter = FindParameter(box);
    const bool counter = parameter != nullptr && parameter->conversion == Conversion::Counter;
    const bool readable = counter ? parseInt16(texts_[id]).has_value() : parseReal(texts_[id]).has_value();
    if (readable) return std::nullopt;
    return box;
}

void WebWindowOps::msgBox(std::string_view text, std::string_view title) {
    show();  // the window behind shows what the box reports on
    const std::optional<TextBox> failing = unreadableBoxLastRead();
    lastRead_ = -1;
    page_.openMessage(text, title);
    // the run waits for "OK"; the page's other controls are blocked meanwhile, so no event is served
    while (page_.messageOpen()) page_.sleep(20);
    if (!failing || !mainLoaded_) return;
    if (visible_[static_cast<std::size_t>(*failing)]) page_.focus(*failing);
    else pointToHiddenBox(*failing);
}

void WebWindowOps::pointToHiddenBox(TextBox box) {
    hiddenCulprit_ = box;
    page_.markOption(OptionButton::Option8, layout::HiddenBoxLead(box) + " " + std::string(layout::kHiddenBoxAdvice));
}

void WebWindowOps::showHiddenCulprit() {
    if (!hiddenCulprit_) return;
    const TextBox box = *hiddenCulprit_;
    hiddenCulprit_.reset();
    page_.markOption(OptionButton::Option8, {});
    if (!mainLoaded_ || !visible_[static_cast<std::size_t>(box)]) return;
    show();  // the box on the page before it takes the focus
    page_.focus(box);
}

int WebWindowOps::doEvents() {
    ++pumps_;
    if (pump_) pump_();
    return (mainLoaded_ ? 1 : 0) + (aboutLoaded_ ? 1 : 0);
}

}  // namespace vendrimar::web
