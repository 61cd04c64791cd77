#include "ui/Keyboard.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>

#include "layout/MainWindow.h"

namespace vendrimar::ui {
namespace {

class EnterPressesButton final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (!enter || (key->modifiers() & ~Qt::KeypadModifier)) return false;
        // a held key repeats: one press is one click
        if (!key->isAutoRepeat()) static_cast<QPushButton*>(watched)->click();
        return true;
    }
};

bool canTakeTabFocus(QWidget* w, QWidget* window) {
    return (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(window) && !w->focusProxy()
           && !w->isWindow();
}

QRadioButton* asOption(QWidget* w) {
    auto* option = qobject_cast<QRadioButton*>(w);
    return option && option->autoExclusive() ? option : nullptr;
}

bool canBeSelected(QRadioButton* option, QWidget* window) {
    return option->focusPolicy() != Qt::NoFocus && option->isEnabled() && option->isVisibleTo(window);
}

// Qt moves the tab stop of a group to whichever option last had the focus; here it is the selected
// option, and Qt's choice only where no selected option can take the focus.
bool isTabStop(QWidget* w, QWidget* window) {
    QRadioButton* option = asOption(w);
    if (!option) return canTakeTabFocus(w, window);
    if (!canBeSelected(option, window)) return false;
    if (option->isChecked()) return true;
    for (QRadioButton* sibling : option->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
        if (sibling->autoExclusive() && sibling->isChecked() && canBeSelected(sibling, window)) return false;
    return canTakeTabFocus(option, window);
}

}  // namespace

void pressButtonsOnEnter(QWidget* window) {
    auto* filter = new EnterPressesButton(window);
    for (QPushButton* button : window->findChildren<QPushButton*>()) button->installEventFilter(filter);
}

QKeySequence runShortcut(int command) {
    const std::string_view key = layout::RunKeyOf(command);
    return QKeySequence::fromString(QString::fromLatin1(key.data(), static_cast<qsizetype>(key.size())));
}

void setRunShortcuts(const Form1Controls& controls) {
    for (const layout::RunKey& k : layout::kRunKeys) controls.Command[k.command]->setShortcut(runShortcut(k.command));
}

QWidget* nextTabStop(QWidget* window, QWidget* from, bool forward) {
    QWidget* start = from ? from : window;
    QWidget* w = start;
    for (;;) {
        w = forward ? w->nextInFocusChain() : w->previousInFocusChain();
        if (!w || w == start) return nullptr;
        // within a group, from one option to the next, is what the arrow keys are for
        if (w != window && window->isAncestorOf(w) && isTabStop(w, window)) return w;
    }
}

}  // namespace vendrimar::ui
