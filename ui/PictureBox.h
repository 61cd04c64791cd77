#pragma once
// A picture box: a widget that is a persistent drawing surface. Every operation draws into one
// raster the size of the widget's interior (its contents rectangle), by the raster's own pixel
// rules (graphics/Raster.h); the widget only ever blits those pixels, so nothing is redrawn from
// data and a covered surface comes back as it was.
//
// What reaches the screen: each operation notes the pixels it may have changed, and the widget
// repaints the rectangle that encloses them, just before the window is next painted, instead of
// the whole box; the pixels shown are the same, painted at the same moment.

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QWidget>

#include "core/Surface.h"
#include "graphics/Raster.h"

class PictureBox : public QWidget, public vendrimar::Surface {
public:
    // The caller places the box with setGeometry (or a layout); the image follows the interior size
    // at the next drawing operation, keeping what was drawn in its upper-left part.
    PictureBox(QWidget* parent, QColor background);

    // The pixels as an image of their own (Format_RGB32), which outlives the box.
    const QImage& image() const;
    const vendrimar::Raster& raster() const { return raster_; }

    void Scale(float x1, float y1, float x2, float y2) override;
    void Line(float x1, float y1, float x2, float y2, vendrimar::Colour colour) override;
    void Circle(float x, float y, float radius, vendrimar::Colour colour) override;
    void PSet(float x, float y, vendrimar::Colour colour) override;
    void Cls() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;

private:
    void fitImage();
    void refitImage();
    void drawn();  // after an operation: the image is stale, the changed pixels are to be shown
    void askForUpdate();
    void reportChanged();  // passes the noted rectangle on to Qt's repainting

    vendrimar::Raster raster_;
    mutable QImage image_;  // a copy of the raster's pixels, made when asked for after a change
    mutable bool imageStale_ = true;

    // what fitImage last fitted the raster to: the widget's size and its interior; the contents
    // margins are read again only when the size or the margins change
    QSize fittedSize_;
    QRect interior_;
    bool marginsChanged_ = true;

    bool updateAsked_ = false;     // the window's next update request will pass them on
    QPointer<QObject> watchedWindow_;  // the window whose update requests are watched
};
