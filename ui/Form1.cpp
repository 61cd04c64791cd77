// The main window: its controls, its adapter and its record, and its lifetime.

#include "ui/Form1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>

#include "control/UpdateSink.h"
#include "layout/MainWindow.h"
#include "ui/AccessibleRoles.h"
#include "ui/AppIcon.h"
#include "ui/ControlHelp.h"
#include "ui/Form1Menu.h"
#include "ui/Form2.h"
#include "ui/Keyboard.h"
#include "ui/LessonTools.h"
#include "ui/PictureBox.h"
#include "ui/QtWindowOps.h"
#include "ui/RepaintThrottle.h"
#include "ui/RunPacer.h"
#include "ui/WindowFont.h"

Form1::Form1(QWidget* parent) : QWidget(parent) {
    vendrimar::ui::installAccessibleRoles();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromUtf8(vendrimar::layout::kMainTitle.data(),
                                     static_cast<qsizetype>(vendrimar::layout::kMainTitle.size())));
    setWindowIcon(vendrimar::ui::appIcon());
    setFont(vendrimar::ui::windowFont(font()));
    resize(vendrimar::layout::kMainWidth, vendrimar::layout::kMainHeight);

    c_ = vendrimar::ui::buildForm1Controls(this);
    ops_ = std::make_unique<vendrimar::ui::QtWindowOps>(c_, this);
    sim_ = std::make_unique<vendrimar::Sim>(*ops_, *c_.Picture1, *c_.Picture2);
    throttle_ = new vendrimar::ui::RepaintThrottle(this, [this] { return sim_->runDepth > 0; });
    ops_->setRepaintThrottle(throttle_);
    // a paced run waits for the clock unless it is to end at once
    pacer_ = std::make_unique<vendrimar::ui::RunPacer>([this] { return sim_->s.T; },
                                                       [this] { return loaded_ && sim_->s.StopReq != 1; });
    ops_->setRunPacer(pacer_.get());

    connectHandlers();
    vendrimar::ui::pressButtonsOnEnter(this);
    vendrimar::ui::setRunShortcuts(c_);
    vendrimar::ui::describeForm1(c_);
    Form_Load();
    lessonTools_ = new vendrimar::ui::LessonTools(*this);
}

Form1::~Form1() {
    delete throttle_;  // no paint may reach the filter once the record is gone
    sim_->updates = nullptr;
    delete lessonTools_;  // its recording goes with the record
}

void Form1::closeEvent(QCloseEvent* event) {
    event->accept();
    if (!loaded_) return;
    // unloaded at once: a run still on the stack ends at its next pump without touching the window,
    // and the window with its record is destroyed once the outermost run has returned
    loaded_ = false;
    ops_->setMainWindowLoaded(false);
    qApp->installEventFilter(this);  // input already queued for the window must not reach it
    emit unloaded();
    destroyWhenUnused();
}

void Form1::destroyWhenUnused() {
    if (!presses_.running() && sim_->runDepth == 0) deleteLater();
}

namespace {

bool isUserInput(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress: case QEvent::MouseButtonRelease: case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: case QEvent::Wheel: case QEvent::KeyPress: case QEvent::KeyRelease:
    case QEvent::Shortcut: case QEvent::ShortcutOverride: case QEvent::InputMethod:
    case QEvent::ContextMenu: case QEvent::TouchBegin: case QEvent::TouchUpdate: case QEvent::TouchEnd:
    case QEvent::TabletPress: case QEvent::TabletRelease: case QEvent::TabletMove:
    case QEvent::DragEnter: case QEvent::DragMove: case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

}  // namespace

// Installed on the application once the window is closed: drops input for the window and its controls.
bool Form1::eventFilter(QObject* watched, QEvent* event) {
    if (loaded_ || !isUserInput(event->type())) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    return widget && (widget == this || isAncestorOf(widget));
}

Form2* Form1::aboutWindow() const { return about_; }

void Form1::setPace(vendrimar::ui::Pace pace) { pacer_->setPace(pace); }

vendrimar::ui::Pace Form1::pace() const { return pacer_->pace(); }

QMenu* Form1::contextMenu() {
    if (!contextMenu_) {
        contextMenu_ = new QMenu(this);
        vendrimar::ui::addPaceMenu(*contextMenu_, *pacer_, [this](vendrimar::ui::Pace pace) {
            if (paceChosen_) paceChosen_(pace);
        });
    }
    return contextMenu_;
}

// the free area of the window: what its controls leave to it
void Form1::contextMenuEvent(QContextMenuEvent* event) {
    contextMenu()->popup(event->globalPos());
    event->accept();
}

// Tab enters a group of options at its selected option; the arrow keys move within it
bool Form1::focusNextPrevChild(bool next) {
    QWidget* to = vendrimar::ui::nextTabStop(this, focusWidget(), next);
    if (!to) return QWidget::focusNextPrevChild(next);
    to->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}
