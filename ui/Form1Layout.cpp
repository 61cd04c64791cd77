// The main window's controls: every place, size, caption and default, in twips, as tables.

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <iterator>
#include <string_view>
#include <vector>

#include "core/Parameters.h"
#include "core/Readouts.h"
#include "ui/Form1Controls.h"
#include "ui/FrameBox.h"
#include "ui/PictureBox.h"
#include "ui/Sketch.h"
#include "ui/Twips.h"

namespace vendrimar::ui {
namespace {

using enum TextBox;
using enum OptionButton;
using enum CheckBox;

constexpr int kLabelHeight = 255;
constexpr int kBoxHeight = 285;
constexpr int kOptionHeight = 195;

// The parameter grid, row by row: box, place, width and its label's left edge. Captions and
// defaults are the parameter table's.
struct InputBox {
    TextBox box;
    int left, top, width;
    int labelLeft;
};
constexpr InputBox kInputs[] = {
    {Text9, 840, 1680, 615, 0},
    {Text8, 2160, 1680, 615, 1560},
    {Text18, 3840, 1920, 855, 1800},
    {Text1, 5280, 1920, 615, 4800},
    {Text11, 6840, 1920, 615, 6120},
    {Text24, 4080, 2280, 615, 2040},
    {Text2, 5280, 2280, 615, 4800},
    {Text12, 6840, 2280, 615, 6120},
    {Text20, 2280, 2640, 855, 0},
    {Text7, 4080, 2640, 615, 3200},
    {Text3, 5280, 2640, 615, 4800},
    {Text6, 6840, 2640, 615, 6120},
    {Text21, 1920, 3000, 615, 0},
    {Text16, 3360, 3000, 495, 2640},
    {Text52, 4320, 3000, 495, 3960},
    {Text4, 5280, 3000, 615, 4860},
    {Text15, 6840, 3000, 615, 5880},
    {Text17, 2760, 3360, 615, 0},
    {Text5, 5280, 3360, 615, 4860},
    {Text13, 6840, 3360, 615, 5880},
    {Text14, 6840, 3720, 615, 5640},
    {Text22, 4680, 4080, 495, 2840},
};
// Boxes compared, not FindParameter's pointer with null: GCC does not take that comparison as a
// constant under -fsanitize=undefined, and the asan preset builds this file too.
constexpr bool EveryParameterPlacedOnce() {
    if (std::size(kInputs) != kParameters.size()) return false;
    for (const InputBox& in : kInputs)
        if (std::none_of(kParameters.begin(), kParameters.end(), [&](const Parameter& p) { return p.box == in.box; }))
            return false;
    return true;
}
static_assert(EveryParameterPlacedOnce(), "every parameter has one place in the grid");

// The read-outs: two columns of ten rows, a check box that plots the row, its label, its box. The
// check box and the label are the read-out table's; the places are the layout's.
struct ReadOutRow {
    TextBox box;
    int labelLeft;
};
constexpr ReadOutRow kLeftColumn[] = {
    {Text41, 6840}, {Text42, 6840}, {Text43, 6840}, {Text44, 6840}, {Text45, 6840},
    {Text46, 6840}, {Text47, 6840}, {Text48, 6840}, {Text49, 6960}, {Text50, 6960},
};
constexpr ReadOutRow kRightColumn[] = {
    {Text31, 9720}, {Text32, 9720}, {Text33, 9720}, {Text34, 9720}, {Text35, 9640},
    {Text36, 9640}, {Text37, 9640}, {Text38, 9640}, {Text39, 9640}, {Text40, 9640},
};
// The two read-outs without a check box, each on a row of its own.
struct SingleReadOut {
    TextBox box;
    int left, top, width;
    int labelLeft;
};
constexpr SingleReadOut kSingleReadOuts[] = {
    {Text10, 5640, 4080, 1815, 5280},
    {Text30, 9960, 8040, 1935, 7080},
};
constexpr bool EveryReadOutPlacedOnce() {
    if (std::size(kLeftColumn) + std::size(kRightColumn) + std::size(kSingleReadOuts) != kReadouts.size())
        return false;
    auto placed = [](TextBox box, bool withCheck) {
        int n = 0;
        for (const ReadOutRow& row : kLeftColumn) n += row.box == box && withCheck;
        for (const ReadOutRow& row : kRightColumn) n += row.box == box && withCheck;
        for (const SingleReadOut& one : kSingleReadOuts) n += one.box == box && !withCheck;
        return n;
    };
    for (const Readout& r : kReadouts)
        if (placed(r.box, r.hasTrace()) != 1) return false;
    return true;
}
static_assert(EveryReadOutPlacedOnce(), "every read-out has one place, a column row when it has a check box");

constexpr int kReadOutTop = 4440, kReadOutPitch = 360, kReadOutWidth = 1935;
constexpr int kLeftCheck = 6600, kLeftBox = 7320, kRightCheck = 9360, kRightBox = 9960;
constexpr int kCheckWidth = 255;

// Options, placed within their frames.
enum class Frame { Frame1, Frame2, Frame3 };
struct OptionDef {
    OptionButton id;
    Frame frame;
    const char* caption;
    int left, top, width;
};
constexpr OptionDef kOptions[] = {
    {Option8, Frame::Frame3, "Даламбера (модифицированный)", 60, 240, 2775},
    {Option9, Frame::Frame3, "уравнений Лагранжа 2-го рода", 60, 480, 2775},
    {Option10, Frame::Frame3, "возможных перемещений", 60, 720, 2775},
    {Option11, Frame::Frame3, "уравнений Лагранжа 1-го рода", 60, 960, 2775},
    {Option4, Frame::Frame2, "Ms=M0*Sin(w0*T)", 60, 200, 1620},
    {Option5, Frame::Frame2, "Ms=M0", 1680, 200, 960},
    {Option1, Frame::Frame1, "Тест", 60, 240, 660},
    {Option2, Frame::Frame1, "Решение", 720, 240, 1005},
};

struct ButtonDef {
    int number;
    const char* caption;
    int left, top, width, height;
};
constexpr ButtonDef kButtons[] = {
    {6, "About", 3480, 3360, 615, 300},
    {4, "Выход", 4200, 3360, 615, 280},
    {1, "Начать", 0, 3720, 735, 300},
    {2, "Остановить", 820, 3720, 1095, 300},
    {3, "Продолжить", 2000, 3720, 1095, 300},
    {10, "Сделать NC0 шагов решения", 3180, 3720, 2415, 300},
    {5, "Очистить графики", 0, 4080, 1725, 300},
};

// The numbers of the oscillogram's grid, in its centimetres.
struct AxisLabel {
    const char* caption;
    int left, top, width;
};
constexpr AxisLabel kAxisLabels[] = {
    {"4", 120, 4680, 240}, {"3", 120, 5040, 240}, {"2", 120, 5400, 240},
    {"1", 120, 5760, 240}, {"0", 120, 6120, 240}, {"-1", 120, 6480, 240},
    {"-2", 120, 6840, 240}, {"-3", 120, 7200, 240}, {"-4", 120, 7560, 240},
    {"0", 360, 8040, 720}, {"2", 1080, 8040, 720}, {"4", 1800, 8040, 720},
    {"6", 2520, 8040, 720}, {"8", 3240, 8040, 720}, {"10", 3960, 8040, 720},
    {"12", 4680, 8040, 720}, {"14", 5400, 8040, 360}, {"T/Mt, см", 5760, 8040, 840},
};

QLabel* makeLabel(QWidget* parent, std::string_view caption, int left, int top, int width) {
    auto* label = new QLabel(QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())), parent);
    label->setGeometry(twipRect(left, top, width, kLabelHeight));
    return label;
}

