#pragma once
// A frame that groups options: an etched border whose top line runs through the middle of its
// caption, so that options placed close under the caption sit inside the border.

#include <QGroupBox>

namespace vendrimar::ui {

class FrameBox final : public QGroupBox {
public:
    FrameBox(const QString& caption, QWidget* parent) : QGroupBox(caption, parent) {}

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace vendrimar::ui
