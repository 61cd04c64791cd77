// The page in the browser: the Page operations as calls of the page's script (web/page.js), and the
// program's entry point. Only the browser build compiles this file.

#include <emscripten.h>

#include <cstdlib>
#include <cstring>
#include <memory>

#include "web/Layout.h"
#include "web/Page.h"
#include "web/WebForm.h"

namespace {

using vendrimar::CheckBox;
using vendrimar::OptionButton;
using vendrimar::TextBox;
using vendrimar::web::PageEvent;
using vendrimar::web::PictureId;

// clang-format off
EM_JS(void, js_build, (const char* layout, int limit), { VendrimarPage.build(UTF8ToString(layout), limit); });
// The string_views passed in have no terminating zero, so the length travels with the pointer.
// UTF8ToString reads at most that many bytes and also stops at a zero byte.
EM_JS(void, js_setText, (int box, const char* text, int length), {
    VendrimarPage.setText(box, UTF8ToString(text, length));
});
EM_JS(void, js_setVisible, (int box, int visible), { VendrimarPage.setVisible(box, visible !== 0); });
EM_JS(void, js_setOption, (int option, int checked, int enabled), {
    VendrimarPage.setOption(option, checked !== 0, enabled !== 0);
});
EM_JS(void, js_setCheck, (int box, int checked), { VendrimarPage.setCheck(box, checked !== 0); });
EM_JS(void, js_focus, (int box), { VendrimarPage.focusBox(box); });
EM_JS(void, js_markOption, (int option, const char* note, int length), {
    VendrimarPage.markOption(option, UTF8ToString(note, length));
});
// The pixels are a view into the program's memory, not a copy, of width * height * 4 bytes: 80 for
// a rectangle of 10 by 2. The page has to use them before the call returns, since the buffer may
// change afterwards.
EM_JS(void, js_showPicture, (int picture, const std::uint8_t* rgba, int left, int top, int width, int height), {
    VendrimarPage.showPicture(picture, HEAPU8.subarray(rgba, rgba + width * height * 4), left, top, width, height);
});
EM_JS(void, js_closeMain, (), { VendrimarPage.closeMainWindow(); });
EM_JS(void, js_showLegend, (const char* svg, int length), { VendrimarPage.showLegend(UTF8ToString(svg, length)); });
EM_JS(void, js_openMessage, (const char* text, int textLength, const char* title, int titleLength), {
    VendrimarPage.openMessage(UTF8ToString(text, textLength), UTF8ToString(title, titleLength));
});
EM_JS(int, js_messageOpen, (), { return VendrimarPage.messageOpen() ? 1 : 0; });
EM_JS(void, js_openAbout, (const char* text, int length), { VendrimarPage.openAbout(UTF8ToString(text, length)); });
// the next event as one block: kind, the target's length, the data's length, then their bytes
EM_JS(std::uint8_t*, js_nextEvent, (), { return VendrimarPage.nextEvent(); });
// Asyncify suspends the whole C++ call stack, lets the browser run and resumes here when the
// script calls wakeUp. Until then the program counts as under way, so the page must not call into
// it again.
EM_JS(void, js_yield, (), { Asyncify.handleSleep(function(wakeUp) { VendrimarPage.yieldThen(wakeUp); }); });
EM_JS(double, js_now, (), { return performance.now(); });
// slice copies the bytes, so the download stays valid after the caller's buffer is gone. The type
// comes without a length and therefore has to end in a zero.
EM_JS(void, js_download, (const char* name, int nameLength, const char* type, const char* bytes, int length), {
    VendrimarPage.download(UTF8ToString(name, nameLength), UTF8ToString(type), HEAPU8.slice(bytes, bytes + length));
});
EM_JS(void, js_copyText, (const char* text, int length), { VendrimarPage.copyText(UTF8ToString(text, length)); });
EM_JS(void, js_savePicture, (int picture, const char* name, int length, const char* frame, int frameLength, int left, int top), {
    VendrimarPage.savePicture(picture, UTF8ToString(name, length), { svg: UTF8ToString(frame, frameLength), left: left, top: top });
});
EM_JS(void, js_copyPicture, (int picture), { VendrimarPage.copyPicture(picture); });
EM_JS(void, js_showComparison, (const char* json, int length), { VendrimarCompare.show(UTF8ToString(json, length)); });
EM_JS(void, js_chooseFile, (), { VendrimarPage.chooseFile(); });
// Writes at most `size` bytes, the terminating zero included; a longer text is cut.
EM_JS(void, js_timestamp, (char* out, int size), { stringToUTF8(VendrimarPage.timestamp(), out, size); });
EM_JS(void, js_relabel, (const char* layout, int length), { VendrimarPage.relabel(UTF8ToString(layout, length)); });
// Only 'en' gives 1; for another answer main takes Russian.
EM_JS(int, js_language, (), { return VendrimarPage.language() === 'en' ? 1 : 0; });
// clang-format on

int len(std::string_view s) { return static_cast<int>(s.size()); }

// Keeps no state of its own: what the controls show lives in the page's script. Boxes, options and
// pictures cross over as their enumerators' numbers, so renumbering an enumeration means changing
// the script too.
class DomPage final : public vendrimar::web::Page {
public:
    void setText(TextBox box, std::string_view text) override { js_setText(static_cast<int>(box), text.data(), len(text)); }
    void setVisible(TextBox box, bool visible) override { js_setVisible(static_cast<int>(box), visible); }
    void setOption(OptionButton option, bool checked, bool enabled) override {
        js_setOption(static_cast<int>(option), checked, enabled);
    }
    void setCheck(CheckBox box, bool checked) override { js_setCheck(static_cast<int>(box), checked); }
    void focus(TextBox box) override { js_focus(static_cast<int>(box)); }
    void markOption(OptionButton option, std::string_view note) override {
        js_markOption(static_cast<int>(option), note.data(), len(note));
    }
    void showPicture(PictureId picture, const std::uint8_t* rgba, int left, int top, int width, int height) override {
        js_showPicture(static_cast<int>(picture), rgba, left, top, width, height);
    }
    void showLegend(std::string_view svg) override { js_showLegend(svg.data(), len(svg)); }
    void closeMainWindow() override { js_closeMain(); }
    void openMessage(std::string_view text, std::string_view title) override {
        js_openMessage(text.data(), len(text), title.data(), len(title));
    }
    bool messageOpen() override { return js_messageOpen() != 0; }
    void openAbout(std::string_view helpText) override { js_openAbout(helpText.data(), len(helpText)); }

