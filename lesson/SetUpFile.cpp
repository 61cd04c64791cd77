#include "lesson/SetUpFile.h"
#include "core/Language.h"

#include "core/NumberFormat.h"
#include "lesson/ComparisonView.h"

#include <algorithm>
#include <array>

namespace vendrimar::lesson {
namespace {

constexpr std::string_view kBlanks = " \t";

std::string lineTooLong() {
    return Fill(Phrase{"строка длиннее {bytes} байт", "the line is longer than {bytes} bytes"}, {{"{bytes}", std::to_string(kMaxLineBytes)}});
}

// "строка 3: " before a reason that names a line of the file
std::string lineLead(const SetUpFileError& error) {
    if (error.line <= 0) return {};
    return Fill(Phrase{"строка {line}: ", "line {line}: "}, {{"{line}", std::to_string(error.line)}});
}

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

std::string quoted(std::string_view s) { return Quoted(s); }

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
        return Fill(Phrase{"у ключа {key} нет варианта {value}; варианты: {choices}", "the key {key} has no option {value}; the options: {choices}"},
                    {{"{key}", quoted(key)}, {"{value}", quoted(value)}, {"{choices}", choices}});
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
            if (it == kPlotNames.end()) return Fill(Phrase{"нет показания {name} для осциллограммы", "there is no read-out {name} for the oscillogram"}, {{"{name}", quoted(name)}});
            s.plotted[static_cast<std::size_t>(it - kPlotNames.begin())] = true;
            pos = end;
        }
    } else {  // limit270
        if (value != "0" && value != "1") return Fill(Phrase{"у ключа {key} значение 0 или 1, а не {value}", "the key {key} takes 0 or 1, not {value}"}, {{"{key}", quoted(key)}, {"{value}", quoted(value)}});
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
    out += Phrase{"\n# Vendrimar: параметры урока. Строки «ключ = значение»; поля записаны так, как набраны.\n",
                "\n# Vendrimar: a lesson's parameters. Lines “key = value”; the boxes are written as they were typed.\n"}.text();
    for (std::size_t i = 0; i < kParameters.size(); ++i) {
        // a number in the file's one form, whatever the language it was typed in
        const std::string text = russianNumberText(s.text[i]);
        out += "# " + std::string(kParameters[i].label) + "\n";
        out += std::string(kParameters[i].key) + " = " + (needsQuotes(text) ? "\"" + text + "\"" : text) + "\n";
    }
    out += Phrase{"# режим работы: solution (Решение) или test (Тест)\n", "# mode: solution (Solution) or test (Test)\n"}.text();
    out += "mode = " + std::string(word(s.mode)) + "\n";
    out += Phrase{"# метод: elastic (Даламбера) или lagrange (уравнений Лагранжа 2-го рода)",
                "# method: elastic (d'Alembert) or lagrange (Lagrange's equations of the second kind)"}.text();
    // the two methods of "Все четыре метода" are named in a set-up that uses one of them
    if (needsAllMethods(s.method))
        out += Phrase{"; со всеми четырьмя методами также virtual-displacements (возможных перемещений) и lagrange1 (уравнений Лагранжа 1-го рода)",
                      "; with all four methods also virtual-displacements (virtual displacements) and lagrange1 (Lagrange's equations of the first kind)"}.text();
    out += "\n";
    out += "method = " + std::string(word(s.method)) + "\n";
    out += Phrase{"# момент сопротивления: constant (Ms=M0) или sine (Ms=M0*Sin(w0*T))\n", "# resisting moment: constant (Ms=M0) or sine (Ms=M0*Sin(w0*T))\n"}.text();
    out += "moment = " + std::string(word(s.moment)) + "\n";
    out += Phrase{"# показания на осциллограмме\n", "# read-outs on the oscillogram\n"}.text();
    out += "plot = " + plotWords(s) + "\n";
    out += Phrase{"# fi1 > 270: 1 - останов на этом угле, 0 - нет\n", "# fi1 > 270: 1 - stop at this angle, 0 - do not\n"}.text();
    out += "limit270 = " + std::string(s.limit270 ? "1" : "0") + "\n";
    bool comparison = false;
    for (std::size_t i = 0; i < kComparisonKeys.size(); ++i) {
        if (s.comparison[i].empty()) continue;
        if (!comparison)
            out += Phrase{"# окно «Сравнить методы»: время расчёта, величина, шкала отклонений, темп, увеличение\n",
                          "# the “Compare methods” window: run time, quantity, deviation scale, pace, zoom\n"}.text();
        comparison = true;
        out += std::string(kComparisonKeys[i]) + " = " + s.comparison[i] + "\n";
    }
    return out;
}

