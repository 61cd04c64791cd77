#pragma once
// The languages of the program's texts and numbers, and a text written in each of them. Russian is
// the first language and the default; every text of every table is a Phrase, so that a text missing
// in one language is refused when the table is compiled.

#include <array>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace vendrimar {

enum class Language : unsigned char { Russian, English };

struct LanguageDef {
    Language language;
    std::string_view code;  // as --lang, the settings file and the page name it
    std::string_view name;  // as the language menu shows it, in its own language
    char decimal;           // the decimal separator of its numbers
    char csvSeparator;      // between a data table's cells: a spreadsheet's own for that decimal
};

inline constexpr LanguageDef kLanguages[] = {
    {Language::Russian, "ru", "Русский", ',', ';'},
    {Language::English, "en", "English", '.', ','},
};
inline constexpr std::size_t kLanguageCount = std::size(kLanguages);

constexpr const LanguageDef& LanguageOf(Language language) { return kLanguages[static_cast<std::size_t>(language)]; }
std::optional<Language> LanguageByCode(std::string_view code);
// "ru, en": the codes offered, for the message that refuses another.
std::string_view OfferedLanguageCodes();

// The language of the texts and the numbers the program shows and reads. Set at start-up from the
// command line or the settings, and by the language menu; read from any thread.
Language CurrentLanguage();
void SetCurrentLanguage(Language language);

// A text in every language, in the order of kLanguages, read as the current language's text. A table
// row that gives a text in one language and leaves it out in another does not compile; a phrase
// with no text in any language (an entry without a tip, say) is the empty phrase.
class Phrase {
public:
    constexpr Phrase() = default;
    consteval Phrase(std::string_view russian, std::string_view english) : texts_{russian, english} {
        for (std::string_view t : texts_)
            if (t.empty()) throw "a phrase needs its text in every language";
    }
    // The same text in every language: a symbol or a formula ("fi1 > 270", "Ms=M0").
    consteval explicit Phrase(std::string_view everywhere) : Phrase(everywhere, everywhere) {}

    constexpr std::string_view in(Language language) const { return texts_[static_cast<std::size_t>(language)]; }
    std::string_view text() const { return in(CurrentLanguage()); }  // in the current language

    // read as the current language's text
    operator std::string_view() const { return text(); }
    const char* data() const { return text().data(); }
    std::size_t size() const { return text().size(); }
    constexpr bool empty() const { return texts_[0].empty(); }

    // the same phrase: the same text in the first language
    friend constexpr bool operator==(const Phrase& a, const Phrase& b) { return a.texts_[0] == b.texts_[0]; }
    friend bool operator==(const Phrase& a, std::string_view b) { return a.text() == b; }
    template <class Stream>
    friend Stream& operator<<(Stream& out, const Phrase& p) {
        out << p.text();
        return out;
    }

private:
    std::array<std::string_view, kLanguageCount> texts_{};
};

// A name or a value quoted as the current language quotes: «h» in Russian, “h” in English.
std::string Quoted(std::string_view s);

// A composed message: the phrase's current text with each blank ("{name}") replaced by its value,
// so that every language orders its words around the figures as it needs.
using Blanks = std::initializer_list<std::pair<std::string_view, std::string_view>>;
std::string Fill(std::string_view text, Blanks values);
inline std::string Fill(const Phrase& phrase, Blanks values) { return Fill(phrase.text(), values); }

}  // namespace vendrimar
