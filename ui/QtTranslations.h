#pragma once
// Qt's own texts (a text box's context menu, the file dialog's buttons) in Russian, like the rest
// of the window, whatever the desktop's language.

class QCoreApplication;

namespace vendrimar::ui {

// Installs Qt's Russian translation into the application; false, and Qt's English texts stay,
// when the translations are not installed (Debian package qt6-translations-l10n).
bool installQtTranslations(QCoreApplication& app);

}  // namespace vendrimar::ui
