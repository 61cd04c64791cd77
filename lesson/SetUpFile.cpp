#include "lesson/SetUpFile.h"

#include "core/NumberFormat.h"
#include "lesson/ComparisonView.h"

#include <algorithm>
#include <array>

namespace vendrimar::lesson {
namespace {

constexpr std::string_view kBlanks = " \t";

std::string_view trim(std::string_view s) {
    const auto first = s.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(kBlanks) - first + 1);
}

// Well-formed UTF-8 without control characters other than the tab: what a text editor writes.
bool isPlainText(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            if ((c < 0x20 && c != '\t') || c == 0x7f) return false;
            ++i;
            continue;
        }
        int more = 0;
        unsigned min = 0, cp = 0;
        if ((c & 0xe0) == 0xc0) more = 1, min = 0x80, cp = c & 0x1f;
        else if ((c & 0xf0) == 0xe0) more = 2, min = 0x800, cp = c & 0x0f;
        else if ((c & 0xf8) == 0xf0) more = 3, min = 0x10000, cp = c & 0x07;
        else return false;
        for (int k = 1; k <= more; ++k) {
            if (i + k >= s.size()) return false;
            const auto t = static_cast<unsigned char>(s[i + k]);
            if ((t & 0xc0) != 0x80) return false;
            cp = (cp << 6) | (t & 0x3f);
        }
        if (cp < min || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff)) return false;
        if (cp >= 0x80 && cp < 0xa0) return false;  // C1 controls
        i += more + 1;
    }
    return true;
}

bool needsQuotes(std::string_view text) {
    return !text.empty() && (text.front() == ' ' || text.front() == '\t' || text.back() == ' '
                             || text.back() == '\t' || text.front() == '"');
}

std::string_view unquote(std::string_view value) {
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') return value.substr(1, value.size() - 2);
    return value;
}

std::string quoted(std::string_view s) { return "«" + std::string(s) + "»"; }

template <class Enum, std::size_t N>
std::optional<Enum> fromWord(std::string_view w, const std::array<Enum, N>& all) {
    for (Enum e : all)
        if (word(e) == w) return e;
    return std::nullopt;
}

constexpr std::array kModes{Mode::Solution, Mode::Test};
constexpr std::array kMoments{Moment::Constant, Moment::Sine};

// The keys in the order a file lists them: the boxes, then the options and check boxes.
constexpr std::size_t kOptionKeys = 5;
constexpr std::size_t kWindowKeys = kParameters.size() + kOptionKeys;
constexpr std::size_t kKeyCount = kWindowKeys + kComparisonKeys.size();
std::string_view keyAt(std::size_t k) {
    if (k < kParameters.size()) return kParameters[k].key;
    if (k >= kWindowKeys) return kComparisonKeys[k - kWindowKeys];
    constexpr std::array<std::string_view, kOptionKeys> others{kModeKey, kMethodKey, kMomentKey, kPlotKey,
                                                               kLimitKey};
    return others[k - kParameters.size()];
}
std::optional<std::size_t> keyIndex(std::string_view key) {
    for (std::size_t k = 0; k < kKeyCount; ++k)
        if (keyAt(k) == key) return k;
    return std::nullopt;
}

// The methods' words, as the message of an unknown one lists them.
std::string methodWords() {
    std::string words;
    for (const MethodDef& d : kMethods) words += (words.empty() ? "" : ", ") + std::string(d.word);
    return words;
}

