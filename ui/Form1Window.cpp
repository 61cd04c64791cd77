/*
 * Lets the window-independent handlers work on the main window by forwarding each call to the
 * form, its controls or its helpers. It is made afresh for a handler's call and the lasting state
 * stays in the form.
 */
#include "ui/Form1Window.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

#include "ui/Form1.h"
#include "ui/LessonTools.h"
#include "ui/QtWindowOps.h"
#include "ui/RunPacer.h"

namespace vendrimar::ui {

bool Form1Window::optionChecked(OptionButton o) { return form_.controls().option(o)->isChecked(); }
void Form1Window::setOptionEnabled(OptionButton o, bool enabled) { form_.controls().option(o)->setEnabled(enabled); }
// Only the box is hidden or shown; its label is a separate child of the form.
void Form1Window::setBoxVisible(TextBox box, bool visible) { form_.controls().text(box)->setVisible(visible); }
void Form1Window::clickOption(OptionButton o) { form_.clickOption(o); }
bool Form1Window::allMethods() { return form_.allMethods(); }

WindowOps& Form1Window::windowOps() { return form_.windowOps(); }

void Form1Window::typeText(TextBox box, std::string_view text) {
    form_.controls().text(box)->setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

// Emits no clicked signal, unlike clickOption, which goes through a real click and so runs the
// option's handler.
void Form1Window::setTicked(CheckBox box, bool ticked) { form_.controls().check(box)->setChecked(ticked); }

// the menu's tick, whose toggle switches the window (Form1::setAllMethods)
void Form1Window::switchAllMethods(bool on) { form_.lessonTools().setAllMethods(on); }

void Form1Window::tell(std::string_view text) { form_.windowOps().msgBox(text, kTitle); }

void Form1Window::runBeginning() { form_.pacer().restart(); }

void Form1Window::runEnded() { form_.showRunEnd(); }

}  // namespace vendrimar::ui