    // Takes one event from the script's queue, or nothing when it is empty. The block belongs to
    // this method once returned. It starts with three 32-bit integers, 12 bytes, and the two texts
    // follow without terminators. A click on "Command1" with no data has the head 0, 8, 0, then
    // the eight bytes of the name: 20 bytes in all.
    std::optional<PageEvent> nextEvent() override {
        std::uint8_t* block = js_nextEvent();
        if (!block) return std::nullopt;
        std::int32_t head[3];
        // Copying the head asks nothing of the block's alignment.
        std::memcpy(head, block, sizeof head);
        PageEvent e;
        e.kind = static_cast<PageEvent::Kind>(head[0]);
        const char* bytes = reinterpret_cast<const char*>(block + sizeof head);
        // Lengths, not zero bytes, end both strings, so a file's contents come through whole even
        // with zeros in them.
        e.target.assign(bytes, static_cast<std::size_t>(head[1]));
        e.data.assign(bytes + head[1], static_cast<std::size_t>(head[2]));
        // Only now, when both strings hold their own copies.
        std::free(block);
        return e;
    }

    void yield() override { js_yield(); }
    // The fraction is dropped: 16.7 waits 16 ms. The time must not be negative, as it is converted
    // to an unsigned number.
    void sleep(double ms) override { emscripten_sleep(static_cast<unsigned>(ms)); }
    double now() override { return js_now(); }

    void download(std::string_view name, std::string_view type, std::string_view bytes) override {
        // js_download reads the type up to a zero, which a string_view does not promise; this copy
        // supplies it and lives until the call returns.
        const std::string t(type);
        js_download(name.data(), len(name), t.c_str(), bytes.data(), len(bytes));
    }
    void copyText(std::string_view text) override { js_copyText(text.data(), len(text)); }
    void savePicture(PictureId picture, std::string_view name, const PictureFrame& frame) override {
        js_savePicture(static_cast<int>(picture), name.data(), len(name), frame.svg.data(), len(frame.svg), frame.left,
                       frame.top);
    }
    void copyPicture(PictureId picture) override { js_copyPicture(static_cast<int>(picture)); }
    void showComparison(std::string_view json) override { js_showComparison(json.data(), len(json)); }
    void chooseFile() override { js_chooseFile(); }
    void relabel(std::string_view layoutJson) override { js_relabel(layoutJson.data(), len(layoutJson)); }
    std::string timestamp() override {
        // The form given in web/Page.h takes 19 characters and a zero, so 64 bytes leave room. The
        // return copies the text out of the buffer.
        char buf[64];
        js_timestamp(buf, sizeof buf);
        return buf;
    }
};

// Declared before the form that works on it: destruction runs in reverse order, so the page
// outlives the form.
DomPage page;
// Null until main has built the page.
std::unique_ptr<vendrimar::web::WebForm> form;

}  // namespace

// Called by the page when it has queued events and no call of the program is under way.
extern "C" EMSCRIPTEN_KEEPALIVE void vendrimar_serve() {
    // A call that comes before main has made the form does nothing and takes no event from the
    // queue.
    if (form) form->serve();
}

// Sets up and returns instead of looping. Further work starts from vendrimar_serve, and the
// globals stay alive because Emscripten by default keeps the runtime after main returns.
int main() {
    // the language the page chose: the one chosen on this browser before, else the browser's own
    vendrimar::SetCurrentLanguage(js_language() == 1 ? vendrimar::Language::English : vendrimar::Language::Russian);
    // The layout is written in the current language, so the language has to be set before this.
    // The controls are built before the form exists, so that it has something to address. The
    // temporary string lives until js_build returns.
    js_build(vendrimar::web::LayoutJson().c_str(), static_cast<int>(vendrimar::web::kOpenFileLimit));
    form = std::make_unique<vendrimar::web::WebForm>(page);
    return 0;
}
