#pragma once
// The read-outs' line edits repaint at display rate through a run, and in Fusion most of a repaint
// is the box's panel: a filled and an outlined rounded rectangle and an inner shadow, antialiased,
// about 180 000 instructions each time, for pixels that never change while the box keeps its size,
// state and palette. This style draws them through its base style and remembers the outcome: when
// a box's panel is next drawn over the same pixels, with the same option and painter state, it
// puts the remembered pixels back instead. The result is the same pixels; anything it cannot vouch
// for (another style, a scaled or transformed painter, a device that is not a 32-bit image, an
// opacity) is drawn by the base style as before.

#include <QImage>
#include <QPainter>
#include <QProxyStyle>
#include <unordered_map>

namespace vendrimar::ui {

class PanelMemoStyle final : public QProxyStyle {
public:
    // A fresh instance of the application's style, when that is one whose panels depend on nothing
    // but the option and the pixels below them (Fusion); otherwise null.
    static PanelMemoStyle* forApplicationStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;

    long long reused() const { return reused_; }  // panels put back from memory so far

private:
    explicit PanelMemoStyle(QStyle* base) : QProxyStyle(base) {}

    struct Panel {
        QRect rect;            // the option's rectangle
        QPoint offset;         // where the painter maps it on its device
        QStyle::State state;
        qint64 palette = 0;    // the palette's cache key
        int lineWidth = 0, midLineWidth = 0, features = 0;
        Qt::LayoutDirection direction = Qt::LeftToRight;
        QPainter::RenderHints hints;
        QImage::Format format = QImage::Format_Invalid;
        QImage before, after;  // the device's pixels around the panel, before and after drawing it
        bool operator==(const Panel& o) const;
    };

    mutable std::unordered_map<const QWidget*, Panel> panels_;
    mutable long long reused_ = 0;
};

}  // namespace vendrimar::ui
