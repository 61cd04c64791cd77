#include "web/WebForm.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <sstream>
#include <variant>

#include "control/ClearGraphics.h"
#include "control/OptionClicks.h"
#include "lesson/DataTable.h"
#include "core/NumberFormat.h"
#include "core/Readouts.h"
#include "layout/HelpText.h"
#include "layout/MainWindow.h"
#include "lesson/SetUpFile.h"
#include "graphics/ChartImage.h"
#include "web/Layout.h"
#include "web/SketchSvg.h"

namespace vendrimar::web {
namespace {

using enum OptionButton;

// The option groups, each in its frame: a click selects one and clears the others.
constexpr OptionButton kModeGroup[] = {Option1, Option2};
constexpr OptionButton kMomentGroup[] = {Option4, Option5};
constexpr std::array<OptionButton, kMethodCount> kMethodGroup = [] {
    std::array<OptionButton, kMethodCount> group{};
    for (std::size_t i = 0; i < kMethodCount; ++i) group[i] = kMethods[i].option;
    return group;
}();

// The number of a control's name ("Command10" → 10 for "Command"); 0 when it is not that kind.
int numberOf(std::string_view name, std::string_view kind) {
    if (name.size() <= kind.size() || name.substr(0, kind.size()) != kind) return 0;
    int n = 0;
    const auto digits = name.substr(kind.size());
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    if (ec != std::errc{} || end != digits.data() + digits.size()) return 0;
    return n;
}

bool isOption(int n) {
    if (n == 1 || n == 2 || n == 4 || n == 5) return true;
    return n > 0 && n < static_cast<int>(kOptionSlots) && MethodOfOption(static_cast<OptionButton>(n)) != nullptr;
}

// The picture boxes' backgrounds: the window's base and highlighted-text colours of the desktop's
// default palette, white both.
constexpr std::uint32_t kPictureBackground = 0xffffffffu;

}  // namespace

WebForm::WebForm(Page& page)
    : page_(page),
      ops_(page),
      picture1_(kPictureBackground),
      picture2_(kPictureBackground),
      sim_(ops_, picture1_, picture2_),
      recording_(ops_),
      compare_(
          page, [this] { return lesson::ReadSetUp(ops_); }, [this] { giveTurn(0); },
          [this](const std::string& what, const std::string& suffix) { return what + ' ' + page_.timestamp() + suffix; }) {
    // the picture boxes have no frame: the raster is the box's place in pixels
    for (const layout::PictureDef& d : layout::kPictures) {
        const layout::Place p = layout::inPixels(d.place);
        picture(d.number == 1 ? PictureId::Picture1 : PictureId::Picture2).resize(p.width, p.height);
    }
    sim_.updates = &recording_;
    ops_.setPump([this] { pump(); });
    // the window's controls as they are made, from the window's tables
    for (const Parameter& p : kParameters) ops_.setText(p.box, DefaultText(p));
    for (const layout::OptionDef& o : layout::kOptions) {
        ops_.setOption(o.id, o.selected);
        ops_.setOptionEnabled(o.id, o.enabled);
    }
    for (const Readout& r : kReadouts)
        if (r.hasTrace()) ops_.setCheck(r.trace.check, r.trace.tickedAtLoad);
    ops_.setCheck(CheckBox::Check21, false);
    form::FormLoad(*this, sim_);
    present();
}

// --- the event pump ---

void WebForm::serve() {
    serveEvents();
    present();
}

void WebForm::serveEvents() {
    while (auto e = page_.nextEvent()) dispatch(*e);
}

void WebForm::present() {
    ops_.show();
    if (!loaded_) return;
    for (PictureId id : {PictureId::Picture1, PictureId::Picture2}) {
        Raster& raster = picture(id);
        if (!raster.hasChanged()) continue;
        const PixelRect r = raster.takeChanged();
        rgba_.resize(static_cast<std::size_t>(r.width()) * static_cast<std::size_t>(r.height()) * 4);
        raster.copyRgba(r, rgba_.data());
        page_.showPicture(id, rgba_.data(), r.left, r.top, r.width(), r.height());
    }
    showLegend();
}

// Where the traces plotted since the last Start or "Очистить графики" end: none before the first update.
std::vector<TraceEnd> WebForm::traceEnds() {
    if (recording_.size() == 0) return {};
    return TraceEnds(sim_.s, [this](CheckBox c) { return ops_.checkValue(c) == 1; }, ops_.optionValue(Option1),
                     picture2_.width(), picture2_.height());
}

// The legend over the oscillogram follows the ticks and the scales' texts as the page shows them,
// and the traces' ends.
void WebForm::showLegend() {
    std::string svg;
    if (legendShown_) {
        const auto rows = TraceLegendRows([this](CheckBox c) { return ops_.checkValue(c) == 1; },
                                          [this](TextBox b) { return std::string(ops_.shownText(b)); });
        svg = TraceLegendSvg(rows, traceEnds(), picture2_.width(), picture2_.height());
    }
    if (svg == legendSvg_) return;
    legendSvg_ = std::move(svg);
    page_.showLegend(legendSvg_);
}

// The browser's turn: the page shows the latest update, takes the user's input, and the input is
// served here, nested runs included.
void WebForm::giveTurn(double sleepMs) {
    present();
    if (sleepMs > 0) page_.sleep(sleepMs);
    else page_.yield();
    lastTurn_ = page_.now();
    serveEvents();
}

void WebForm::pump() {
    if (page_.now() - lastTurn_ >= kSliceMs) giveTurn(0);
    holdBack();
}

// A paced run waits for the clock, serving the page meanwhile, unless it is to end at once.
void WebForm::holdBack() {
    for (;;) {
        const double waitNs = paceClock_.waitNs(pace_, sim_.s.T, page_.now() * 1e6);
        if (waitNs <= 0) return;
        if (!loaded_ || sim_.s.StopReq == 1) return;
        giveTurn(std::max(1.0, std::min(waitNs / 1e6, 16.0)));
    }
}

// --- the events ---

void WebForm::dispatch(const PageEvent& e) {
    switch (e.kind) {
        case PageEvent::Kind::AboutClosed:
            ops_.setAboutWindowLoaded(false);
            return;
        case PageEvent::Kind::Click:
            if (loaded_) click(e.target);
            return;
        case PageEvent::Kind::Input:
            if (const int n = numberOf(e.target, "Text"); loaded_ && isTextBox(n))
                ops_.typed(static_cast<TextBox>(n), e.data);
            return;
        case PageEvent::Kind::Command:
            if (loaded_) command(e.target);
            return;
        case PageEvent::Kind::OpenFile:
            if (loaded_) openSetUpFile(e.target, e.data);
            return;
        case PageEvent::Kind::FileUnreadable:
            // the browser's reason is in its own language: the message says what the desktop's says
            if (loaded_) form::TellUnreadable(*this, e.target);
            return;
    }
}

void WebForm::click(const std::string& target) {
    if (const int n = numberOf(target, "Option"); isOption(n)) return clickOption(static_cast<OptionButton>(n));
    if (const int n = numberOf(target, "Check"); n >= 1 && n <= 21) return toggleCheck(static_cast<CheckBox>(n));
    const int command = numberOf(target, "Command");
    if (const form::RunButtonDef* run = form::RunButtonOf(command)) return presses_.press(*this, sim_, *run);
    switch (command) {
        case 4: return Command4_Click();
        case 5: return Command5_Click();
        case 6: return Command6_Click();
        default: return;
    }
}

// Selects an option as a click does and runs its Click handler; a disabled option ignores it.
void WebForm::clickOption(OptionButton option) {
    if (!ops_.optionEnabled(option)) {
        ops_.setOption(option, ops_.optionValue(option));  // the page may show it selected: put it back
        return;
    }
    auto select = [&](const auto& group) {
        if (std::find(std::begin(group), std::end(group), option) == std::end(group)) return;
        for (OptionButton o : group) ops_.setOption(o, o == option);
    };
    select(kModeGroup);
    select(kMomentGroup);
    select(kMethodGroup);
    OptionClicked(*this, option);
    if (option == Option8) ops_.showHiddenCulprit();  // a box of this method that made Start fail, marked on the option
}

void WebForm::toggleCheck(CheckBox box) { ops_.setCheck(box, ops_.checkValue(box) != 1); }

// "Выход": the main window is unloaded; a run still on the stack ends at its next pump
void WebForm::Command4_Click() {
    loaded_ = false;
    ops_.setMainWindowLoaded(false);
    page_.closeMainWindow();
}

// "Очистить графики": the recording, like the pictures, goes on from the next update
void WebForm::Command5_Click() {
    vendrimar::ClearGraphics(sim_);
    recording_.clear();
}

// "About": one window while it stays loaded; a new one, with its text composed afresh, after it closed
void WebForm::Command6_Click() {
    if (ops_.aboutWindowLoaded()) return page_.openAbout({});  // brought to the front as it is
    ops_.setAboutWindowLoaded(true);
    page_.openAbout(layout::ComposeHelpText(ops_.allMethods()));
}

// --- the teacher's tools ---

void WebForm::tell(std::string_view text) { ops_.msgBox(text, kTitle); }

std::string WebForm::fileName(form::Export what) { return form::ExportFileName(what, page_.timestamp()); }

void WebForm::switchAllMethods(bool on) {
    ops_.setAllMethods(on);
    AllMethodsSwitched(*this, on);
}

void WebForm::command(const std::string& name) {
    if (compare_.command(name)) return;
    if (name == "pace-max") pace_ = lesson::Pace::AsFastAsPossible;
    else if (name == "pace-real") pace_ = lesson::Pace::RealTime;
    else if (name == "pace-slow") pace_ = lesson::Pace::SlowMotion;
    else if (name == "legend-on" || name == "legend-off") {
        legendShown_ = name == "legend-on";
        present();
    } else if (name == "copy-picture1") page_.copyPicture(PictureId::Picture1);
    else if (name == "copy-picture2") page_.copyPicture(PictureId::Picture2);
    else if (name == "save-picture1") {
        present();  // the pixels at the moment of the command
        page_.savePicture(PictureId::Picture1, fileName(form::Export::MechanismPicture), {});
    } else if (name == "save-picture2") {
        present();
        page_.savePicture(PictureId::Picture2, fileName(form::Export::OscillogramPicture),
                          {ChartFrameSvg(picture2_.width(), picture2_.height(), ops_.shownText(TimeScaleBox())),
                           kChartMargin.left, kChartMargin.top});
    } else if (name == "copy-data") {
        std::ostringstream tsv;
        lesson::WriteTsv(tsv, recording_);
        page_.copyText(tsv.str());
    } else if (name == "save-data") {
        std::ostringstream csv;
        lesson::WriteCsv(csv, recording_);
        page_.download(fileName(form::Export::Data), "text/csv", csv.str());
    } else if (name == "save-setup") {
        if (const std::optional<std::string> bytes = form::SetUpToSave(*this))
            page_.download(fileName(form::Export::SetUp), "text/plain", *bytes);
    } else if (name == "open-setup") {
        page_.chooseFile();
    } else if (name == "defaults") {
        applySetUp(lesson::DefaultSetUp());
    } else if (name == "lang-ru" || name == "lang-en") {
        setLanguage(name == "lang-en" ? Language::English : Language::Russian);
    } else if (name == "all-methods-on" || name == "all-methods-off") {
        switchAllMethods(name == "all-methods-on");
    }
}

// Every text again in the language chosen, the numbers in the boxes in its form; a run goes on.
void WebForm::setLanguage(Language language) {
    const Language before = CurrentLanguage();
    if (language == before) return;
    SetCurrentLanguage(language);
    for (std::size_t box = 1; box < kTextBoxSlots; ++box) {
        const auto id = static_cast<TextBox>(box);
        ops_.setText(id, numberTextIn(ops_.text(id), before, language));
    }
    page_.relabel(LayoutJson());
    present();
}

void WebForm::openSetUpFile(const std::string& name, const std::string& bytes) {
    if (const std::optional<lesson::LessonSetUp> setUp = form::SetUpOfBytes(*this, name, bytes)) applySetUp(*setUp);
}

void WebForm::applySetUp(const lesson::LessonSetUp& s) {
    form::ApplySetUp(*this, s);
    present();
}

}  // namespace vendrimar::web
