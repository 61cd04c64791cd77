#pragma once
#include <QIcon>
#include <QImage>

namespace vendrimar::ui {

// The program's icon: an oscilloscope screen, a sine wave on a green grid in a grey frame.
QImage drawAppIcon(int size);
QIcon appIcon();  // the icon at the usual sizes

}  // namespace vendrimar::ui