// One "key = value" line into the set-up; the reason when the value is not one the key takes.
std::optional<std::string> takeValue(LessonSetUp& s, std::size_t k, std::string_view value) {
    if (k < kParameters.size()) {
        s.text[k] = localNumberText(value);  // the file's numbers in the current language's form
        return std::nullopt;
    }
    const std::string_view key = keyAt(k);
    if (k >= kWindowKeys) {
        if (auto bad = ComparisonChoiceRefusal(key, value)) return *bad;
        s.comparison[k - kWindowKeys] = value;
        return std::nullopt;
    }
    auto unknownWord = [&](std::string_view choices) {
        return "у ключа " + quoted(key) + " нет варианта " + quoted(value) + "; варианты: " + std::string(choices);
    };
    if (key == kModeKey) {
        const auto m = fromWord(value, kModes);
        if (!m) return unknownWord("solution, test");
        s.mode = *m;
    } else if (key == kMethodKey) {
        const auto m = MethodOfWord(value);
        if (!m) return unknownWord(methodWords());
        s.method = *m;
    } else if (key == kMomentKey) {
        const auto m = fromWord(value, kMoments);
        if (!m) return unknownWord("constant, sine");
        s.moment = *m;
    } else if (key == kPlotKey) {
        s.plotted = {};
        std::size_t pos = 0;
        while (pos < value.size()) {
            const auto start = value.find_first_not_of(kBlanks, pos);
            if (start == std::string_view::npos) break;
            const auto end = std::min(value.find_first_of(kBlanks, start), value.size());
            const std::string_view name = value.substr(start, end - start);
            const auto it = std::find(kPlotNames.begin(), kPlotNames.end(), name);
            if (it == kPlotNames.end()) return "нет показания " + quoted(name) + " для осциллограммы";
            s.plotted[static_cast<std::size_t>(it - kPlotNames.begin())] = true;
            pos = end;
        }
    } else {  // limit270
        if (value != "0" && value != "1") return "у ключа " + quoted(key) + " значение 0 или 1, а не " + quoted(value);
        s.limit270 = value == "1";
    }
    return std::nullopt;
}

}  // namespace

std::string_view word(Mode m) { return m == Mode::Test ? "test" : "solution"; }
std::string_view word(Method m) { return MethodRow(m).word; }
std::string_view word(Moment m) { return m == Moment::Sine ? "sine" : "constant"; }

std::string plotWords(const LessonSetUp& s) {
    std::string words;
    for (std::size_t i = 0; i < kPlotNames.size(); ++i) {
        if (!s.plotted[i]) continue;
        if (!words.empty()) words += ' ';
        words += kPlotNames[i];
    }
    return words;
}

std::string FormatSetUpFile(const LessonSetUp& s) {
    std::string out;
    out += kSetUpMagic;
    out += "\n# Vendrimar: параметры урока. Строки «ключ = значение»; поля записаны так, как набраны.\n";
    for (std::size_t i = 0; i < kParameters.size(); ++i) {
        // a number in the file's one form, whatever the language it was typed in
        const std::string text = russianNumberText(s.text[i]);
        out += "# " + std::string(kParameters[i].label) + "\n";
        out += std::string(kParameters[i].key) + " = " + (needsQuotes(text) ? "\"" + text + "\"" : text) + "\n";
    }
    out += "# режим работы: solution (Решение) или test (Тест)\n";
    out += "mode = " + std::string(word(s.mode)) + "\n";
    out += "# метод: elastic (Даламбера) или lagrange (уравнений Лагранжа 2-го рода)";
    // the two methods of "Все четыре метода" are named in a set-up that uses one of them
    if (needsAllMethods(s.method)) out += "; со всеми четырьмя методами также virtual-displacements (возможных перемещений) и lagrange1 (уравнений Лагранжа 1-го рода)";
    out += "\n";
    out += "method = " + std::string(word(s.method)) + "\n";
    out += "# момент сопротивления: constant (Ms=M0) или sine (Ms=M0*Sin(w0*T))\n";
    out += "moment = " + std::string(word(s.moment)) + "\n";
    out += "# показания на осциллограмме\n";
    out += "plot = " + plotWords(s) + "\n";
    out += "# fi1 > 270: 1 - останов на этом угле, 0 - нет\n";
    out += "limit270 = " + std::string(s.limit270 ? "1" : "0") + "\n";
    bool comparison = false;
    for (std::size_t i = 0; i < kComparisonKeys.size(); ++i) {
        if (s.comparison[i].empty()) continue;
        if (!comparison) out += "# окно «Сравнить методы»: время расчёта, величина, шкала отклонений, темп, увеличение\n";
        comparison = true;
        out += std::string(kComparisonKeys[i]) + " = " + s.comparison[i] + "\n";
    }
    return out;
}

std::optional<std::string> UnsavableReason(const LessonSetUp& s) {
    for (std::size_t i = 0; i < kParameters.size(); ++i) {
        const std::string& text = s.text[i];
        if (text.size() > kMaxValueBytes)
            return "поле " + quoted(kParameters[i].label) + " длиннее " + std::to_string(kMaxValueBytes) + " байт";
        if (!isPlainText(text)) return "в поле " + quoted(kParameters[i].label) + " есть управляющие знаки";
    }
    return std::nullopt;
}

