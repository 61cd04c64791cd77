// The window the page builds: every control of the tab order once, in that order, with the name
// the tests and the desktop give it; and the JSON it travels in.

#include <gtest/gtest.h>

#include <string>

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
    for (const layout::Control c : order)
        if (c.kind == layout::Control::Kind::Box)
            EXPECT_EQ(count(json, "\"for\":\"Text" + std::to_string(c.number) + "\""), 1u) << c.number;
}

TEST(JsonWriter, EscapesWhatJsonMustAndKeepsUtf8) {
    web::JsonWriter j;
    j.beginObject().key("a").value("x\"y\\z\n\r\t\x01").key("b").beginArray().value(1).value(-2).value(true);
    j.beginObject().endObject().endArray().key("ru").value("Начать").endObject();
    EXPECT_EQ(j.str(), "{\"a\":\"x\\\"y\\\\z\\u000a\\u000d\\u0009\\u0001\",\"b\":[1,-2,true,{}],\"ru\":\"Начать\"}");
}

}  // namespace
}  // namespace vendrimar::webtest
