#pragma once
// The browser page without a browser: what the front end shows is kept by control, the user's
// input is a queue the test fills (before a serve, or at a turn of the browser through onTurn),
// and the clock is the test's: each reading advances it by `workMs`, each sleep by its length.

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "web/Page.h"

namespace vendrimar::webtest {

using web::PageEvent;
using web::PictureId;

class FakePage final : public web::Page {
public:
    struct Option {
        bool checked = false, enabled = true;
    };

    std::map<int, std::string> texts;
    std::map<int, bool> visible;
    std::map<int, Option> options;
    std::map<int, bool> checks;
    int focused = 0;
    std::map<int, std::string> marks;  // an option's mark, empty for none
    bool mainClosed = false;
    std::string legend;  // the oscillogram's legend as the page shows it
    int shownAfterClose = 0;  // texts and pictures put on the page after closeMainWindow
    int pictureRows[3] = {0, 0, 0};

    std::deque<PageEvent> queue;
    std::function<void()> onTurn;   // at every yield and sleep, before the page's input is taken
    int turns = 0, sleeps = 0;
    double clock = 0, workMs = 0.01;

    std::vector<std::string> messages;
    bool messageIsOpen = false;
    int messageOpenForPolls = 2;  // the user clicks "OK" after the run has looked this many times
    int polls = 0;
    int eventsTakenWhileMessageOpen = 0;

    std::vector<std::string> aboutOpened;
    struct Download {
        std::string name, type, bytes;
    };
    std::vector<Download> downloads;
    std::vector<std::string> copied;
    int filesChosen = 0;

    void click(const std::string& target) { queue.push_back({PageEvent::Kind::Click, target, {}}); }
    void type(const std::string& box, const std::string& text) {
        texts[std::stoi(box.substr(4))] = text;  // the page shows the typing at once
        queue.push_back({PageEvent::Kind::Input, box, text});
    }
    void command(const std::string& name) { queue.push_back({PageEvent::Kind::Command, name, {}}); }
    std::vector<std::string> comparisons;  // every JSON text of the comparison panel, oldest first
    void openFile(const std::string& name, const std::string& bytes) {
        queue.push_back({PageEvent::Kind::OpenFile, name, bytes});
    }

    std::string text(TextBox box) { return texts[static_cast<int>(box)]; }
    Option option(OptionButton o) { return options[static_cast<int>(o)]; }

    void setText(TextBox box, std::string_view t) override {
        shownAfterClose += mainClosed;
        texts[static_cast<int>(box)] = std::string(t);
    }
    void setVisible(TextBox box, bool v) override { visible[static_cast<int>(box)] = v; }
    void setOption(OptionButton o, bool checked, bool enabled) override {
        options[static_cast<int>(o)] = {checked, enabled};
    }
    void setCheck(CheckBox box, bool checked) override { checks[static_cast<int>(box)] = checked; }
    void focus(TextBox box) override { focused = static_cast<int>(box); }
    void markOption(OptionButton o, std::string_view note) override { marks[static_cast<int>(o)] = std::string(note); }
    void showPicture(PictureId p, const std::uint8_t*, int, int, int, int height) override {
        shownAfterClose += mainClosed;
        pictureRows[static_cast<int>(p)] += height;
    }
    void closeMainWindow() override { mainClosed = true; }
    void showLegend(std::string_view svg) override { legend = std::string(svg); }
    void openMessage(std::string_view text, std::string_view) override {
        messages.emplace_back(text);
        messageIsOpen = true;
        polls = 0;
    }
    bool messageOpen() override {
        if (messageIsOpen && ++polls > messageOpenForPolls) messageIsOpen = false;
        return messageIsOpen;
    }
    void openAbout(std::string_view text) override { aboutOpened.emplace_back(text); }
    std::optional<PageEvent> nextEvent() override {
        if (queue.empty()) return std::nullopt;
        if (messageIsOpen) ++eventsTakenWhileMessageOpen;
        PageEvent e = queue.front();
        queue.pop_front();
        return e;
    }
    void yield() override {
        ++turns;
        if (onTurn) onTurn();
    }
    void sleep(double ms) override {
        ++sleeps;
        clock += ms;
        if (onTurn && !messageIsOpen) onTurn();
    }
    double now() override { return clock += workMs; }
    void download(std::string_view name, std::string_view type, std::string_view bytes) override {
        downloads.push_back({std::string(name), std::string(type), std::string(bytes)});
    }
    void copyText(std::string_view t) override { copied.emplace_back(t); }
    void savePicture(PictureId, std::string_view name, const PictureFrame& frame) override {
        downloads.push_back({std::string(name), "image/png", {}});
        savedFrames.push_back(frame);
    }
    std::vector<PictureFrame> savedFrames;
    void copyPicture(PictureId) override { copied.emplace_back("picture"); }
    void showComparison(std::string_view json) override { comparisons.emplace_back(json); }
    void chooseFile() override { ++filesChosen; }
    std::string timestamp() override { return "2027-01-03 10-00-00"; }
    void relabel(std::string_view layoutJson) override { relabelled.emplace_back(layoutJson); }
    std::vector<std::string> relabelled;  // the layouts handed over, in order
};

}  // namespace vendrimar::webtest
