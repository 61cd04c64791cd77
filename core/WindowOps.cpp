#include "core/WindowOps.h"

#include "core/NumberFormat.h"

namespace vendrimar {

void WindowOps::showReal(TextBox box, double value) {
    char buf[kRealTextSize];
    setText(box, formatReal(value, buf));
}

}  // namespace vendrimar
