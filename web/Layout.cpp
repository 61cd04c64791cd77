// The page's window from the window's tables (layout/): every control's kind, name, caption, place
// in pixels, tooltip and accessible name, in the order the page makes them: what is drawn behind the
// controls first (frames, labels, the sketch, the pictures), then the controls in the tab order.

#include "web/Layout.h"

#include <string>

#include "core/Parameters.h"
#include "core/Readouts.h"
#include "layout/AboutWindow.h"
#include "layout/Commands.h"
#include "layout/ControlHelp.h"
#include "layout/MainWindow.h"
#include "web/Json.h"
#include "web/PageTexts.h"
#include "web/SketchSvg.h"

namespace vendrimar::web {
namespace {

namespace lo = vendrimar::layout;

// nameOf("Text", 41) gives "Text41". These ids are also the names in which events report their
// target, so both sides must keep the same spelling.
std::string nameOf(std::string_view kind, int number) { return std::string(kind) + std::to_string(number); }

// The common members of a control: its kind, element id, number, caption and place in pixels.
void begin(JsonWriter& j, std::string_view kind, const std::string& id, int number, std::string_view caption,
           lo::Place twips) {
    // The tables measure in twips, the page in pixels. The object stays open for the caller to add
    // its own members, so the caller has to end it.
    const lo::Place p = lo::inPixels(twips);
    j.beginObject().key("kind").value(kind).key("id").value(id).key("number").value(number);
    j.key("caption").value(caption);
    j.key("x").value(p.left).key("y").value(p.top).key("w").value(p.width).key("h").value(p.height);
}

// Expects a place already converted to pixels and an open object to write into; a place in twips
// would go out unconverted.
void placeInPixels(JsonWriter& j, lo::Place p) {
    j.key("x").value(p.left).key("y").value(p.top).key("w").value(p.width).key("h").value(p.height);
}

// A label has no id and the number 0. TextBox{} stands for no box, as for the axis labels;
// otherwise "for" carries the id of the box that the label names.
void label(JsonWriter& j, std::string_view caption, lo::Place twips, TextBox forBox) {
    begin(j, "label", {}, 0, caption, twips);
    if (forBox != TextBox{}) j.key("for").value(nameOf("Text", static_cast<int>(forBox)));
    j.endObject();
}

// The caption beside a box: the parameter's label, or the read-out's.
std::string_view boxLabel(TextBox box) {
    // Inputs are looked up first, then read-outs; a box found in neither table gets an empty
    // caption.
    if (const Parameter* p = FindParameter(box)) return p->label;
    if (const Readout* r = FindReadout(box)) return r->label;
    return {};
}

// A box without a parameter is taken for a read-out, so the result picks the kind of tip as well.
std::string boxTip(TextBox box) { return FindParameter(box) ? lo::InputTip(box) : lo::ReadOutTip(box); }

// A box's label, to its left on its row, for every box of the window.
void boxLabels(JsonWriter& j) {
    // Three tables together cover the boxes: the inputs, the columns of read-outs and the
    // read-outs that stand alone.
    for (const lo::InputBox& in : lo::kInputs)
        label(j, boxLabel(in.box), lo::BoxLabelPlace(in.left, in.top, in.labelLeft), in.box);
    for (const lo::ReadOutColumn& c : lo::kReadOutColumns)
        for (int n = 0; n < 10; ++n) {
            // A column gives no place for its single boxes: the box's place is worked out from the
            // column and the row number, and the label's place from the box. Each column must have
            // ten rows, the loop's fixed count.
            const lo::Place box = lo::ReadOutBoxPlace(c, n);
            label(j, boxLabel(c.rows[n].box), lo::BoxLabelPlace(box.left, box.top, c.rows[n].labelLeft),
                  c.rows[n].box);
        }
    for (const lo::InputBox& one : lo::kSingleReadOuts)
        label(j, boxLabel(one.box), lo::BoxLabelPlace(one.left, one.top, one.labelLeft), one.box);
}

// Number 1 is the mechanism and any other number the chart, so a third picture would need its own
// case here.
void picture(JsonWriter& j, const lo::PictureDef& d) {
    const lo::Picture which = d.number == 1 ? lo::Picture::Mechanism : lo::Picture::Chart;
    begin(j, "picture", nameOf("Picture", d.number), d.number, {}, d.place);
    j.key("name").value(lo::PictureName(which)).key("tip").value(lo::PictureDescription(which));
    j.endObject();
}

// A control that takes the focus, as the tab order names it.
void control(JsonWriter& j, lo::Control c) {
    using Kind = lo::Control::Kind;
    // This place is already in pixels, which is why the lambda below repeats the opening members
    // instead of calling begin(), which would convert it a second time.
    const lo::Place p = lo::WindowPlaceInPixels(c);
    auto common = [&](std::string_view kind, const std::string& id, std::string_view caption) {
        j.beginObject().key("kind").value(kind).key("id").value(id).key("number").value(c.number);
        j.key("caption").value(caption);
        placeInPixels(j, p);
    };
    switch (c.kind) {
        case Kind::Option: {
            const auto option = static_cast<OptionButton>(c.number);
            // The matching row opens the object that the end of the function closes. An option in
            // the tab order therefore needs exactly one row in kOptions: with none, the closing
            // brace would have no partner, and with two, an object would stay open.
            for (const lo::OptionDef& o : lo::kOptions) {
                if (o.id != option) continue;
                common("option", nameOf("Option", c.number), o.caption);
                const std::string frame = nameOf("Frame", static_cast<int>(o.frame));
                // The frame's id serves twice, as the option's frame and as its group, so the
                // options of one frame form one group.
                j.key("frame").value(frame).key("group").value(frame);
                j.key("name").value(o.caption).key("tip").value(lo::OptionTip(option));
            }
            break;
        }
        case Kind::Box: {
            const auto box = static_cast<TextBox>(c.number);
            // Null for a read-out. An input starts with its parameter's default text.
            const Parameter* parameter = FindParameter(box);
            // until its first update a read-out shows its own name
            const std::string initial =
                parameter ? DefaultText(*parameter) : nameOf("Text", c.number);
            common("text", nameOf("Text", c.number), initial);
            j.key("name").value(boxLabel(box)).key("tip").value(boxTip(box));
            break;
        }
        case Kind::Check: {
            const auto check = static_cast<CheckBox>(c.number);
            // Check21 has a caption of its own. The other check boxes stand for traces: they have
            // an empty caption, and the trace's label serves as the accessible name.
            if (check == CheckBox::Check21) {
                common("check", nameOf("Check", c.number), lo::kCheck21Caption);
                j.key("name").value(lo::kCheck21Caption).key("tip").value(lo::Check21Tip());
            } else {
                common("check", nameOf("Check", c.number), {});
                // The result is used without a test, so each check box other than Check21 must
                // have a trace.
                j.key("name").value(FindTrace(check)->label).key("tip").value(lo::TraceTip(check));
            }
            break;
        }
        case Kind::Button: {
            // As with the options, a button of the tab order needs exactly one row in kButtons.
            for (const lo::ButtonDef& b : lo::kButtons) {
                if (b.number != c.number) continue;
                common("button", nameOf("Command", c.number), b.caption);
                j.key("name").value(b.caption).key("tip").value(lo::ButtonTip(c.number));
            }
            break;
        }
    }
    j.endObject();
}

// Adds one member to the object that the caller has open, so it must run before that object is
// closed. The window, its text, its credit line and its close button each carry their own place,
// converted from the tables here.
void about(JsonWriter& j) {
    j.key("about").beginObject().key("title").value(lo::kAboutTitle);
    placeInPixels(j, lo::inPixels(lo::kAboutPlace));
    j.key("text").beginObject();
    placeInPixels(j, lo::inPixels(lo::kHelpTextPlace));
    j.key("name").value(lo::HelpTextName()).key("description").value(lo::HelpTextDescription()).endObject();
    j.key("credit").beginObject().key("caption").value(lo::kCreditLine);
    placeInPixels(j, lo::inPixels(lo::kCreditPlace));
    j.endObject();
    j.key("close").beginObject().key("caption").value(lo::kCloseCaption).key("tip").value(lo::CloseTip());
    placeInPixels(j, lo::inPixels(lo::kClosePlace));
    j.endObject();
    j.endObject();
}

// A context menu's entries in the order of its rows (layout/Commands.h): a separator as null, a
// submenu with its own entries.
void menu(JsonWriter& j, lo::Menu which) {
    // Goes through the whole command table and keeps the rows of one menu, so the order of the
    // table is the order on the screen.
    j.beginArray();
    for (const lo::CommandDef& d : lo::kCommands) {
        if (d.menu != which) continue;
        // Handled before an object is opened, because null takes no closing brace.
        if (d.command == lo::Command::Separator) {
            j.null();
            continue;
        }
        j.beginObject().key("text").value(d.caption);
        // Empty fields are left out, so the script finds no member at all rather than an empty
        // text.
        if (!d.keys.empty()) j.key("keys").value(d.keys);
        if (!d.name.empty()) j.key("command").value(d.name);
        if (d.tick != lo::Tick::None) j.key("tick").value(d.tick == lo::Tick::Radio ? "radio" : "toggle");
        if (!d.tip.empty()) j.key("tip").value(d.tip);
        // The submenu is written by the same function as an array inside this entry. The Pace menu
        // must not hold a PaceMenu row itself, or the calls would never end.
        if (d.command == lo::Command::PaceMenu) {
            j.key("submenu");
            menu(j, lo::Menu::Pace);
        }
        j.endObject();
    }
    j.endArray();
}

void menus(JsonWriter& j) {
    // The script finds the menus by these three keys, not by their order.
    j.key("menus").beginObject();
    j.key("picture1");
    menu(j, lo::Menu::Mechanism);
    j.key("picture2");
    menu(j, lo::Menu::Oscillogram);
    j.key("window");
    menu(j, lo::Menu::Window);
    j.endObject();
}

}  // namespace

// Builds the whole text in one pass; "language" records which language was current at the call.
// Another language needs a new call after the switch, and the result can then go to relabel().
std::string LayoutJson() {
    JsonWriter j;
    j.beginObject().key("width").value(lo::kMainWidth).key("height").value(lo::kMainHeight);
    j.key("title").value(lo::kMainTitle);
    j.key("language").value(LanguageOf(CurrentLanguage()).code);
    j.key("controls").beginArray();
    // Frames go out ahead of the options that refer to them by id.
    for (const lo::FrameDef& f : lo::kFrames) {
        begin(j, "frame", nameOf("Frame", static_cast<int>(f.id)), static_cast<int>(f.id), f.caption, f.place);
        j.endObject();
    }
    begin(j, "sketch", "Image1", 1, {}, lo::kSketchPlace);
    j.key("name").value(lo::PictureName(lo::Picture::Sketch));
    j.key("tip").value(lo::PictureDescription(lo::Picture::Sketch));
    // The SVG travels as an ordinary JSON string, its quotation marks escaped by the writer.
    j.key("svg").value(LegendSketchSvg()).endObject();
    for (const lo::PictureDef& d : lo::kPictures) picture(j, d);
    for (const lo::AxisLabel& a : lo::kAxisLabels) label(j, a.caption, {a.left, a.top, a.width, lo::kLabelHeight}, {});
    boxLabels(j);
    // The array's order carries the tab order; no separate index is written.
    for (const lo::Control c : lo::TabOrder()) control(j, c);
    j.endArray();
    about(j);
    menus(j);
    j.key("texts").beginObject();
    // The keys have to differ from one another: of two equal names in an object, JSON.parse keeps
    // only the last.
    for (const PageText& t : kPageTexts) j.key(t.key).value(t.text.text());
    j.endObject();
    j.endObject();
    return j.str();
}

}  // namespace vendrimar::web
