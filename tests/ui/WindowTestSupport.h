#pragma once
// What the window tests share: a headless twin of the window's simulation, a script of button presses
// run from inside the event pump, and a recorder of message boxes.

#include <QApplication>
#include <QLineEdit>
#include <QPalette>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "control/Load.h"
#include "control/RunSolver.h"
#include "control/Sim.h"
#include "fakes/FakeWindow.h"
#include "ui/Form1.h"
#include "ui/PictureBox.h"
#include "ui/QtWindowOps.h"

namespace vendrimar::uitest {

// Every box a run writes.
inline constexpr TextBox kReadOuts[] = {
    TextBox::Text10, TextBox::Text30, TextBox::Text31, TextBox::Text32, TextBox::Text33, TextBox::Text34,
    TextBox::Text35, TextBox::Text36, TextBox::Text37, TextBox::Text38, TextBox::Text39, TextBox::Text40,
    TextBox::Text41, TextBox::Text42, TextBox::Text43, TextBox::Text44, TextBox::Text45, TextBox::Text46,
    TextBox::Text47, TextBox::Text48, TextBox::Text49, TextBox::Text50,
};

inline QString boxName(TextBox box) { return QStringLiteral("Text%1").arg(static_cast<int>(box)); }

// The same simulation without a window: the fake window with the main window's defaults and two
// picture boxes of the window's sizes and colours that are never shown, loaded as the window loads.
struct HeadlessTwin {
    explicit HeadlessTwin(Form1& form)
        : picture1(nullptr, form.palette().color(QPalette::Base)),
          picture2(nullptr, form.palette().color(QPalette::HighlightedText)) {
        picture1.resize(form.controls().Picture1->size());
        picture2.resize(form.controls().Picture2->size());
        Load(sim);
    }
    std::string text(TextBox box) { return win.texts[box]; }

    testing::FakeWindow win;
    PictureBox picture1, picture2;
    Sim sim{win, picture1, picture2};
};

// Presses buttons from inside the run's event pump: each step runs at the first turn of the pump at
// or after its own (and once its condition holds, if it has one), and notes the turn it ran at. A run that outlives the script by far is stopped,
// so that a fault shows as a failed comparison, not as a test that never ends.
class PumpScript {
public:
    explicit PumpScript(Form1& form) : form_(&form), ops_(&form.windowOps()) {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
    }
    void at(long long pump, std::function<void()> action, std::function<bool()> when = {}) {
        steps_.push_back({pump, std::move(action), std::move(when), -1});
    }
    void start() {
        if (steps_.empty()) at(0, [] {});
        timer_.start();
    }
    long long ranAt(size_t step) const { return steps_[step].ranAt; }
    bool runaway() const { return runaway_; }

private:
    struct Step {
        long long pump;
        std::function<void()> action;
        std::function<bool()> when;  // the step also waits for this, if given
        long long ranAt;
    };
    void tick() {
        if (!form_) return timer_.stop();
        const long long now = ops_->pumps();
        if (next_ < steps_.size()) {
            if (now < steps_[next_].pump || (steps_[next_].when && !steps_[next_].when())) return;
            Step& step = steps_[next_++];
            step.ranAt = now;
            // a timer does not fire again inside its own slot; restarted, it serves a run that the
            // action may start here
            timer_.start();
            step.action();
            return;
        }
        if (now > steps_.back().ranAt + 10000 && form_->isLoaded()) {  // the run should have ended
            runaway_ = true;
            Stop(form_->sim());
        }
    }

    QPointer<Form1> form_;
    ui::QtWindowOps* ops_;
    QTimer timer_;
    std::vector<Step> steps_;
    size_t next_ = 0;
    bool runaway_ = false;
};

struct Message {
    QString text, title;
};

// Message boxes of the window, recorded instead of shown.
inline std::shared_ptr<std::vector<Message>> recordMessages(Form1& form) {
    auto messages = std::make_shared<std::vector<Message>>();
    form.windowOps().setMessageSink(
        [messages](const QString& text, const QString& title) { messages->push_back({text, title}); });
    return messages;
}

inline QString fromStd(const std::string& s) { return QString::fromStdString(s); }

}  // namespace vendrimar::uitest
