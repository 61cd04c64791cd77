#include "core/BoxIO.h"

#include "core/NumberFormat.h"
#include "core/RunTimeError.h"

namespace vendrimar {

double ReadReal(WindowOps& win, TextBox box) {
    const auto v = parseReal(win.text(box));
    if (!v) raise(ErrorKind::Conversion);
    return *v;
}

int ReadInt16(WindowOps& win, TextBox box) {
    const auto v = parseInt16(win.text(box));
    if (!v) raise(ErrorKind::Conversion);
    return *v;
}

void ShowReal(WindowOps& win, TextBox box, double value) { win.showReal(box, value); }

}  // namespace vendrimar
