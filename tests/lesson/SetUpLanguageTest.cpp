// Set-up files across the languages: a file keeps its numbers with the decimal comma whatever the
// language they were typed in, and opens in either language with the same numbers in that one's form;
// a file written before (a comma, or a point that Russian does not read) opens in Russian as it did.

#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "core/Language.h"
#include "core/Parameters.h"
#include "lesson/SetUpFile.h"

namespace vendrimar::lesson {
namespace {

constexpr std::size_t kMt = 9;  // the row of Mt in the parameter table
static_assert(kParameters[kMt].key == "Mt");

struct InLanguage {
    explicit InLanguage(Language l) { SetCurrentLanguage(l); }
    ~InLanguage() { SetCurrentLanguage(Language::Russian); }
};

std::string mtOf(const std::string& file) {
    const auto parsed = ParseSetUpFile(file);
    EXPECT_TRUE(std::holds_alternative<LessonSetUp>(parsed));
    return std::holds_alternative<LessonSetUp>(parsed) ? std::get<LessonSetUp>(parsed).text[kMt] : std::string();
}

TEST(SetUpLanguage, ANumberTypedInEnglishIsWrittenWithTheCommaAndReadInEitherForm) {
    std::string file;
    {
        InLanguage english(Language::English);
        LessonSetUp s = DefaultSetUp();
        EXPECT_EQ(s.text[kMt], "0.5");  // the default in the English form
        s.text[kMt] = "0.25";
        file = FormatSetUpFile(s);
        EXPECT_NE(file.find("\nMt = 0,25\n"), std::string::npos) << file;
        EXPECT_EQ(mtOf(file), "0.25");
    }
    EXPECT_EQ(mtOf(file), "0,25");  // the same file, opened in Russian
}

TEST(SetUpLanguage, AFileWrittenBeforeOpensInRussianAsItDid) {
    LessonSetUp s = DefaultSetUp();
    s.text[kMt] = "0.5";  // not a Russian number: the window's Start refuses it, as before
    const std::string file = FormatSetUpFile(s);
    EXPECT_EQ(mtOf(file), "0.5");
    s.text[kMt] = "0,75";
    EXPECT_EQ(mtOf(FormatSetUpFile(s)), "0,75");
    InLanguage english(Language::English);
    EXPECT_EQ(mtOf(FormatSetUpFile(s)), "0.75");
}

}  // namespace
}  // namespace vendrimar::lesson