std::optional<std::string> UnsavableReason(const LessonSetUp& s) {
    for (std::size_t i = 0; i < kParameters.size(); ++i) {
        const std::string& text = s.text[i];
        if (text.size() > kMaxValueBytes)
            return Fill(Phrase{"поле {label} длиннее {bytes} байт", "the box {label} is longer than {bytes} bytes"},
                        {{"{label}", quoted(kParameters[i].label)}, {"{bytes}", std::to_string(kMaxValueBytes)}});
        if (!isPlainText(text))
            return Fill(Phrase{"в поле {label} есть управляющие знаки", "the box {label} holds control characters"}, {{"{label}", quoted(kParameters[i].label)}});
    }
    return std::nullopt;
}

std::variant<LessonSetUp, SetUpFileError> ParseSetUpFile(std::string_view bytes) {
    if (bytes.empty()) return SetUpFileError{0, std::string(Phrase{"файл пуст", "the file is empty"}.text())};
    // Only the first megabyte is read: a line at fault there is named, else the file as a whole.
    const bool tooLarge = bytes.size() > kMaxSetUpFileBytes;
    if (tooLarge) bytes = bytes.substr(0, kMaxSetUpFileBytes);
    const SetUpFileError wholeTooLarge{0, std::string(Phrase{"файл больше 1 МБ: это не файл параметров", "the file is over 1 MB: it is not a parameter file"}.text())};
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
                return SetUpFileError{1, std::string(Phrase{"недопустимые байты: это не файл параметров Vendrimar", "invalid bytes: this is not a Vendrimar parameter file"}.text())};
            if (trim(line) != kSetUpMagic)
                return SetUpFileError{1, Fill(Phrase{"это не файл параметров Vendrimar: первая строка не {magic}",
                                                     "this is not a Vendrimar parameter file: its first line is not {magic}"},
                                              {{"{magic}", quoted(kSetUpMagic)}})};
            if (line.size() > kMaxLineBytes)
                return SetUpFileError{1, lineTooLong()};
            continue;
        }
        if (line.size() > kMaxLineBytes)
            return SetUpFileError{lineNo, lineTooLong()};
        if (tooLarge && end == bytes.size()) return wholeTooLarge;  // a line cut where the reading stopped

        if (!isPlainText(line))
            return SetUpFileError{lineNo, std::string(Phrase{"недопустимые байты: это не файл параметров (в нём не только текст)",
                                                 "invalid bytes: this is not a parameter file (it holds more than text)"}.text())};
        const std::string_view content = trim(line);
        if (content.empty() || content.front() == '#') continue;

        const auto eq = content.find('=');
        if (eq == std::string_view::npos) return SetUpFileError{lineNo, std::string(Phrase{"нет знака «=» между ключом и значением", "no “=” sign between the key and the value"}.text())};
        const std::string_view key = trim(content.substr(0, eq));
        const std::string_view value = unquote(trim(content.substr(eq + 1)));
        const auto k = keyIndex(key);
        if (!k) return SetUpFileError{lineNo, Fill(Phrase{"неизвестный ключ {key}", "unknown key {key}"}, {{"{key}", quoted(key)}})};
        if (lineOf[*k])
            return SetUpFileError{lineNo, Fill(Phrase{"ключ {key} уже задан в строке {line}", "the key {key} was already given in line {line}"},
                                               {{"{key}", quoted(key)}, {"{line}", std::to_string(lineOf[*k])}})};
        if (value.size() > kMaxValueBytes)
            return SetUpFileError{lineNo, Fill(Phrase{"значение длиннее {bytes} байт", "the value is longer than {bytes} bytes"}, {{"{bytes}", std::to_string(kMaxValueBytes)}})};
        if (auto bad = takeValue(s, *k, value)) return SetUpFileError{lineNo, *bad};
        lineOf[*k] = lineNo;
    }

    if (tooLarge) return wholeTooLarge;
    // a key left out keeps the default it was given above
    // the test mode runs the elastic model's state: "Тест" selects that method and locks the other
    if (s.mode == Mode::Test && s.method != Method::Elastic) {
        const std::size_t modeKey = kParameters.size(), methodKey = modeKey + 1;
        return SetUpFileError{std::max(lineOf[modeKey], lineOf[methodKey]),
                              std::string(Phrase{"в режиме test метод только elastic", "the test mode takes the elastic method only"}.text())};
    }
    return s;
}

std::string SetUpErrorLine(std::string_view fileName, const SetUpFileError& error) {
    std::string message = Fill(Phrase{"Параметры не открыты из файла {file}: ", "The parameters were not opened from the file {file}: "},
                               {{"{file}", quoted(fileName)}});
    return message + lineLead(error) + error.reason;
}

std::string SetUpErrorMessage(std::string_view fileName, const SetUpFileError& error) {
    std::string message = Fill(Phrase{"Параметры не открыты из файла\n{file}\n", "The parameters were not opened from the file\n{file}\n"},
                               {{"{file}", quoted(fileName)}});
    return message + lineLead(error) + error.reason;
}

}  // namespace vendrimar::lesson
