#include "ui/Relabel.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/NumberFormat.h"
#include "core/Parameters.h"
#include "core/Readouts.h"
#include "layout/AboutWindow.h"
#include "layout/Commands.h"
#include "layout/MainWindow.h"
#include "ui/ControlHelp.h"
#include "ui/Form1.h"
#include "ui/Form1Menu.h"
#include "ui/Form2.h"

namespace vendrimar::ui {
namespace {

QString u8(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
std::string fromQt(const QString& s) { return s.toStdString(); }

// A phrase that is, in some language, the text a control shows now: the control shows that phrase.
template <class Row, class Caption>
const Row* shownIn(const QString& shown, const Row* begin, const Row* end, Caption caption) {
    for (const Row* r = begin; r != end; ++r)
        for (const LanguageDef& l : kLanguages)
            if (u8(caption(*r).in(l.language)) == shown) return r;
    return nullptr;
}

void relabelBoxes(Form1& form, const Form1Controls& c, Language before) {
    // a box's label is its buddy; the box is named by its label
    for (QLabel* label : form.findChildren<QLabel*>()) {
        auto* box = qobject_cast<QLineEdit*>(label->buddy());
        if (box == nullptr) continue;
        const int number = box->objectName().mid(4).toInt();
        const TextBox id = static_cast<TextBox>(number);
        if (const Parameter* p = FindParameter(id)) label->setText(u8(p->label));
        else if (const Readout* r = FindReadout(id)) label->setText(u8(r->label));
        box->setAccessibleName(label->text());
        // a number keeps reading: its separator becomes the language's
        box->setText(u8(numberTextIn(fromQt(box->text()), before, CurrentLanguage())));
    }
    // the oscillogram's axis: labels without a box
    for (QLabel* label : form.findChildren<QLabel*>()) {
        if (label->buddy() != nullptr) continue;
        if (const auto* a = shownIn(label->text(), std::begin(layout::kAxisLabels), std::end(layout::kAxisLabels),
                                    [](const layout::AxisLabel& row) { return row.caption; }))
            label->setText(u8(a->caption));
    }
    for (const layout::FrameDef& f : layout::kFrames) {
        QGroupBox* frame = f.id == layout::Frame::Frame1 ? c.Frame1 : f.id == layout::Frame::Frame2 ? c.Frame2 : c.Frame3;
        frame->setTitle(u8(f.caption));
    }
    for (const layout::OptionDef& o : layout::kOptions) {
        c.option(o.id)->setText(u8(o.caption));
        c.option(o.id)->setAccessibleName(c.option(o.id)->text());
    }
    for (const layout::ButtonDef& b : layout::kButtons) {
        c.Command[b.number]->setText(u8(b.caption));
        c.Command[b.number]->setAccessibleName(c.Command[b.number]->text());
    }
    QCheckBox* check21 = c.check(CheckBox::Check21);
    check21->setText(u8(layout::kCheck21Caption));
    check21->setAccessibleName(check21->text());
    for (const Readout& r : kReadouts)
        if (r.hasTrace()) c.check(r.trace.check)->setAccessibleName(u8(r.label));
}

// Every menu entry made from the command table carries its command; the submenus their own.
void relabelMenus(Form1& form) {
    for (QAction* action : form.findChildren<QAction*>()) {
        if (!action->property(kCommandProperty).isValid()) continue;
        const auto command = static_cast<layout::Command>(action->property(kCommandProperty).toInt());
        const layout::CommandDef& d = layout::FindCommand(command);
        action->setText(u8(d.caption));
        if (!d.tip.empty()) action->setToolTip(u8(d.tip));
        if (QMenu* sub = action->menu()) sub->setTitle(u8(d.caption));
    }
}

}  // namespace

void relabelForm1(Form1& form, Language before) {
    const Form1Controls& c = form.controls();
    relabelBoxes(form, c, before);
    describeForm1(c);
    describeMethods(c, form.allMethods());
    relabelMenus(form);
    if (Form2* about = form.aboutWindow()) relabelForm2(*about);
}

void relabelForm2(Form2& about) {
    about.setWindowTitle(u8(layout::kAboutTitle));
    about.Label1->setText(u8(layout::kCreditLine));
    about.Command1->setText(u8(layout::kCloseCaption));
    about.Command1->setAccessibleName(about.Command1->text());
    describeForm2(about);
    about.reloadHelpText();
}

}  // namespace vendrimar::ui
