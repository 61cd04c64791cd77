// The main window's handlers: Load, the options that choose mode and method, the run buttons, Clear,
// Exit and About.

#include <QShortcut>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "control/ClearGraphics.h"
#include "control/OptionClicks.h"
#include "form/FormHandlers.h"
#include "ui/ControlHelp.h"
#include "ui/Form1.h"
#include "layout/MainWindow.h"
#include "ui/Form1Window.h"
#include "ui/Form2.h"
#include "ui/Keyboard.h"
#include "ui/ScreenFit.h"
#include "ui/QtWindowOps.h"
#include "ui/RepaintThrottle.h"
#include "ui/RunPacer.h"

using vendrimar::OptionButton;
using vendrimar::TextBox;

namespace {

void optionClicked(Form1& form, OptionButton option) {
    vendrimar::ui::Form1Window window(form);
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
    vendrimar::ui::Form1Window window(*this);
    vendrimar::form::FormLoad(window, *sim_);
}

void Form1::Option1_Click() { optionClicked(*this, OptionButton::Option1); }

void Form1::Option2_Click() { optionClicked(*this, OptionButton::Option2); }

void Form1::Option8_Click() { optionClicked(*this, OptionButton::Option8); }

void Form1::Option9_Click() { optionClicked(*this, OptionButton::Option9); }

void Form1::Option10_Click() { optionClicked(*this, OptionButton::Option10); }

void Form1::Option11_Click() { optionClicked(*this, OptionButton::Option11); }

void Form1::setAllMethods(bool on) {
    ops_->setAllMethods(on);
    vendrimar::ui::Form1Window window(*this);
    vendrimar::AllMethodsSwitched(window, on);
    vendrimar::ui::describeMethods(c_, on);
}

bool Form1::allMethods() const { return ops_->allMethods(); }


void Form1::pressRunButton(int command) {
    vendrimar::ui::Form1Window window(*this);
    presses_.press(window, *sim_, *vendrimar::form::RunButtonOf(command));
}

void Form1::showRunEnd() {
    throttle_->paintNow();  // the run's last state is on screen as it ends
    if (!loaded_) destroyWhenUnused();  // closed during the run: nothing uses the window any more
}

void Form1::Command1_Click() { pressRunButton(1); }

void Form1::Command2_Click() { pressRunButton(2); }

void Form1::Command3_Click() { pressRunButton(3); }

void Form1::Command10_Click() { pressRunButton(10); }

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
        for (const vendrimar::layout::RunKey& k : vendrimar::layout::kRunKeys) {
            const int command = k.command;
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