std::variant<LessonSetUp, SetUpFileError> ParseSetUpFile(std::string_view bytes) {
    if (bytes.empty()) return SetUpFileError{0, "файл пуст"};
    // Only the first megabyte is read: a line at fault there is named, else the file as a whole.
    const bool tooLarge = bytes.size() > kMaxSetUpFileBytes;
    if (tooLarge) bytes = bytes.substr(0, kMaxSetUpFileBytes);
    const SetUpFileError wholeTooLarge{0, "файл больше 1 МБ: это не файл параметров"};
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);  // a byte-order mark some editors add

    LessonSetUp s = DefaultSetUp();  // what a file leaves out
    std::array<int, kKeyCount> lineOf{};  // where each key was given; 0 = not yet
    int lineNo = 0;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        ++lineNo;
        const std::size_t end = std::min(bytes.find('\n', pos), bytes.size());
        std::string_view line = bytes.substr(pos, end - pos);
        pos = end + 1;
        if (line.ends_with('\r')) line.remove_suffix(1);
        // the first line decides whether this is a set-up at all, whatever its length or bytes
        if (lineNo == 1) {
            if (!isPlainText(line.substr(0, kMaxLineBytes)))
                return SetUpFileError{1, "недопустимые байты: это не файл параметров Vendrimar"};
            if (trim(line) != kSetUpMagic)
                return SetUpFileError{1, "это не файл параметров Vendrimar: первая строка не " +
                                             quoted(kSetUpMagic)};
            if (line.size() > kMaxLineBytes)
                return SetUpFileError{1, "строка длиннее " + std::to_string(kMaxLineBytes) + " байт"};
            continue;
        }
        if (line.size() > kMaxLineBytes)
            return SetUpFileError{lineNo, "строка длиннее " + std::to_string(kMaxLineBytes) + " байт"};
        if (tooLarge && end == bytes.size()) return wholeTooLarge;  // a line cut where the reading stopped

        if (!isPlainText(line))
            return SetUpFileError{lineNo, "недопустимые байты: это не файл параметров (в нём не только текст)"};
        const std::string_view content = trim(line);
        if (content.empty() || content.front() == '#') continue;

        const auto eq = content.find('=');
        if (eq == std::string_view::npos) return SetUpFileError{lineNo, "нет знака «=» между ключом и значением"};
        const std::string_view key = trim(content.substr(0, eq));
        const std::string_view value = unquote(trim(content.substr(eq + 1)));
        const auto k = keyIndex(key);
        if (!k) return SetUpFileError{lineNo, "неизвестный ключ " + quoted(key)};
        if (lineOf[*k])
            return SetUpFileError{lineNo, "ключ " + quoted(key) + " уже задан в строке " + std::to_string(lineOf[*k])};
        if (value.size() > kMaxValueBytes)
            return SetUpFileError{lineNo, "значение длиннее " + std::to_string(kMaxValueBytes) + " байт"};
        if (auto bad = takeValue(s, *k, value)) return SetUpFileError{lineNo, *bad};
        lineOf[*k] = lineNo;
    }

    if (tooLarge) return wholeTooLarge;
    // a key left out keeps the default it was given above
    // the test mode runs the elastic model's state: "Тест" selects that method and locks the other
    if (s.mode == Mode::Test && s.method != Method::Elastic) {
        const std::size_t modeKey = kParameters.size(), methodKey = modeKey + 1;
        return SetUpFileError{std::max(lineOf[modeKey], lineOf[methodKey]),
                              "в режиме test метод только elastic"};
    }
    return s;
}

std::string SetUpErrorLine(std::string_view fileName, const SetUpFileError& error) {
    std::string message = "Параметры не открыты из файла " + quoted(fileName) + ": ";
    if (error.line > 0) message += "строка " + std::to_string(error.line) + ": ";
    return message + error.reason;
}

std::string SetUpErrorMessage(std::string_view fileName, const SetUpFileError& error) {
    std::string message = "Параметры не открыты из файла\n" + quoted(fileName) + "\n";
    if (error.line > 0) message += "строка " + std::to_string(error.line) + ": ";
    return message + error.reason;
}

}  // namespace vendrimar::lesson
