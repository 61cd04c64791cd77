#pragma once
// What the program remembers of the teacher's choices from one start to the next: the pace of the
// runs (chosen in the window's menu or by --pace) and the window's enlargement (--scale F or --scale
// fit), and the language of its texts (its menu or --lang). They live in the usual per-user settings file, $XDG_CONFIG_HOME/vendrimar/vendrimar.conf
// (~/.config when the variable is not set). Nothing chosen, nothing stored: the window's own
// defaults apply. A file that is not a regular file, is too large or holds values the program does
// not know is left alone and changes nothing; it is never read if it could block (a FIFO).

#include <QString>
#include <optional>

#include "core/Language.h"
#include "ui/Pace.h"

namespace vendrimar::ui {

struct Preferences {
    std::optional<Pace> pace;
    std::optional<double> scale;  // a factor from 0,5 to 5
    bool scaleFit = false;        // --scale fit: the largest factor the screen takes
    std::optional<Language> language;  // chosen in the window's menu or by --lang
    QString unknownLanguage;            // a language named that the program does not offer
};

// The settings file: the path above, or empty when neither variable gives a folder.
QString PreferencesPath();

Preferences LoadPreferences(const QString& path);
// Each stores one choice, keeping the others; false when the file cannot be written (it stays as it
// was, and the program goes on without remembering).
bool SavePace(const QString& path, Pace pace);
bool SaveScale(const QString& path, std::optional<double> factor, bool fit);
bool SaveLanguage(const QString& path, Language language);

}  // namespace vendrimar::ui
