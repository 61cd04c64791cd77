#pragma once
// The windows are laid out in pixels, so is their text: a compact sans serif where there is one,
// 11 pixels high and a little tight, so that every caption fits the place it was given.

#include <QFont>
#include <QStringList>

namespace vendrimar::ui {

inline QFont windowFont(QFont font) {
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("Nimbus Sans"),
                      QStringLiteral("Helvetica")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    font.setLetterSpacing(QFont::PercentageSpacing, 95);
    return font;
}

}  // namespace vendrimar::ui
