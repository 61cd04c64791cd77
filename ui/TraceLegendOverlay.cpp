#include "ui/TraceLegendOverlay.h"

#include <QCheckBox>
#include <QEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPainter>

#include "core/Parameters.h"
#include "graphics/TraceLegend.h"
#include "ui/QtSketchPainter.h"

namespace vendrimar::ui {
namespace {

constexpr double kMargin = 2;

}  // namespace

TraceLegendOverlay::TraceLegendOverlay(const Form1Controls& controls, QWidget* oscillogram,
                                       std::function<std::vector<TraceEnd>()> ends)
    : QWidget(oscillogram), controls_(controls), ends_(std::move(ends)) {
    setObjectName(QStringLiteral("traceLegend"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(oscillogram->rect());
    oscillogram->installEventFilter(this);
    // what the legend shows: the ticked traces and the scales' texts
    for (const Readout& r : kReadouts)
        if (r.hasTrace()) connect(controls_.check(r.trace.check), &QCheckBox::toggled, this, [this] { update(); });
    for (const Parameter& p : kParameters)
        if (QLineEdit* box = controls_.text(p.box)) connect(box, &QLineEdit::textChanged, this, [this] { update(); });
    // and where the traces end, which moves at every screen update, as T (the first read-out) does
    connect(controls_.text(kReadouts[0].box), &QLineEdit::textChanged, this, [this] { update(); });
    hide();
}

bool TraceLegendOverlay::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
    return false;
}

void TraceLegendOverlay::paintLegend(QPainter& p) const {
    const auto rows = TraceLegendRows([this](CheckBox c) { return controls_.check(c)->isChecked(); },
                                      [this](TextBox b) { return controls_.text(b)->text().toStdString(); });
    // the application's font at the sketch's text size, on the screen and in an image alike
    QFont font = QGuiApplication::font();
    font.setPixelSize(kSketchTextPixels);
    p.setFont(font);
    QtSketchPainter painter(p);
    // the names first: the legend's panel covers those of traces that end under it, as it covers the traces
    drawTraceEnds(painter, {0, 0}, width(), height(), ends_());
    drawTraceLegend(painter, {width() - kTraceLegendWidth - kMargin, kMargin}, rows);
}

void TraceLegendOverlay::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, false);
    paintLegend(p);
}

QImage TraceLegendOverlay::withLegend(QImage picture) const {
    picture = picture.convertToFormat(QImage::Format_RGB32);
    QPainter p(&picture);
    paintLegend(p);
    return picture;
}

}  // namespace vendrimar::ui
