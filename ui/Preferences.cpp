#include "ui/Preferences.h"

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QSettings>

#include "ui/CommandLine.h"

namespace vendrimar::ui {
namespace {

constexpr qint64 kMaxBytes = 64 * 1024;  // a few lines; anything larger is not this program's
const QString kPaceKey = QStringLiteral("pace"), kScaleKey = QStringLiteral("scale");
const QString kLanguageKey = QStringLiteral("language");
const QString kFit = QStringLiteral("fit");

// Only a regular file of a sensible size is read, or replaced; a missing one may be made.
enum class Kind { Missing, Regular, Other };
Kind kindOf(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return Kind::Missing;
    return S_ISREG(st.st_mode) && st.st_size <= kMaxBytes ? Kind::Regular : Kind::Other;
}

bool save(const QString& path, const QString& key, const QString& value) {
    if (path.isEmpty() || kindOf(path) == Kind::Other) return false;
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) return false;
    QSettings settings(path, QSettings::IniFormat);
    settings.setValue(key, value);
    settings.sync();
    return settings.status() == QSettings::NoError;
}

}  // namespace

QString PreferencesPath() {
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty() || !QDir::isAbsolutePath(base)) {
        const QString home = qEnvironmentVariable("HOME");
        if (home.isEmpty()) return {};
        base = home + QStringLiteral("/.config");
    }
    return base + QStringLiteral("/vendrimar/vendrimar.conf");
}

Preferences LoadPreferences(const QString& path) {
    Preferences p;
    if (path.isEmpty() || kindOf(path) != Kind::Regular) return p;
    QSettings settings(path, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError) return p;
    p.pace = paceFromName(settings.value(kPaceKey).toString().toStdString());
    const QString language = settings.value(kLanguageKey).toString();
    if (!language.isEmpty()) {
        p.language = LanguageByCode(language.toStdString());
        if (!p.language) p.unknownLanguage = language;
    }
    const QString scale = settings.value(kScaleKey).toString();
    if (scale == kFit) {
        p.scaleFit = true;
    } else if (!scale.isEmpty()) {
        bool ok = false;
        const double f = scale.toDouble(&ok);
        if (ok && f >= kMinScale && f <= kMaxScale) p.scale = f;
    }
    return p;
}

bool SavePace(const QString& path, Pace pace) {
    const std::string_view name = paceName(pace);
    return save(path, kPaceKey, QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
}

bool SaveLanguage(const QString& path, Language language) {
    const std::string_view code = LanguageOf(language).code;
    return save(path, kLanguageKey, QString::fromLatin1(code.data(), static_cast<qsizetype>(code.size())));
}

bool SaveScale(const QString& path, std::optional<double> factor, bool fit) {
    if (fit) return save(path, kScaleKey, kFit);
    if (!factor) return false;
    return save(path, kScaleKey, QString::number(*factor));
}

}  // namespace vendrimar::ui
