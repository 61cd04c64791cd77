#pragma once
// The simulation's window operations on the browser page.
//
// The front end holds every control's state itself: the texts as UTF-8, the options' selection and
// enabling, the ticks. The run reads them at every screen update, thousands of times a second, and
// reads them here without asking the page. What the run writes goes into that copy at once and
// onto the page when it is next shown (show()), about 60 times a second; a number written is kept
// as it is and formed into its text only when the box is read or shown, as on the desktop.
//
// The page's controls change only through the front end: a click or a typed text arrives as an
// event, is served in the event pump and then shown, so the page shows what the run reads.

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "core/WindowOps.h"
#include "form/BoxTexts.h"
#include "web/Page.h"

namespace vendrimar::web {

// Whether the main window has a text box of this number (TextBox names them all).
bool isTextBox(int number);

class WebWindowOps final : public WindowOps {
public:
    explicit WebWindowOps(Page& page);

    std::string_view text(TextBox box) override;
    void setText(TextBox box, std::string_view text) override;
    void showReal(TextBox box, double value) override;
    void setVisible(TextBox box, bool visible) override;
    bool optionValue(OptionButton option) override { return options_[index(option)].checked; }
    int checkValue(CheckBox box) override { return checks_[index(box)] ? 1 : 0; }
    void msgBox(std::string_view text, std::string_view title) override;
    int doEvents() override;
    bool mainWindowLoaded() override { return mainLoaded_; }
    bool allMethods() override { return allMethods_; }
    void setAllMethods(bool on) { allMethods_ = on; }

    // A box's text as the page shows it, without counting as the simulation's reading.
    std::string_view shownText(TextBox box);

    // The user's side of the controls, as the events bring it.
    void typed(TextBox box, std::string_view text);  // the page shows it already
    void setOption(OptionButton option, bool checked);
    void setOptionEnabled(OptionButton option, bool enabled);
    bool optionEnabled(OptionButton option) const { return options_[index(option)].enabled; }
    void setCheck(CheckBox box, bool checked);
    bool visible(TextBox box) const { return visible_[static_cast<std::size_t>(box)]; }

    // Puts what was written since the last call onto the page.
    void show();

    // The pump's work: the front end serves the page's events here.
    void setPump(std::function<void()> pump) { pump_ = std::move(pump); }
    void setMainWindowLoaded(bool loaded) { mainLoaded_ = loaded; }
    void setAboutWindowLoaded(bool loaded) { aboutLoaded_ = loaded; }
    bool aboutWindowLoaded() const { return aboutLoaded_; }

    long long pumps() const { return pumps_; }

    // A box hidden with its method (kF or kj under the Lagrange method) whose text made Start fail
    // cannot take the focus: the method that shows it is marked instead, and choosing that method
    // (or the box's text put right otherwise) takes the mark away and focuses the box, as on the
    // desktop. The method's handler calls this once it has shown its boxes.
    void showHiddenCulprit();

private:
    struct OptionState {
        bool checked = false;
        bool enabled = true;
    };
    static std::size_t index(OptionButton o) { return static_cast<std::size_t>(o); }
    static std::size_t index(CheckBox c) { return static_cast<std::size_t>(c); }
    void formPendingText(std::size_t id);
    void pointToHiddenBox(TextBox box);

    Page& page_;
    form::BoxTexts texts_;
    std::array<bool, kTextBoxSlots> unshown_{};
    std::array<bool, kTextBoxSlots> visible_{};
    std::array<bool, kTextBoxSlots> visibilityUnshown_{};
    std::array<OptionState, kOptionSlots> options_{};
    std::array<bool, kOptionSlots> optionUnshown_{};
    std::array<bool, static_cast<std::size_t>(CheckBox::Check21) + 1> checks_{};
    std::array<bool, static_cast<std::size_t>(CheckBox::Check21) + 1> checkUnshown_{};
    bool anyUnshown_ = false;
    std::optional<TextBox> hiddenCulprit_;
    std::function<void()> pump_;
    long long pumps_ = 0;
    bool mainLoaded_ = true;
    bool allMethods_ = false;  // "Все четыре метода"
    bool aboutLoaded_ = false;
};

}  // namespace vendrimar::web
