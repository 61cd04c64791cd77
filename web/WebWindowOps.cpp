#include "web/WebWindowOps.h"

#include "layout/ControlHelp.h"

namespace vendrimar::web {

bool isTextBox(int n) {
    return (n >= 1 && n <= 18) || (n >= 20 && n <= 22) || n == 24 || (n >= 30 && n <= 50) || n == 52;
}

WebWindowOps::WebWindowOps(Page& page) : page_(page) {
    // a box shows its own name until its first text
    for (std::size_t id = 1; id < kTextBoxSlots; ++id) texts_.typed(id, "Text" + std::to_string(id));
    visible_.fill(true);
    // the page is shown every control's state once
    unshown_.fill(true);
    visibilityUnshown_.fill(true);
    optionUnshown_.fill(true);
    checkUnshown_.fill(true);
    anyUnshown_ = true;
}

std::string_view WebWindowOps::text(TextBox box) {
    // formed here, the number's text is still to be put on the page
    if (texts_.formPending(static_cast<std::size_t>(box))) unshown_[static_cast<std::size_t>(box)] = true;
    return texts_.read(box);
}

void WebWindowOps::setText(TextBox box, std::string_view text) {
    if (!texts_.write(box, text)) return;
    unshown_[static_cast<std::size_t>(box)] = true;
    anyUnshown_ = true;
    if (hiddenCulprit_ == box) showHiddenCulprit();  // put right otherwise (a set-up opened)
}

void WebWindowOps::showReal(TextBox box, double value) {
    texts_.writeReal(box, value);
    anyUnshown_ = true;
}

std::string_view WebWindowOps::shownText(TextBox box) {
    formPendingText(static_cast<std::size_t>(box));
    return texts_.shown(box);
}

void WebWindowOps::formPendingText(std::size_t id) {
    if (texts_.formPending(id)) unshown_[id] = true;
}

void WebWindowOps::typed(TextBox box, std::string_view text) {
    // typed after a number was written: the number's text was on the page, the typing replaces it
    texts_.typed(static_cast<std::size_t>(box), text);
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
            page_.setText(static_cast<TextBox>(id), texts_.stored(id));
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

void WebWindowOps::msgBox(std::string_view text, std::string_view title) {
    show();  // the window behind shows what the box reports on
    const std::optional<TextBox> failing = texts_.takeUnreadableLastRead();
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
