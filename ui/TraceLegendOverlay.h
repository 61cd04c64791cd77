#pragma once
// The oscillogram's legend of trace colours (graphics/TraceLegend.h) over the oscillogram, for a
// teacher to switch on from its context menu; off, as the window opens, it is not there at all. An
// overlay of its own over the picture box, not pixels in the box's raster: the run's pixels stay
// exactly the run's, and the legend is drawn sharp at any enlargement.

#include <QImage>
#include <QWidget>
#include <functional>
#include <vector>

#include "graphics/ChartImage.h"

#include "ui/Form1Controls.h"

namespace vendrimar::ui {

class TraceLegendOverlay final : public QWidget {
public:
    // `ends`: where the plotted traces end now, each labelled with its name beside the legend
    TraceLegendOverlay(const Form1Controls& controls, QWidget* oscillogram,
                       std::function<std::vector<TraceEnd>()> ends);

    // The legend painted over `picture`, the oscillogram's pixels, at the place it has in the window.
    QImage withLegend(QImage picture) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void paintLegend(QPainter& p) const;

    Form1Controls controls_;
    std::function<std::vector<TraceEnd>()> ends_;
};

}  // namespace vendrimar::ui
