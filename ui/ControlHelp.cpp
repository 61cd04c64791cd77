// The tooltips and accessible descriptions of the windows: the texts are layout/ControlHelp's.

#include "ui/ControlHelp.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/Parameters.h"
#include "core/Readouts.h"
#include "layout/ControlHelp.h"
#include "layout/MainWindow.h"
#include "ui/Form2.h"
#include "ui/PictureBox.h"

namespace vendrimar::ui {
namespace {

using enum CheckBox;

QString u8(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// The text as the control's description for a screen reader, and as its tooltip, where it is
// written as rich text, so that Qt wraps a long one to a readable width.
void explain(QWidget* w, const QString& text) {
    w->setAccessibleDescription(text);
    w->setToolTip(QStringLiteral("<p>") + text.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"))
                  + QStringLiteral("</p>"));
}

void describe(QWidget* w, layout::Picture p) {
    w->setAccessibleName(u8(layout::PictureName(p)));
    explain(w, u8(layout::PictureDescription(p)));
}

}  // namespace

QString traceColourName(Colour colour) { return u8(layout::TraceColourName(colour)); }

void describeForm1(const Form1Controls& c) {
    for (const Parameter& p : kParameters) explain(c.text(p.box), u8(layout::InputTip(p.box)));
    for (const Readout& r : kReadouts) explain(c.text(r.box), u8(layout::ReadOutTip(r.box)));
    for (const Readout& r : kReadouts)
        if (r.hasTrace()) explain(c.check(r.trace.check), u8(layout::TraceTip(r.trace.check)));
    explain(c.check(Check21), u8(layout::Check21Tip()));
    for (const layout::OptionDef& o : layout::kOptions) explain(c.option(o.id), u8(layout::OptionTip(o.id)));
    for (const layout::ButtonDef& b : layout::kButtons) explain(c.Command[b.number], u8(layout::ButtonTip(b.number)));
    describe(c.Picture1, layout::Picture::Mechanism);
    describe(c.Picture2, layout::Picture::Chart);
    describe(c.Image1, layout::Picture::Sketch);
}

void describeMethods(const Form1Controls& c, bool allMethods) {
    for (const MethodDef& d : kMethods)
        if (d.further) explain(c.option(d.option), u8(layout::OptionTip(d.option, allMethods)));
}

void describeForm2(Form2& about) {
    about.Text1->setAccessibleName(u8(layout::HelpTextName()));
    about.Text1->setAccessibleDescription(u8(layout::HelpTextDescription()));
    explain(about.Command1, u8(layout::CloseTip()));
}

}  // namespace vendrimar::ui
