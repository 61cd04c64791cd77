#include "ui/Preferences.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <string>
#include <string_view>
#include <vector>

#include "lesson/Files.h"
#include "ui/CommandLine.h"

namespace vendrimar::ui {
namespace {

// The file is plain text that this program reads and writes itself, line by line: "key=value" under
// "[General]" (or before any section), as the files of earlier versions have it. Nothing in it is
// ever taken as more than the text of one of the three values.
constexpr std::size_t kMaxBytes = 64 * 1024;  // a few lines; anything larger is not this program's
constexpr std::string_view kPaceKey = "pace", kScaleKey = "scale", kLanguageKey = "language";
constexpr std::string_view kFit = "fit";
constexpr std::string_view kSection = "[General]";

enum class Kind { Missing, Regular, Other };
struct SettingsFile {
    Kind kind = Kind::Missing;
    std::string bytes;
};

// Only a regular file of a sensible size is read, or replaced; a missing one may be made. Opened
// without blocking (a FIFO is refused before anything is read from it).
SettingsFile readFile(const QString& path) {
    SettingsFile file;
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        file.kind = errno == ENOENT ? Kind::Missing : Kind::Other;
        return file;
    }
    struct stat st {};
    file.kind = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && static_cast<std::size_t>(st.st_size) <= kMaxBytes
                    ? Kind::Regular
                    : Kind::Other;
    if (file.kind == Kind::Regular) {
        char chunk[4096];
        for (ssize_t n; (n = ::read(fd, chunk, sizeof chunk)) > 0 || (n < 0 && errno == EINTR);) {
            if (n > 0) file.bytes.append(chunk, static_cast<std::size_t>(n));
            if (file.bytes.size() > kMaxBytes) {
                file.kind = Kind::Other;  // grew while it was read
                break;
            }
        }
    }
    ::close(fd);
    return file;
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

std::vector<std::string_view> linesOf(std::string_view bytes) {
    std::vector<std::string_view> lines;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        lines.push_back(bytes.substr(0, end));
        if (end == std::string_view::npos) break;
        bytes.remove_prefix(end + 1);
    }
    return lines;
}

// The key a line sets in the general section, with its value; nothing for any other line.
struct Setting {
    std::string_view key, value;
};
std::optional<Setting> settingOf(std::string_view line, bool& inGeneral) {
    line = trimmed(line);
    if (line.empty() || line.front() == ';' || line.front() == '#') return std::nullopt;
    if (line.front() == '[') {
        inGeneral = line == kSection;
        return std::nullopt;
    }
    const std::size_t eq = line.find('=');
    if (!inGeneral || eq == std::string_view::npos) return std::nullopt;
    return Setting{trimmed(line.substr(0, eq)), trimmed(line.substr(eq + 1))};
}

// The value of a key (its last line), or nothing.
std::optional<std::string_view> valueOf(std::string_view bytes, std::string_view key) {
    std::optional<std::string_view> value;
    bool inGeneral = true;
    for (std::string_view line : linesOf(bytes))
        if (const auto s = settingOf(line, inGeneral); s && s->key == key) value = s->value;
    return value;
}

// The file with the key's line set to the value, every other line kept as it was.
std::string withSetting(std::string_view bytes, std::string_view key, std::string_view value) {
    const std::string line = std::string(key) + "=" + std::string(value);
    std::vector<std::string> lines;
    bool inGeneral = true, set = false;
    std::optional<std::size_t> generalEnd;  // after the last line of the general section
    for (std::string_view l : linesOf(bytes)) {
        const auto s = settingOf(l, inGeneral);
        if (s && s->key == key) {
            if (set) continue;  // a key written twice keeps one line
            lines.push_back(line);
            set = true;
        } else {
            lines.emplace_back(l);
        }
        if (inGeneral) generalEnd = lines.size();
    }
    if (!set) {
        if (!generalEnd) {
            lines.insert(lines.begin(), {std::string(kSection), line});
        } else {
            lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(*generalEnd), line);
        }
    }
    std::string out;
    for (const std::string& l : lines) out += l + "\n";
    return out;
}

bool save(const QString& path, std::string_view key, std::string_view value) {
    if (path.isEmpty()) return false;
    const SettingsFile file = readFile(path);
    if (file.kind == Kind::Other) return false;
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) return false;
    const QByteArray name = QFile::encodeName(path);
    return !lesson::WriteOutputFile(std::string(name.constData(), static_cast<std::size_t>(name.size())),
                                    withSetting(file.bytes, key, value));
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
    if (path.isEmpty()) return p;
    const SettingsFile file = readFile(path);
    if (file.kind != Kind::Regular) return p;
    if (const auto pace = valueOf(file.bytes, kPaceKey)) p.pace = paceFromName(std::string(*pace));
    if (const auto language = valueOf(file.bytes, kLanguageKey); language && !language->empty()) {
        p.language = LanguageByCode(*language);
        if (!p.language) p.unknownLanguage = QString::fromUtf8(language->data(), static_cast<qsizetype>(language->size()));
    }
    if (const auto scale = valueOf(file.bytes, kScaleKey)) {
        if (*scale == kFit) {
            p.scaleFit = true;
        } else if (!scale->empty()) {
            bool ok = false;
            const double f = QString::fromUtf8(scale->data(), static_cast<qsizetype>(scale->size())).toDouble(&ok);
            if (ok && f >= kMinScale && f <= kMaxScale) p.scale = f;
        }
    }
    return p;
}

bool SavePace(const QString& path, Pace pace) { return save(path, kPaceKey, paceName(pace)); }

bool SaveLanguage(const QString& path, Language language) { return save(path, kLanguageKey, LanguageOf(language).code); }

bool SaveScale(const QString& path, std::optional<double> factor, bool fit) {
    if (fit) return save(path, kScaleKey, kFit);
    if (!factor) return false;
    return save(path, kScaleKey, QString::number(*factor).toStdString());
}

}  // namespace vendrimar::ui