// A text box with its label to its left on the same row; the label's caption names the box.
QLineEdit* makeBox(QWidget* parent, TextBox id, int left, int top, int width, std::string_view label,
                   int labelLeft, const QString& initial) {
    auto* box = new QLineEdit(initial, parent);
    box->setObjectName(QStringLiteral("Text%1").arg(static_cast<int>(id)));
    box->setGeometry(twipRect(left, top, width, kBoxHeight));
    box->setCursorPosition(0);
    const int labelTop = top + (kBoxHeight - kLabelHeight) / 2;
    QLabel* caption = makeLabel(parent, label, labelLeft, labelTop, left - labelLeft);
    caption->setBuddy(box);
    box->setAccessibleName(caption->text());
    return box;
}

void buildReadOutColumn(QWidget* form, Form1Controls& c, const ReadOutRow (&rows)[10], int checkLeft,
                        int boxLeft) {
    for (int n = 0; n < 10; ++n) {
        const ReadOutRow& row = rows[n];
        const Readout& r = *FindReadout(row.box);
        const int top = kReadOutTop + kReadOutPitch * n;
        auto* check = new QCheckBox(form);
        check->setObjectName(QStringLiteral("Check%1").arg(static_cast<int>(r.trace.check)));
        check->setGeometry(twipRect(checkLeft, top, kCheckWidth, kBoxHeight));
        check->setAccessibleName(QString::fromUtf8(r.label.data(), static_cast<qsizetype>(r.label.size())));
        check->setChecked(r.trace.tickedAtLoad);
        c.Check[static_cast<int>(r.trace.check)] = check;
        // until its first update a read-out shows its own name
        const QString name = QStringLiteral("Text%1").arg(static_cast<int>(row.box));
        c.Text[static_cast<int>(row.box)] =
            makeBox(form, row.box, boxLeft, top, kReadOutWidth, r.label, row.labelLeft, name);
    }
}

