// The main window's controls, made from the layout's tables (layout/MainWindow.h).

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <string_view>

#include "core/Parameters.h"
#include "core/Readouts.h"
#include "layout/MainWindow.h"
#include "ui/Form1Controls.h"
#include "ui/FrameBox.h"
#include "ui/PictureBox.h"
#include "ui/Sketch.h"
#include "ui/Twips.h"

namespace vendrimar::ui {
namespace {

using namespace layout;

QString u8(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

QLabel* makeLabel(QWidget* parent, std::string_view caption, Place place) {
    auto* label = new QLabel(u8(caption), parent);
    label->setGeometry(toRect(place));
    return label;
}

// A text box with its label to its left on the same row; the label's caption names the box.
QLineEdit* makeBox(QWidget* parent, TextBox id, int left, int top, int width, std::string_view label,
                   int labelLeft, const QString& initial) {
    auto* box = new QLineEdit(initial, parent);
    box->setObjectName(QStringLiteral("Text%1").arg(static_cast<int>(id)));
    box->setGeometry(toRect(BoxPlace(left, top, width)));
    box->setCursorPosition(0);
    QLabel* caption = makeLabel(parent, label, BoxLabelPlace(left, top, labelLeft));
    caption->setBuddy(box);
    box->setAccessibleName(caption->text());
    return box;
}

QString initialReadOutText(TextBox box) { return QStringLiteral("Text%1").arg(static_cast<int>(box)); }

void buildReadOutColumn(QWidget* form, Form1Controls& c, const ReadOutColumn& column) {
    for (int n = 0; n < 10; ++n) {
        const ReadOutRow& row = column.rows[n];
        const Readout& r = *FindReadout(row.box);
        auto* check = new QCheckBox(form);
        check->setObjectName(QStringLiteral("Check%1").arg(static_cast<int>(r.trace.check)));
        check->setGeometry(toRect(ReadOutCheckPlace(column, n)));
        check->setAccessibleName(u8(r.label));
        check->setChecked(r.trace.tickedAtLoad);
        c.Check[static_cast<int>(r.trace.check)] = check;
        const Place box = ReadOutBoxPlace(column, n);
        c.Text[static_cast<int>(row.box)] =
            makeBox(form, row.box, box.left, box.top, box.width, r.label, row.labelLeft, initialReadOutText(row.box));
    }
}

QWidget* focusWidget(const Form1Controls& c, Control control) {
    switch (control.kind) {
        case Control::Kind::Option: return c.Option[control.number];
        case Control::Kind::Box: return c.Text[control.number];
        case Control::Kind::Check: return c.Check[control.number];
        case Control::Kind::Button: return c.Command[control.number];
    }
    return nullptr;
}

}  // namespace

Form1Controls buildForm1Controls(QWidget* form) {
    Form1Controls c;

    // frames and their options
    for (const FrameDef& f : kFrames) {
        auto* frame = new FrameBox(u8(f.caption), form);
        frame->setGeometry(toRect(f.place));
        frame->setObjectName(QStringLiteral("Frame%1").arg(static_cast<int>(f.id)));
        (f.id == Frame::Frame1 ? c.Frame1 : f.id == Frame::Frame2 ? c.Frame2 : c.Frame3) = frame;
    }
    for (const OptionDef& o : kOptions) {
        QGroupBox* frame = o.frame == Frame::Frame1 ? c.Frame1 : o.frame == Frame::Frame2 ? c.Frame2 : c.Frame3;
        auto* option = new QRadioButton(u8(o.caption), frame);
        option->setObjectName(QStringLiteral("Option%1").arg(static_cast<int>(o.id)));
        option->setGeometry(toRect({o.left, o.top, o.width, kOptionHeight}));
        option->setAccessibleName(option->text());
        c.Option[static_cast<int>(o.id)] = option;
    }
    for (const OptionDef& o : kOptions) {
        if (o.selected) c.option(o.id)->setChecked(true);
        if (!o.enabled) c.option(o.id)->setEnabled(false);
    }

    // the legend of the symbols
    c.Image1 = new SketchLabel(form);
    c.Image1->setObjectName(QStringLiteral("Image1"));
    c.Image1->setGeometry(toRect(kSketchPlace));

    // the parameter grid
    for (const InputBox& in : kInputs) {
        const Parameter& p = *FindParameter(in.box);
        c.Text[static_cast<int>(in.box)] =
            makeBox(form, in.box, in.left, in.top, in.width, p.label, in.labelLeft, u8(DefaultText(p)));
    }

    auto* check21 = new QCheckBox(u8(kCheck21Caption), form);
    check21->setObjectName(QStringLiteral("Check21"));
    check21->setGeometry(toRect(kCheck21Place));
    check21->setAccessibleName(check21->text());
    c.Check[static_cast<int>(CheckBox::Check21)] = check21;

    for (const ButtonDef& b : kButtons) {
        auto* button = new QPushButton(u8(b.caption), form);
        button->setObjectName(QStringLiteral("Command%1").arg(b.number));
        button->setGeometry(toRect(b.place));
        button->setAccessibleName(button->text());
        button->setAutoDefault(false);
        c.Command[b.number] = button;
    }

    // the drawing surfaces, in the system's window-background and highlighted-text colours
    const QPalette& palette = form->palette();
    for (const PictureDef& d : kPictures) {
        auto* box = new PictureBox(form, palette.color(d.background == PictureColour::Base ? QPalette::Base
                                                                                           : QPalette::HighlightedText));
        box->setObjectName(QStringLiteral("Picture%1").arg(d.number));
        box->setGeometry(toRect(d.place));
        (d.number == 1 ? c.Picture1 : c.Picture2) = box;
    }
    for (const AxisLabel& a : kAxisLabels) makeLabel(form, a.caption, {a.left, a.top, a.width, kLabelHeight});

    // the read-outs
    for (const ReadOutColumn& column : kReadOutColumns) buildReadOutColumn(form, c, column);
    for (const InputBox& one : kSingleReadOuts)
        c.Text[static_cast<int>(one.box)] = makeBox(form, one.box, one.left, one.top, one.width,
                                                    FindReadout(one.box)->label, one.labelLeft,
                                                    initialReadOutText(one.box));

    // tab order row by row, as the layout gives it
    const std::vector<Control> order = TabOrder();
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(focusWidget(c, order[i - 1]), focusWidget(c, order[i]));
    return c;
}

}  // namespace vendrimar::ui
