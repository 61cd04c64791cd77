#pragma once
// What the web front end needs of the browser page, and nothing more: the controls' states shown,
// the pictures' pixels, the message box, the About window, the user's input as a queue of events,
// and the two ways of giving the browser its turn. The page itself (web/DomPage.cpp and the
// script of web/page.js) implements it; the tests drive the front end through a fake of it.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/WindowOps.h"

namespace vendrimar::web {

// What the user did, as the page reports it. `target` is the control's name ("Command1",
// "Option8", "Check11", "Text41") or a command's name; `data` carries a typed text or a file.
struct PageEvent {
    enum class Kind {
        Click = 0,           // a button, an option or a check box; the option or box is not changed yet
        Input = 1,           // a text box's text as typed; data is the new text
        Command = 2,         // a command of a context menu or a shortcut; target is its name
        OpenFile = 3,        // a file chosen or dropped; target is its name, data its first bytes
        AboutClosed = 4,     // the About window was closed
        FileUnreadable = 5,  // a file chosen or dropped that the browser could not read (a folder)
    };
    Kind kind = Kind::Click;
    std::string target;
    std::string data;
};

enum class PictureId { Picture1 = 1, Picture2 = 2 };

class Page {
public:
    virtual ~Page() = default;

    // The main window's controls as the front end holds them.
    virtual void setText(TextBox box, std::string_view text) = 0;
    virtual void setVisible(TextBox box, bool visible) = 0;
    virtual void setOption(OptionButton option, bool checked, bool enabled) = 0;
    virtual void setCheck(CheckBox box, bool checked) = 0;
    virtual void focus(TextBox box) = 0;  // and selects its text
    // An option marked in red with `note` before its tooltip; an empty note takes the mark away.
    virtual void markOption(OptionButton option, std::string_view note) = 0;
    // A rectangle of a picture's pixels, at `left`, `top` of it: rows of `width` pixels of 4 bytes
    // (R, G, B, 255) each, `height` rows.
    virtual void showPicture(PictureId picture, const std::uint8_t* rgba, int left, int top, int width, int height) = 0;
    // The oscillogram's legend, an SVG picture over it; an empty one takes it away.
    virtual void showLegend(std::string_view svg) = 0;
    // The main window is gone ("Выход"): the page says so.
    virtual void closeMainWindow() = 0;

    // A modal box with one OK button; messageOpen() stays true until the user dismisses it.
    virtual void openMessage(std::string_view text, std::string_view title) = 0;
    virtual bool messageOpen() = 0;

    // The About window, shown with its text; it reports its closing as an event.
    virtual void openAbout(std::string_view helpText) = 0;

    // The user's input since the last call, oldest first.
    virtual std::optional<PageEvent> nextEvent() = 0;

    // Gives the browser its turn (input, painting) and comes back as soon as it is done.
    virtual void yield() = 0;
    // Gives the browser its turn for about `ms` milliseconds.
    virtual void sleep(double ms) = 0;
    virtual double now() = 0;  // milliseconds on a monotonic clock

    // The comparison panel (web/compare.js) as a JSON text of web/WebCompare.h.
    virtual void showComparison(std::string_view json) = 0;

    // The teacher's tools: files handed to the browser's download, the clipboard.
    virtual void download(std::string_view fileName, std::string_view mimeType, std::string_view bytes) = 0;
    virtual void copyText(std::string_view text) = 0;
    // The canvas as PNG; with a `frame` (an SVG of the whole image), the canvas at (left, top) of a
    // white image of the frame's size and the frame drawn over it.
    struct PictureFrame {
        std::string svg;
        int left = 0, top = 0;
    };
    virtual void savePicture(PictureId picture, std::string_view fileName, const PictureFrame& frame) = 0;
    virtual void copyPicture(PictureId picture) = 0;
    virtual void chooseFile() = 0;  // the file picker; a chosen file comes back as an OpenFile event
    virtual std::string timestamp() = 0;  // "2027-01-03 10-15-00", local time, for file names

    // The window's captions, names and tips again from a layout in another language (web/Layout.h).
    virtual void relabel(std::string_view layoutJson) = 0;
};

}  // namespace vendrimar::web
