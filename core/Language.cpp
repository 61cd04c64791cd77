#include "core/Language.h"

#include <atomic>
#include <string>

namespace vendrimar {
namespace {
std::atomic<Language> current{Language::Russian};
static_assert(kLanguages[0].language == Language::Russian, "Russian is the first column and the default");
}  // namespace

static_assert([] {
    for (std::size_t i = 0; i < kLanguageCount; ++i)
        if (static_cast<std::size_t>(kLanguages[i].language) != i) return false;
    return true;
}(), "the languages are listed in the order of their enumerators");

std::optional<Language> LanguageByCode(std::string_view code) {
    for (const LanguageDef& l : kLanguages)
        if (l.code == code) return l.language;
    return std::nullopt;
}

std::string_view OfferedLanguageCodes() {
    static const std::string codes = [] {
        std::string joined;
        for (const LanguageDef& l : kLanguages) joined += (joined.empty() ? "" : ", ") + std::string(l.code);
        return joined;
    }();
    return codes;
}

Language CurrentLanguage() { return current.load(std::memory_order_relaxed); }
void SetCurrentLanguage(Language language) { current.store(language, std::memory_order_relaxed); }

std::string Quoted(std::string_view s) {
    const bool russian = CurrentLanguage() == Language::Russian;
    return (russian ? "«" : "“") + std::string(s) + (russian ? "»" : "”");
}

std::string Fill(std::string_view text, Blanks values) {
    std::string s(text);
    for (const auto& [blank, value] : values)
        for (std::size_t at = s.find(blank); at != std::string::npos; at = s.find(blank, at + value.size()))
            s.replace(at, blank.size(), value);
    return s;
}

}  // namespace vendrimar
