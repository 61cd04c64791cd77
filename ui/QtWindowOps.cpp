#include "ui/QtWindowOps.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QTimer>

#include "layout/ControlHelp.h"
#include "ui/RepaintThrottle.h"
#include "ui/RunPacer.h"

namespace vendrimar::ui {
namespace {

QString fromUtf8(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

}  // namespace

QtWindowOps::QtWindowOps(const Form1Controls& controls, QWidget* mainWindow)
    : controls_(controls), mainWindow_(mainWindow) {
    for (size_t id = 0; id < controls_.Text.size(); ++id) {
        QLineEdit* box = controls_.Text[id];
        if (!box) continue;
        texts_.typed(id, box->text().toStdString());
        connect(box, &QLineEdit::textChanged, this, [this, id](const QString& t) {
            if (hiddenCulprit_ && static_cast<size_t>(*hiddenCulprit_) == id && !showing_) showHiddenCulprit();
            if (showing_) return;
            // typed after a number was written: the number's text first, as it was written then
            // (the frame then shows the typing, cursor at the start), and the typing over it
            formPendingText(id);
            texts_.typed(id, t.toStdString());
        });
    }
    watchHiddenCulprits();
}

void QtWindowOps::watchHiddenCulprits() {
    connect(controls_.option(OptionButton::Option8), &QRadioButton::toggled, this, [this](bool on) {
        if (on) showHiddenCulprit();
    });
}

void QtWindowOps::setRepaintThrottle(RepaintThrottle* throttle) {
    throttle_ = throttle;
    throttle_->setBeforePaint([this] { showWrittenTexts(); });
}

std::string_view QtWindowOps::text(TextBox box) {
    formPendingText(static_cast<size_t>(box));
    return texts_.read(box);
}

void QtWindowOps::focusBox(TextBox box) {
    QLineEdit* edit = controls_.text(box);
    if (!edit->isVisibleTo(mainWindow_)) return pointToHiddenBox(box);
    mainWindow_->activateWindow();
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
}

// A box hidden with its method (kF or kj under the Lagrange method) cannot take the focus, and
// showing it would put the window in a state its methods never have. The focus stays where it was;
// the method that shows the box is marked instead, its tooltip naming the box, and choosing it
// shows the box with the focus in it and its text selected, as for a box in sight.
void QtWindowOps::pointToHiddenBox(TextBox box) {
    QRadioButton* shows = controls_.option(OptionButton::Option8);
    if (!shows->isVisibleTo(mainWindow_)) return;
    if (!hiddenCulprit_) {
        plainTooltip_ = shows->toolTip();
        plainPalette_ = shows->palette();
    }
    hiddenCulprit_ = box;
    shows->setToolTip(QStringLiteral("<p><b>%1</b> %2</p>")
                          .arg(fromUtf8(layout::HiddenBoxLead(box)).toHtmlEscaped(), fromUtf8(layout::kHiddenBoxAdvice))
                      + plainTooltip_);
    QPalette marked = plainPalette_;
    marked.setColor(QPalette::WindowText, Qt::red);
    marked.setColor(QPalette::ButtonText, Qt::red);
    shows->setPalette(marked);
}

void QtWindowOps::showHiddenCulprit() {
    if (!hiddenCulprit_) return;
    QRadioButton* shows = controls_.option(OptionButton::Option8);
    shows->setToolTip(plainTooltip_);
    shows->setPalette(plainPalette_);
    const TextBox box = *hiddenCulprit_;
    hiddenCulprit_.reset();
    // after the method's own handler has shown its boxes
    QTimer::singleShot(0, this, [this, box] {
        if (mainLoaded_ && controls_.text(box)->isVisibleTo(mainWindow_)) focusBox(box);
    });
}

void QtWindowOps::setText(TextBox box, std::string_view text) {
    const auto id = static_cast<size_t>(box);
    if (!texts_.write(box, text)) return;
    if (throttle_ && throttle_->pacing()) {
        unshown_[id] = true;
        anyUnshown_ = true;
    } else {
        showText(id);
    }
}

void QtWindowOps::showReal(TextBox box, double value) {
    if (!throttle_ || !throttle_->pacing()) return WindowOps::showReal(box, value);
    texts_.writeReal(box, value);
    anyUnshown_ = true;
}

// The number written last formed into its text, which the line edit is still to show.
void QtWindowOps::formPendingText(size_t id) {
    if (texts_.formPending(id)) unshown_[id] = true;
}

void QtWindowOps::showText(size_t id) {
    QLineEdit* edit = controls_.Text[id];
    showing_ = true;
    const std::string& text = texts_.stored(id);
    edit->setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    showing_ = false;
    edit->setCursorPosition(0);  // a long number shows its leading digits
    unshown_[id] = false;
}

void QtWindowOps::showWrittenTexts() {
    if (!anyUnshown_ || !mainLoaded_) return;
    anyUnshown_ = false;
    for (size_t id = 0; id < unshown_.size(); ++id) {
        formPendingText(id);
        if (unshown_[id]) showText(id);
    }
}

void QtWindowOps::setVisible(TextBox box, bool visible) { controls_.text(box)->setVisible(visible); }

bool QtWindowOps::optionValue(OptionButton option) { return controls_.option(option)->isChecked(); }

int QtWindowOps::checkValue(CheckBox box) { return controls_.check(box)->isChecked() ? 1 : 0; }

void QtWindowOps::msgBox(std::string_view text, std::string_view title) {
    if (throttle_ && mainLoaded_) throttle_->paintNow();  // the window behind shows what the box reports on
    const std::optional<TextBox> failing = texts_.takeUnreadableLastRead();
    if (messageSink_)
        messageSink_(fromUtf8(text), fromUtf8(title));
    else
        showMessageBox(fromUtf8(text), fromUtf8(title));
    if (failing && mainLoaded_) focusBox(*failing);  // the user sees which box to put right
}

void QtWindowOps::showMessageBox(const QString& text, const QString& title) {
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QMessageBox box(QMessageBox::NoIcon, title, shown, QMessageBox::Ok, mainLoaded_ ? mainWindow_ : nullptr);
    box.setTextFormat(Qt::PlainText);  // the leading blanks of a message are part of it
    box.exec();
}

int QtWindowOps::doEvents() {
    ++pumps_;
    if (anyUnshown_ && throttle_->frameDue()) showWrittenTexts();  // their paint comes in the pump
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (pacer_) pacer_->holdBack();
    return (mainLoaded_ ? 1 : 0) + (aboutLoaded_ ? 1 : 0);
}

}  // namespace vendrimar::ui
