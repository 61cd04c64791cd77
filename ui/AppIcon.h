#pragma once
#include <QIcon>
#include <QImage>

class QPainter;

namespace vendrimar::ui {

// The program's icon: an oscilloscope screen, a sine wave on a green grid in a grey frame.
void paintAppIcon(QPainter& painter, int size);  // on any paint device, size × size units
QImage drawAppIcon(int size);
QIcon appIcon();  // the icon at the usual sizes

}  // namespace vendrimar::ui
