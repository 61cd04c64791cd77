#pragma once
// The comparison on the page: the commands of the page's comparison panel (web/compare.js), the
// four methods and the exact motion run one after another on the page's one thread, giving the
// browser its turn as they go, and what the panel shows handed to the page as one JSON text: the
// state, the plots and the mechanisms as SVG (drawn by graphics/ as on the desktop), the table.
//
// The panel's commands are "compare" (open it), and "compare-NAME:VALUE": run:SECONDS, cancel,
// close, quantity:ROW, log:0|1, pace:ROW, zoom:Z, time:UPDATE, svg:quantity|deviation|mechanisms,
// csv, setup.

#include <functional>
#include <optional>
#include <string>

#include "lesson/ComparisonView.h"
#include "web/Page.h"

namespace vendrimar::web {

class WebCompare {
public:
    // `setUp` reads the main window's set-up; `turn` gives the browser its turn and serves what the
    // user did meanwhile (this panel's commands included); `fileName` names a download.
    WebCompare(Page& page, std::function<lesson::LessonSetUp()> setUp, std::function<void()> turn,
               std::function<std::string(const std::string& what, const std::string& suffix)> fileName);

    // A command of the page: true when it was the comparison's.
    bool command(const std::string& name);

    bool open() const { return open_; }
    bool running() const { return running_; }
    const lesson::Comparison* comparison() const { return comparison_ ? &*comparison_ : nullptr; }
    const lesson::CompareChoices& choices() const { return choices_; }
    void setChoices(const lesson::CompareChoices& choices) { choices_ = choices; }

    // The plots' and the mechanisms' frames, in units of the SVG.
    static constexpr double kPlotWidth = 640, kPlotHeight = 280, kMechanismsWidth = 460, kMechanismsHeight = 340;

private:
    // What a JSON text of the panel carries besides its state: nothing (a run's progress), the
    // mechanisms alone (the replay), or the plots and the table as well.
    enum class Drawings { None, Mechanisms, All };
    void show(Drawings drawings = Drawings::All);  // the panel as JSON to the page
    std::string state(Drawings drawings) const;
    void run(const std::string& seconds);
    std::string svg(const std::string& which) const;

    Page& page_;
    std::function<lesson::LessonSetUp()> setUp_;
    std::function<void()> turn_;
    std::function<std::string(const std::string&, const std::string&)> fileName_;
    lesson::CompareChoices choices_;
    std::optional<lesson::Comparison> comparison_;
    std::size_t sample_ = 0;
    bool open_ = false, running_ = false, cancelled_ = false;
    double done_ = 0;
    std::string status_;
};

}  // namespace vendrimar::web
