// Set-up files: what is written reads back the same, and every bad file is refused as a whole with
// the line at fault.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <variant>

#include "lesson/SetUpFile.h"

namespace vendrimar::lesson {
namespace {

LessonSetUp parsedOk(const std::string& bytes) {
    auto parsed = ParseSetUpFile(bytes);
    if (auto* bad = std::get_if<SetUpFileError>(&parsed))
        ADD_FAILURE() << "refused at line " << bad->line << ": " << bad->reason;
    return std::get_if<LessonSetUp>(&parsed) ? std::get<LessonSetUp>(parsed) : LessonSetUp{};
}

// A set-up with every field off its default, box texts that only survive if kept as typed.
LessonSetUp everythingChanged() {
    LessonSetUp s = DefaultSetUp();
    const char* texts[] = {"0,5", " 2", "3 ", "\t1,25", "", "\"q", "\"", "x = y", "# not a comment", "1E-05",
                           "ünïcode", "-0", ",5", "5,", "7", "8", "9", "10", "11", "12", "32767", "-100"};
    for (std::size_t i = 0; i < s.text.size(); ++i) s.text[i] = texts[i];
    s.mode = Mode::Solution;
    s.method = Method::Lagrange;
    s.moment = Moment::Sine;
    s.plotted = {};
    s.plotted[0] = s.plotted[9] = s.plotted[19] = true;  // F21X, MJ2, dE%
    s.limit270 = true;
    return s;
}

TEST(SetUpFile, WhatIsWrittenReadsBackTheSame) {
    for (const LessonSetUp& s : {DefaultSetUp(), everythingChanged()}) {
        const std::string file = FormatSetUpFile(s);
        EXPECT_FALSE(UnsavableReason(s));
        EXPECT_TRUE(parsedOk(file) == s) << file;
        // and the same with the line ends a Windows editor writes
        std::string crlf;
        for (char c : file) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
        EXPECT_TRUE(parsedOk("\xEF\xBB\xBF" + crlf) == s);
    }
    LessonSetUp test = DefaultSetUp();
    test.mode = Mode::Test;
    EXPECT_TRUE(parsedOk(FormatSetUpFile(test)) == test);
}

TEST(SetUpFile, AHandWrittenFileInAnyOrderWithCommentsAndBlanks) {
    std::string file = "vendrimar-setup 1\n\n# урок 3\n";
    const LessonSetUp d = DefaultSetUp();
    file += "limit270=1\n   plot =   w1    dE%  \nmode=test\nmethod = elastic\nmoment=constant\n";
    for (std::size_t i = kParameters.size(); i-- > 0;)
        file += std::string(kParameters[i].key) + "=" + std::string(kParameters[i].defaultText) + "\n";
    const LessonSetUp s = parsedOk(file);
    EXPECT_EQ(s.text, d.text);
    EXPECT_EQ(s.mode, Mode::Test);
    EXPECT_TRUE(s.limit270);
    EXPECT_EQ(plotWords(s), "w1 dE%");
}

// The file's lines of one key: its comment line, if any, and the key's own line, taken out.
std::string withoutKey(const std::string& file, std::string_view key) {
    std::string out;
    for (std::size_t pos = 0; pos < file.size();) {
        const std::size_t end = file.find('\n', pos) + 1;
        const std::string line = file.substr(pos, end - pos);
        pos = end;
        if (!line.starts_with(std::string(key) + " = ")) out += line;
    }
    return out;
}

// Each key left out of a file takes its default, whatever the file says of the others.
TEST(SetUpFile, AKeyLeftOutTakesItsDefault) {
    const LessonSetUp changed = everythingChanged(), d = DefaultSetUp();
    const std::string file = FormatSetUpFile(changed);
    for (std::size_t i = 0; i < kParameters.size(); ++i) {
        LessonSetUp expected = changed;
        expected.text[i] = d.text[i];
        EXPECT_TRUE(parsedOk(withoutKey(file, kParameters[i].key)) == expected) << kParameters[i].key;
    }
    struct Group {
        std::string_view key;
        void (*reset)(LessonSetUp&, const LessonSetUp&);
    };
    const Group groups[] = {
        {kModeKey, [](LessonSetUp& s, const LessonSetUp& d) { s.mode = d.mode; }},
        {kMethodKey, [](LessonSetUp& s, const LessonSetUp& d) { s.method = d.method; }},
        {kMomentKey, [](LessonSetUp& s, const LessonSetUp& d) { s.moment = d.moment; }},
        {kPlotKey, [](LessonSetUp& s, const LessonSetUp& d) { s.plotted = d.plotted; }},
        {kLimitKey, [](LessonSetUp& s, const LessonSetUp& d) { s.limit270 = d.limit270; }},
    };
    for (const Group& g : groups) {
        LessonSetUp expected = changed;
        g.reset(expected, d);
        EXPECT_TRUE(parsedOk(withoutKey(file, g.key)) == expected) << g.key;
    }
    // the first line alone is the default set-up; the test mode alone runs on the default method
    EXPECT_TRUE(parsedOk("vendrimar-setup 1\n") == d);
    LessonSetUp test = d;
    test.mode = Mode::Test;
    EXPECT_TRUE(parsedOk("vendrimar-setup 1\r\nmode = test\r\n") == test);
    LessonSetUp two = d;
    for (std::size_t i = 0; i < kParameters.size(); ++i) {
        if (kParameters[i].key == "m1") two.text[i] = "7";
        if (kParameters[i].key == "h") two.text[i] = "0,00002";
    }
    EXPECT_FALSE(two == d);
    EXPECT_TRUE(parsedOk("vendrimar-setup 1\n# урок 4\nh = 0,00002\nm1 = 7") == two);
}

TEST(SetUpFile, ABoxTooLongOrWithALineBreakIsNotWritten) {
    LessonSetUp s = DefaultSetUp();
    s.text[3] = std::string(kMaxValueBytes + 1, '1');
    ASSERT_TRUE(UnsavableReason(s));
    EXPECT_NE(UnsavableReason(s)->find("L1, м"), std::string::npos);
    s.text[3] = "1\n2";
    EXPECT_TRUE(UnsavableReason(s));
    s.text[3] = std::string(kMaxValueBytes, '1');
    EXPECT_FALSE(UnsavableReason(s));
    EXPECT_TRUE(parsedOk(FormatSetUpFile(s)) == s);
}

struct BadFile {
    const char* name;
    std::string bytes;
    int line;            // the line named, 0 for the file as a whole
    std::string reason;  // a part of the reason given
};

std::string good() { return FormatSetUpFile(DefaultSetUp()); }
int lineOf(const std::string& file, const std::string& start) {
    int line = 1;
    for (std::size_t pos = 0; pos < file.size(); ++line) {
        if (file.compare(pos, start.size(), start) == 0) return line;
        pos = file.find('\n', pos) + 1;
        if (pos == 0) break;
    }
    return -1;
}
std::string replaced(std::string file, const std::string& from, const std::string& to) {
    return file.replace(file.find(from), from.size(), to);
}

class BadSetUpFile : public ::testing::TestWithParam<BadFile> {};

TEST_P(BadSetUpFile, IsRefusedWithTheLineAtFault) {
    const BadFile& b = GetParam();
    const auto parsed = ParseSetUpFile(b.bytes);
    const auto* bad = std::get_if<SetUpFileError>(&parsed);
    ASSERT_NE(bad, nullptr);
    EXPECT_EQ(bad->line, b.line);
    EXPECT_NE(bad->reason.find(b.reason), std::string::npos) << bad->reason;
    const std::string message = SetUpErrorMessage("/tmp/урок.txt", *bad);
    EXPECT_NE(message.find("«/tmp/урок.txt»"), std::string::npos);
    if (b.line > 0) {
        EXPECT_NE(message.find("строка " + std::to_string(b.line) + ": "), std::string::npos);
    }
}

const std::string kGood = good();

// A good set-up with comment lines after it and a key line, over 1 MB; its first megabyte ends with
// a line break or inside the key line.
std::string overOneMegabyte(bool cutAtALineEnd) {
    std::string f = kGood;
    const std::string comment = "# " + std::string(98, 'x') + "\n";
    while (f.size() + comment.size() <= kMaxSetUpFileBytes) f += comment;
    // the line after the first megabyte, or cut after its first letter: a key that is not one
    f += "#" + std::string(kMaxSetUpFileBytes - f.size() - (cutAtALineEnd ? 2 : 3), 'x') + "\n";
    return f + "m1 = 1\n";
}
INSTANTIATE_TEST_SUITE_P(
    Table, BadSetUpFile,
    ::testing::Values(
        BadFile{"empty", "", 0, "пуст"},
        BadFile{"only_blanks", "\n\n", 1, "не файл параметров"},
        BadFile{"another_text", "Hello\nm1 = 1\n", 1, "не файл параметров"},
        BadFile{"binary", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), 1, "недопустимые байты"},
        BadFile{"nul_in_a_value", replaced(kGood, "m2 = 2", std::string("m2 = 2\0", 7)), lineOf(kGood, "m2 ="),
                "недопустимые байты"},
        BadFile{"broken_utf8", replaced(kGood, "m3 = 3", "m3 = \xD0"), lineOf(kGood, "m3 ="), "недопустимые байты"},
        BadFile{"truncated_in_a_word", kGood.substr(0, kGood.find("mode = solution") + 10), lineOf(kGood, "mode ="),
                "варианта «sol»"},
        BadFile{"unknown_key", replaced(kGood, "m1 = 1", "m11 = 1"), lineOf(kGood, "m1 ="), "неизвестный ключ «m11»"},
        BadFile{"key_in_another_case", replaced(kGood, "m1 = 1", "M1 = 1"), lineOf(kGood, "m1 ="), "«M1»"},
        BadFile{"no_equals", replaced(kGood, "m1 = 1", "m1 1"), lineOf(kGood, "m1 "), "нет знака «=»"},
        BadFile{"value_of_1_MB", replaced(kGood, "L1 = 1", "L1 = " + std::string(1 << 20, '1')),
                lineOf(kGood, "L1 ="), "строка длиннее 1024 байт"},
        BadFile{"first_line_of_5_KB", replaced(kGood, "vendrimar-setup 1", "vendrimar-setup 1" + std::string(5000, ' ')),
                1, "строка длиннее 1024 байт"},
        BadFile{"over_1_MB_cut_within_a_line", overOneMegabyte(false), 0, "больше 1 МБ"},
        BadFile{"over_1_MB_cut_at_a_line_end", overOneMegabyte(true), 0, "больше 1 МБ"},
        BadFile{"a_fault_before_the_first_megabyte_ends", replaced(kGood, "m1 = 1", "m11 = 1") +
                    std::string(1 << 20, '\n'), lineOf(kGood, "m1 ="), "неизвестный ключ"},
        BadFile{"value_too_long", replaced(kGood, "L1 = 1", "L1 = " + std::string(kMaxValueBytes + 1, '1')),
                lineOf(kGood, "L1 ="), "длиннее"},
        BadFile{"duplicate_key", kGood + "h = 0,001\n", lineOf(kGood, "limit270") + 1, "уже задан в строке " +
                                                                                        std::to_string(lineOf(kGood, "h ="))},
        BadFile{"duplicate_key_in_a_short_file", "vendrimar-setup 1\nmode = test\nmode = test\n", 3,
                "уже задан в строке 2"},
        BadFile{"a_bad_value_in_a_short_file", "vendrimar-setup 1\nmoment = cosine\n", 2, "нет варианта «cosine»"},
        BadFile{"test_mode_with_lagrange_in_a_short_file", "vendrimar-setup 1\nmethod = lagrange\nmode = test\n", 3,
                "test"},
        BadFile{"option_that_does_not_exist", replaced(kGood, "method = elastic", "method = virtual"),
                lineOf(kGood, "method ="), "нет варианта «virtual»"},
        BadFile{"test_mode_with_lagrange",
                replaced(replaced(kGood, "mode = solution", "mode = test"), "method = elastic", "method = lagrange"),
                lineOf(kGood, "method ="), "test"},
        BadFile{"unknown_read_out", replaced(kGood, "plot = fi1", "plot = fi3"), lineOf(kGood, "plot ="), "«fi3»"},
        BadFile{"limit_not_0_or_1", replaced(kGood, "limit270 = 0", "limit270 = да"), lineOf(kGood, "limit270"),
                "0 или 1"}),
    [](const ::testing::TestParamInfo<BadFile>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vendrimar::lesson
