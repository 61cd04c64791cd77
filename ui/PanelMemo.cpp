#include "ui/PanelMemo.h"

#include <QApplication>
#include <QPaintEngine>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>
#include <cmath>
#include <cstring>

namespace vendrimar::ui {
namespace {

bool isWhole(qreal v) { return v == std::floor(v) && std::abs(v) < 1e9; }

// Whether the two images, of one format and size, hold the same pixels within `region`.
bool samePixels(const QImage& a, const QImage& b, const QRegion& region) {
    for (const QRect& r : region) {
        const auto bytes = static_cast<size_t>(r.width()) * 4;
        for (int y = r.top(); y <= r.bottom(); ++y)
            if (std::memcmp(a.constScanLine(y) + r.left() * 4, b.constScanLine(y) + r.left() * 4, bytes) != 0)
                return false;
    }
    return true;
}

}  // namespace

PanelMemoStyle* PanelMemoStyle::forApplicationStyle() {
    const QString name = QApplication::style()->name();
    if (name.compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0) return nullptr;
    QStyle* base = QStyleFactory::create(name);
    return base ? new PanelMemoStyle(base) : nullptr;
}

bool PanelMemoStyle::Panel::operator==(const Panel& o) const {
    return rect == o.rect && offset == o.offset && state == o.state && palette == o.palette
           && lineWidth == o.lineWidth && midLineWidth == o.midLineWidth && features == o.features
           && direction == o.direction && hints == o.hints && format == o.format;
}

void PanelMemoStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                   const QWidget* widget) const {
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
    QPaintEngine* engine = painter ? painter->paintEngine() : nullptr;
    QPaintDevice* device = engine ? engine->paintDevice() : nullptr;
    const QTransform transform = painter ? painter->deviceTransform() : QTransform();
    const bool rememberable =
        element == PE_PanelLineEdit && frame && widget && device && device->devType() == QInternal::Image
        && transform.type() <= QTransform::TxTranslate && isWhole(transform.dx()) && isWhole(transform.dy())
        && painter->opacity() == 1.0 && painter->compositionMode() == QPainter::CompositionMode_SourceOver;
    if (!rememberable) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    auto* image = static_cast<QImage*>(device);
    if (image->devicePixelRatio() != 1.0
        || (image->format() != QImage::Format_RGB32 && image->format() != QImage::Format_ARGB32_Premultiplied)) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }

    // Nothing outside the widget can change; within it, the pixels the painter may write.
    const QPoint offset(static_cast<int>(transform.dx()), static_cast<int>(transform.dy()));
    const QRect area = widget->rect().translated(offset) & image->rect();
    QRegion writable(area);
    if (!engine->systemClip().isEmpty()) writable &= engine->systemClip();
    if (painter->hasClipping()) writable &= painter->clipRegion().translated(offset);
    if (writable.isEmpty()) return;  // nothing it draws could show

    Panel key;
    key.rect = option->rect;
    key.offset = offset - area.topLeft();
    key.state = option->state;
    key.palette = option->palette.cacheKey();
    key.lineWidth = frame->lineWidth;
    key.midLineWidth = frame->midLineWidth;
    key.features = frame->features;
    key.direction = option->direction;
    key.hints = painter->renderHints();
    key.format = image->format();

    // Each written pixel depends only on the drawing and on that pixel before it: the panel is put
    // back when every writable pixel is what it was when the panel was remembered.
    const QImage now = image->copy(area);
    const QRegion local = writable.translated(-area.topLeft());
    auto found = panels_.find(widget);
    if (found == panels_.end() || !(found->second == key) || found->second.before.size() != now.size()
        || !samePixels(now, found->second.before, local)) {
        Panel& panel = panels_[widget];
        panel = key;
        panel.before = now;
        panel.after = now.copy();
        QPainter scratch(&panel.after);
        scratch.setRenderHints(painter->renderHints());
        scratch.setFont(painter->font());
        scratch.setPen(painter->pen());
        scratch.setBrush(painter->brush());
        scratch.setBrushOrigin(painter->brushOrigin());
        scratch.setLayoutDirection(painter->layoutDirection());
        scratch.translate(key.offset);
        QProxyStyle::drawPrimitive(element, option, &scratch, widget);
        found = panels_.find(widget);
    } else {
        ++reused_;
    }
    painter->save();
    painter->setCompositionMode(QPainter::CompositionMode_Source);
    painter->drawImage(QPoint(area.topLeft() - offset), found->second.after);
    painter->restore();
}

}  // namespace vendrimar::ui
