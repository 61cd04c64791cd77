#pragma once
// The main window of the web page: the record, its window adapter and pictures, the Click handlers
// of the controls, the teacher's tools and the event pump.
//
// The page queues what the user does; the front end serves the queue when the page hands it over
// between runs, and inside the run loop's pump while a run is under way. So a press served during
// a run is executed inside the pump, as on the desktop, and a press that runs the loop itself (Start,
// Continue, the NC0 step) nests a run there. The pump gives the browser its turn at most every
// kSliceMs of work, and waits for the clock when a pace holds the run back.

#include <cstdint>
#include <string>
#include <vector>

#include "form/FormHandlers.h"
#include "form/FormWindow.h"
#include "control/Sim.h"
#include "graphics/ChartImage.h"
#include "graphics/Raster.h"
#include "lesson/PaceClock.h"
#include "lesson/RunRecording.h"
#include "lesson/SetUp.h"
#include "web/Page.h"
#include "web/WebCompare.h"
#include "web/WebWindowOps.h"

namespace vendrimar::web {

class WebForm final : private form::FormWindow {
public:
    // The longest stretch of work between two turns of the browser, in milliseconds: the page
    // answers a click within about that, and paints once per turn.
    static constexpr double kSliceMs = 12;

    explicit WebForm(Page& page);
    WebForm(const WebForm&) = delete;
    WebForm& operator=(const WebForm&) = delete;

    // Serves every event the page has queued, then shows the result: what the page asks for
    // between runs.
    void serve();

    WebWindowOps& windowOps() override { return ops_; }
    Sim& sim() { return sim_; }
    Raster& picture(PictureId picture) { return picture == PictureId::Picture1 ? picture1_ : picture2_; }
    const lesson::RunRecording& recording() const { return recording_; }
    lesson::Pace pace() const { return pace_; }
    bool loaded() const { return loaded_; }

    // The state of every control put onto the page, and the pictures' changed rows.
    void present();

    void applySetUp(const lesson::LessonSetUp& s);  // as the user's typing and clicking would
    bool legendShown() const { return legendShown_; }
    WebCompare& comparison() { return compare_; }

private:
    void dispatch(const PageEvent& e);
    void click(const std::string& target);
    void command(const std::string& name);
    void openSetUpFile(const std::string& name, const std::string& bytes);
    void setLanguage(Language language);
    void serveEvents();
    void showLegend();
    std::vector<TraceEnd> traceEnds();
    void pump();
    void holdBack();
    void giveTurn(double sleepMs);  // a yield, or a sleep of that many milliseconds

    // the option handlers of control/ and the form's handlers of form/ act through these
    void clickOption(OptionButton option) override;
    bool optionChecked(OptionButton option) override { return ops_.optionValue(option); }
    void setOptionEnabled(OptionButton option, bool enabled) override { ops_.setOptionEnabled(option, enabled); }
    void setBoxVisible(TextBox box, bool visible) override { ops_.setVisible(box, visible); }
    bool allMethods() override { return ops_.allMethods(); }
    void typeText(TextBox box, std::string_view text) override { ops_.setText(box, text); }
    void setTicked(CheckBox box, bool ticked) override { ops_.setCheck(box, ticked); }
    void switchAllMethods(bool on) override;
    void tell(std::string_view text) override;
    void runBeginning() override { paceClock_.restart(); }
    void runEnded() override { present(); }  // the run's last state is on the page as it ends
    void toggleCheck(CheckBox box);
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    std::string fileName(form::Export what);

    Page& page_;
    WebWindowOps ops_;
    Raster picture1_, picture2_;  // the picture boxes' pixels, the canvases show them
    std::vector<std::uint8_t> rgba_;  // the changed pixels on their way to a canvas
    Sim sim_;
    lesson::RunRecording recording_;
    lesson::PaceClock paceClock_;
    lesson::Pace pace_ = lesson::Pace::AsFastAsPossible;
    bool legendShown_ = false;  // "Легенда цветов и масштабов": off as the window opens
    std::string legendSvg_;     // the legend the page shows, empty for none
    double lastTurn_ = 0;
    bool loaded_ = true;
    form::RunPresses presses_;
    WebCompare compare_;  // the comparison panel
};

}  // namespace vendrimar::web