// Tab order row by row: by top edge, then left to right.
void orderTabsByRows(QWidget* form) {
    std::vector<QWidget*> stops;
    for (QWidget* w : form->findChildren<QWidget*>())
        if (w->focusPolicy() & Qt::TabFocus) stops.push_back(w);
    auto place = [form](QWidget* w) { return w->mapTo(form, QPoint(0, 0)); };
    std::stable_sort(stops.begin(), stops.end(), [&](QWidget* a, QWidget* b) {
        const QPoint pa = place(a), pb = place(b);
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    for (size_t i = 1; i < stops.size(); ++i) QWidget::setTabOrder(stops[i - 1], stops[i]);
}

}  // namespace

Form1Controls buildForm1Controls(QWidget* form) {
    Form1Controls c;

    // frames and their options
    auto makeFrame = [form](const char* caption, int left, int top, int width, int height) {
        auto* frame = new FrameBox(QString::fromUtf8(caption), form);
        frame->setGeometry(twipRect(left, top, width, height));
        return frame;
    };
    c.Frame3 = makeFrame("Метод получения уравнений", 0, 0, 2895, 1215);
    c.Frame3->setObjectName(QStringLiteral("Frame3"));
    c.Frame2 = makeFrame("момент сопротивления ", 0, 1200, 2700, 440);
    c.Frame2->setObjectName(QStringLiteral("Frame2"));
    c.Frame1 = makeFrame("режим работы", 0, 2040, 1755, 495);
    c.Frame1->setObjectName(QStringLiteral("Frame1"));
    for (const OptionDef& o : kOptions) {
        QGroupBox* frame = o.frame == Frame::Frame1 ? c.Frame1 : o.frame == Frame::Frame2 ? c.Frame2 : c.Frame3;
        auto* option = new QRadioButton(QString::fromUtf8(o.caption), frame);
        option->setObjectName(QStringLiteral("Option%1").arg(static_cast<int>(o.id)));
        option->setGeometry(twipRect(o.left, o.top, o.width, kOptionHeight));
        option->setAccessibleName(option->text());
        c.Option[static_cast<int>(o.id)] = option;
    }
    c.option(Option8)->setChecked(true);
    c.option(Option5)->setChecked(true);
    c.option(Option2)->setChecked(true);
    c.option(Option10)->setEnabled(false);
    c.option(Option11)->setEnabled(false);

    // the legend of the symbols
    c.Image1 = new SketchLabel(form);
    c.Image1->setObjectName(QStringLiteral("Image1"));
    c.Image1->setGeometry(twipRect(2920, 0, 4515, 1920));

    // the parameter grid
    for (const InputBox& in : kInputs) {
        const Parameter& p = *FindParameter(in.box);
        const QString initial =
            QString::fromUtf8(p.defaultText.data(), static_cast<qsizetype>(p.defaultText.size()));
        c.Text[static_cast<int>(in.box)] =
            makeBox(form, in.box, in.left, in.top, in.width, p.label, in.labelLeft, initial);
    }

    auto* check21 = new QCheckBox(QStringLiteral("fi1 > 270"), form);
    check21->setObjectName(QStringLiteral("Check21"));
    check21->setGeometry(twipRect(1800, 4080, 975, 195));
    check21->setAccessibleName(check21->text());
    c.Check[static_cast<int>(Check21)] = check21;

    for (const ButtonDef& b : kButtons) {
        auto* button = new QPushButton(QString::fromUtf8(b.caption), form);
        button->setObjectName(QStringLiteral("Command%1").arg(b.number));
        button->setGeometry(twipRect(b.left, b.top, b.width, b.height));
        button->setAccessibleName(button->text());
        button->setAutoDefault(false);
        c.Command[b.number] = button;
    }

    // the drawing surfaces, in the system's window-background and highlighted-text colours
    const QPalette& palette = form->palette();
    c.Picture1 = new PictureBox(form, palette.color(QPalette::Base));
    c.Picture1->setObjectName(QStringLiteral("Picture1"));
    c.Picture1->setGeometry(twipRect(7500, 0, 4395, 4395));
    c.Picture2 = new PictureBox(form, palette.color(QPalette::HighlightedText));
    c.Picture2->setObjectName(QStringLiteral("Picture2"));
    c.Picture2->setGeometry(twipRect(360, 4440, 6135, 3615));
    for (const AxisLabel& a : kAxisLabels) makeLabel(form, a.caption, a.left, a.top, a.width);

    // the read-outs
    buildReadOutColumn(form, c, kLeftColumn, kLeftCheck, kLeftBox);
    buildReadOutColumn(form, c, kRightColumn, kRightCheck, kRightBox);
    for (const SingleReadOut& one : kSingleReadOuts)
        c.Text[static_cast<int>(one.box)] = makeBox(form, one.box, one.left, one.top, one.width,
                                                    FindReadout(one.box)->label, one.labelLeft,
                                                    QStringLiteral("Text%1").arg(static_cast<int>(one.box)));

    orderTabsByRows(form);
    return c;
}

}  // namespace vendrimar::ui
