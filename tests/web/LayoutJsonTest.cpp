// The window the page builds: every control of the tab order once, in that order, with the name
// the tests and the desktop give it; and the JSON it travels in.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "layout/Commands.h"
#include "layout/MainWindow.h"
#include "web/Json.h"
#include "web/Layout.h"

namespace vendrimar::webtest {
namespace {

std::string idOf(layout::Control c) {
    using Kind = layout::Control::Kind;
    const char* kind = c.kind == Kind::Option ? "Option" : c.kind == Kind::Box ? "Text" : c.kind == Kind::Check ? "Check" : "Command";
    return std::string("\"id\":\"") + kind + std::to_string(c.number) + "\"";
}

std::size_t count(const std::string& s, const std::string& what) {
    std::size_t n = 0;
    for (std::size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + 1)) ++n;
    return n;
}

TEST(LayoutJson, EveryControlOnceInTheTabOrder) {
    const std::string json = web::LayoutJson();
    std::size_t last = 0;
    const auto order = layout::TabOrder();
    ASSERT_GT(order.size(), 60u);
    for (const layout::Control c : order) {
        const std::string id = idOf(c);
        EXPECT_EQ(count(json, id), 1u) << id;
        const std::size_t at = json.find(id);
        EXPECT_GT(at, last) << id << " out of the tab order";
        last = at;
    }
    for (const char* other : {"\"id\":\"Picture1\"", "\"id\":\"Picture2\"", "\"id\":\"Image1\"", "\"id\":\"Frame1\"",
                              "\"id\":\"Frame2\"", "\"id\":\"Frame3\""}) {
        EXPECT_EQ(count(json, other), 1u) << other;
        EXPECT_LT(json.find(other), json.find(idOf(order.front()))) << other << " is drawn behind the controls";
    }
    EXPECT_NE(json.find("\"width\":796,\"height\":556"), std::string::npos);
    // a label names the box beside it, and every box has one
    for (const layout::Control c : order) {
        if (c.kind == layout::Control::Kind::Box) {
            EXPECT_EQ(count(json, "\"for\":\"Text" + std::to_string(c.number) + "\""), 1u) << c.number;
        }
    }
}

// The page's menus are the rows of the table of commands, each in its place: the menus one after the
// other, a row's caption, shortcut, command name, tick and tip in its entry, a separator as null.
TEST(LayoutJson, MenusAreTheRowsOfTheTableOfCommands) {
    const std::string json = web::LayoutJson();
    std::size_t at = json.find("\"menus\":{\"picture1\":[");
    ASSERT_NE(at, std::string::npos);
    std::size_t rows = 0;
    for (const layout::CommandDef& d : layout::kCommands) {
        const std::string caption(d.caption);
        const std::size_t nextEntry = std::min(json.find("{\"text\":", at), json.find("null", at));
        ASSERT_NE(nextEntry, std::string::npos) << caption;
        if (d.command == layout::Command::Separator) {
            EXPECT_EQ(json.compare(nextEntry, 4, "null"), 0) << "a separator after the entry before " << at;
            at = nextEntry + 4;
            continue;
        }
        std::string entry = "{\"text\":\"" + caption + "\"";
        if (!d.keys.empty()) entry += ",\"keys\":\"" + std::string(d.keys) + "\"";
        if (!d.name.empty()) entry += ",\"command\":\"" + std::string(d.name) + "\"";
        if (d.tick != layout::Tick::None)
            entry += std::string(",\"tick\":\"") + (d.tick == layout::Tick::Radio ? "radio" : "toggle") + "\"";
        if (!d.tip.empty()) entry += ",\"tip\":\"" + std::string(d.tip) + "\"";
        EXPECT_EQ(json.compare(nextEntry, entry.size(), entry), 0)
            << "expected " << entry << "\n   found " << json.substr(nextEntry, entry.size());
        at = nextEntry + entry.size();
        ++rows;
    }
    EXPECT_GE(rows, 14u);
    // the menus in their order: the entries of each are between its key and the next
    const std::size_t picture2 = json.find("\"picture2\":["), window = json.find("\"window\":[");
    auto keysOf = [&](layout::Command c) { return json.find("\"keys\":\"" + std::string(layout::FindCommand(c).keys) + "\""); };
    EXPECT_LT(keysOf(layout::Command::SavePicture1), picture2);
    EXPECT_GT(keysOf(layout::Command::CopyData), picture2);
    EXPECT_GT(keysOf(layout::Command::SaveSetUp), window);
    EXPECT_LT(keysOf(layout::Command::SaveData), window);
}

// Every shortcut of the table is the one the teachers' guide gives its command: on a line that names
// the command «so».
TEST(Commands, ShortcutsAreTheOnesTheTeachersGuideNames) {
    std::ifstream file(VENDRIMAR_TEACHERS_GUIDE);
    ASSERT_TRUE(file) << VENDRIMAR_TEACHERS_GUIDE;
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    std::size_t checked = 0;
    for (const layout::CommandDef& d : layout::kCommands) {
        if (d.keys.empty()) {
            continue;
        }
        const std::string caption = "«" + std::string(d.caption) + "»", keys = " " + std::string(d.keys) + " ";
        bool found = false;
        for (const std::string& line : lines)
            found = found || (line.find(caption) != std::string::npos && line.find(keys) != std::string::npos);
        EXPECT_TRUE(found) << caption << keys;
        ++checked;
    }
    EXPECT_EQ(checked, 9u);
}

TEST(JsonWriter, EscapesWhatJsonMustAndKeepsUtf8) {
    web::JsonWriter j;
    j.beginObject().key("a").value("x\"y\\z\n\r\t\x01").key("b").beginArray().value(1).value(-2).value(true);
    j.beginObject().endObject().endArray().key("ru").value("Начать").endObject();
    EXPECT_EQ(j.str(), "{\"a\":\"x\\\"y\\\\z\\u000a\\u000d\\u0009\\u0001\",\"b\":[1,-2,true,{}],\"ru\":\"Начать\"}");
}

}  // namespace
}  // namespace vendrimar::webtest
