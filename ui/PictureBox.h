#pragma once
// A picture box: a widget that is a persistent drawing surface. Every operation draws into one
// image the size of the widget's interior (its contents rectangle); the widget only ever blits that
// image, so nothing is redrawn from data and a covered surface comes back as it was.
//
// Pixel convention. Scale maps the user corners linearly onto the interior: user x1 .. x2 onto
// pixel 0 .. width, y1 .. y2 onto 0 .. height. Pixel k covers [k, k + 1) of that map, its centre at
// k + 0.5, and a point lights the pixel that contains it; so the top-left corner lights pixel
// (0, 0) and a point exactly on the right or bottom edge lies outside. Segments light both end
// pixels; a segment of zero length is one pixel. Circle radii are measured along x; a negative
// radius draws the circle of its magnitude.
//
// Drawing is exact: one-pixel lines without antialiasing, colours written as given. A coordinate
// whose pixel lies beyond ±2^31 (or is not a number) cannot be addressed and raises the drawing
// error; everything else is clipped to the interior first, so a far point costs no more than a
// near one.
//
// What reaches the screen: each operation notes the pixels it may have changed, and the widget
// repaints the rectangle that encloses them, just before the window is next painted, instead of
// the whole box; the pixels shown are the same, painted at the same moment.

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QWidget>

#include "core/Surface.h"

class PictureBox : public QWidget, public vendrimar::Surface {
public:
    // The caller places the box with setGeometry (or a layout); the image follows the interior size
    // at the next drawing operation, keeping what was drawn in its upper-left part.
    PictureBox(QWidget* parent, QColor background);

    const QImage& image() const { return image_; }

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
    double pixelX(float x) const;  // raise the drawing error when not addressable
    double pixelY(float y) const;

    // Notes that the image pixels x0 .. x1, y0 .. y1 (inclusive, within the image) may have changed.
    void changed(int x0, int y0, int x1, int y1);
    void changedAll() { changed(0, 0, imageWidth_ - 1, imageHeight_ - 1); }
    void askForUpdate();
    void reportChanged();  // passes the noted rectangle on to Qt's repainting

    QImage image_;
    QRgb background_;

    // what fitImage last fitted the image to: the widget's size and its interior; the contents
    // margins are read again only when the size or the margins change
    QSize fittedSize_;
    QRect interior_;
    bool marginsChanged_ = true;
    int imageWidth_ = 0, imageHeight_ = 0;

    // the user corners, as Scale gave them; until the first Scale the unit is the pixel
    bool userScale_ = false;
    double left_ = 0, top_ = 0, right_ = 0, bottom_ = 0;

    // Changed pixels not yet passed on to Qt, as an image rectangle; empty when left > right.
    int changedLeft_ = 0, changedTop_ = 0, changedRight_ = -1, changedBottom_ = -1;
    bool updateAsked_ = false;     // the window's next update request will pass them on
    QPointer<QObject> watchedWindow_;  // the window whose update requests are watched
};
