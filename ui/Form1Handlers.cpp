// The main window's handlers: Load, the options that choose mode and method, the run buttons, Clear,
// Exit and About.

#include <QShortcut>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "control/ClearGraphics.h"
#include "control/Load.h"
#include "control/OptionClicks.h"
#include "control/RunSolver.h"
#include "control/Start.h"
#include "ui/ControlHelp.h"
#include "ui/Form1.h"
#include "ui/Form2.h"
#include "ui/Keyboard.h"
#include "ui/ScreenFit.h"
#include "ui/QtWindowOps.h"
#include "ui/RepaintThrottle.h"
#include "ui/RunPacer.h"

using vendrimar::OptionButton;
using vendrimar::TextBox;

namespace {

// The window's options and boxes as the option handlers of control/ see them.
class Form1Options final : public vendrimar::OptionWindow {
public:
    explicit Form1Options(Form1& form) : form_(form) {}
    bool optionChecked(OptionButton o) override { return form_.controls().option(o)->isChecked(); }
    void setOptionEnabled(OptionButton o, bool enabled) override { form_.controls().option(o)->setEnabled(enabled); }
    void setBoxVisible(TextBox box, bool visible) override { form_.controls().text(box)->setVisible(visible); }
    void clickOption(OptionButton o) override { form_.clickOption(o); }
    bool allMethods() override { return form_.allMethods(); }

private:
    Form1& form_;
};

void optionClicked(Form1& form, OptionButton option) {
    Form1Options window(form);
    vendrimar::OptionClicked(window, option);
}

}  // namespace

void Form1::connectHandlers() {
    // a closing window's controls may still be clicked from code or by input queued before the close
    auto onClick = [this](QAbstractButton* button, void (Form1::*handler)()) {
        connect(button, &QAbstractButton::clicked, this, [this, handler] {
            if (loaded_) (this->*handler)();
        });
    };
    onClick(c_.option(OptionButton::Option1), &Form1::Option1_Click);
    onClick(c_.option(OptionButton::Option2), &Form1::Option2_Click);
    onClick(c_.option(OptionButton::Option8), &Form1::Option8_Click);
    onClick(c_.option(OptionButton::Option9), &Form1::Option9_Click);
    onClick(c_.option(OptionButton::Option10), &Form1::Option10_Click);
    onClick(c_.option(OptionButton::Option11), &Form1::Option11_Click);
    onClick(c_.Command[1], &Form1::Command1_Click);
    onClick(c_.Command[2], &Form1::Command2_Click);
    onClick(c_.Command[3], &Form1::Command3_Click);
    onClick(c_.Command[4], &Form1::Command4_Click);
    onClick(c_.Command[5], &Form1::Command5_Click);
    onClick(c_.Command[6], &Form1::Command6_Click);
    onClick(c_.Command[10], &Form1::Command10_Click);
}

void Form1::clickOption(OptionButton option) {
    c_.option(option)->click();  // checks it and emits clicked, unless it is disabled
}

void Form1::Form_Load() {
    clickOption(OptionButton::Option2);
    clickOption(OptionButton::Option5);
    clickOption(OptionButton::Option8);
    vendrimar::Load(*sim_);
}

void Form1::Option1_Click() { optionClicked(*this, OptionButton::Option1); }

void Form1::Option2_Click() { optionClicked(*this, OptionButton::Option2); }

void Form1::Option8_Click() { optionClicked(*this, OptionButton::Option8); }

void Form1::Option9_Click() { optionClicked(*this, OptionButton::Option9); }

void Form1::Option10_Click() { optionClicked(*this, OptionButton::Option10); }

void Form1::Option11_Click() { optionClicked(*this, OptionButton::Option11); }

void Form1::setAllMethods(bool on) {
    ops_->setAllMethods(on);
    Form1Options window(*this);
    vendrimar::AllMethodsSwitched(window, on);
    vendrimar::ui::describeMethods(c_, on);
}

bool Form1::allMethods() const { return ops_->allMethods(); }


template <class Run>
void Form1::runFromButton(Run run) {
    ++runningPresses_;
    pacer_->restart();  // a paced run follows the clock from its own first update
    run();
    --runningPresses_;
    if (runningPresses_ > 0 || sim_->runDepth > 0) return;  // an outer run is still on the stack
    throttle_->paintNow();  // the run's last state is on screen as it ends
    if (!loaded_) destroyWhenUnused();  // closed during the run: nothing uses the window any more
}

void Form1::Command1_Click() {
    runFromButton([this] { vendrimar::Start(*sim_); });
}

void Form1::Command2_Click() { vendrimar::Stop(*sim_); }

void Form1::Command3_Click() {
    runFromButton([this] { vendrimar::Continue(*sim_); });
}

void Form1::Command10_Click() {
    runFromButton([this] { vendrimar::StepNC0(*sim_); });
}

void Form1::Command4_Click() { close(); }

void Form1::Command5_Click() { vendrimar::ClearGraphics(*sim_); }

// "About": one window while it stays loaded; a new one, with its text composed afresh, after it closed.
// The run buttons' keys work in it too; once it closes, the main window has the keyboard again (which
// a desktop without a window manager would leave to no window).
void Form1::Command6_Click() {
    if (!about_) {
        about_ = new Form2(allMethods());
        ops_->setAboutWindowLoaded(true);
        connect(about_, &Form2::unloaded, this, [this] {
            about_ = nullptr;
            ops_->setAboutWindowLoaded(false);
            if (loaded_ && isVisible()) activateWindow();
        });
        for (int command : {1, 2, 3, 10}) {
            auto* key = new QShortcut(vendrimar::ui::runShortcut(command), about_);
            connect(key, &QShortcut::activated, this, [this, command] {
                if (loaded_ && c_.Command[command]->isEnabled()) c_.Command[command]->click();
            });
        }
    }
    about_->show();
    vendrimar::ui::keepOnScreen(*about_);
    about_->raise();
    about_->activateWindow();
}
