// Fuzzes Start and the runs it begins, through the fake window and the window's own picture boxes
// (their raster and its addressing limits, not surfaces that accept anything). One input is one
// program life: several presses at idle, one after the other, and presses, typing, option clicks and
// check-box ticks inside the event pump of the runs they begin.
//
// Whatever the input, the program must not crash, hang or trip a sanitizer; every message box must
// be one of the program's four with its title; no press may show more than one; the run depth must
// come back to zero; nothing may be written to the main window once it has been unloaded.
//
// Each Start at idle fills the boxes afresh. In three of eight they are sound: every text a valid
// number (now and then padded with zeros past the short-text buffer), the parameters those of a
// mechanism that the models integrate stably over the run's few hundredths of a second (masses,
// lengths with the rod longer than the crank, joint stiffness for the step, scales that keep the
// figure on the raster), and during its run only presses and typing that keep the record sound. A
// sound press must give no message, whatever came before it in the same life: a message there is a
// run that failed for no fault of the user's. The other Starts spoil a few boxes, or all of them.
//
// Work per input is bounded: NC0 is at most kMaxNC0 and the pump turns at most kMaxPumps times in
// the whole life, except for one input in kLongRunShare, which may take NC0 up to kLongNC0 over
// kLongPumps turns and nest kLongDepth levels; and once the chart has been cleared by kMaxSweeps
// sweeps, the life is over as well. Past the bound every turn presses Stop, which ends each nested run at its next update and then the
// outer ones NC0 passes later.

#include <fuzzer/FuzzedDataProvider.h>

#include <QApplication>
#include <QPalette>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "control/ClearGraphics.h"
#include "control/RunSolver.h"
#include "control/Start.h"
#include "core/Constants.h"
#include "core/NumberFormat.h"
#include "core/Parameters.h"
#include "fakes/FakeWindow.h"
#include "models/Methods.h"
#include "ui/PictureBox.h"
#include "ui/Twips.h"

namespace vendrimar {
namespace {

using enum TextBox;

// The two methods the fuzzer runs: the default one, which the test mode keeps, and the Lagrange model.
constexpr OptionButton kDefaultMethodOption = MethodRow(kDefaultMethod).option;
constexpr OptionButton kLagrangeOption = MethodRow(Method::Lagrange).option;

constexpr int kMaxNC0 = 20;
constexpr int kMaxPumps = 40;  // enough to nest runs past the depth bound
constexpr int kLongRunShare = 128;  // one input in this many may run long
constexpr int kLongNC0 = 1000;
constexpr int kLongPumps = 16;
constexpr int kLongDepth = 2;  // a long run nests no deeper: each level unwinds NC0 steps
constexpr int kMaxSweeps = 8;  // a tiny time scale clears the chart at every step: a sweep costs most
constexpr int kMaxPressesAtIdle = 4;
constexpr std::size_t kShortTextBuffer = 128;  // parseReal converts shorter texts on the stack

// Fragments that make well-formed numbers likely, so that runs start and the run loop is reached.
constexpr std::array<const char*, 16> kFragments = {"0", "1", "2", "10", "0,5", "-1", "1E-5", "1E30",
                                                    "1E300", "0,00001", "1000000", "32767", "-0",
                                                    "90", "270", "1E-320"};

[[noreturn]] void Fail(const char* what, const std::string& detail = {}) {
    std::fprintf(stderr, "start_fuzzer: %s%s%s\n", what, detail.empty() ? "" : ": ", detail.c_str());
    std::abort();
}

// The fake window, refusing any write once the main window is gone.
class ClosingWindow : public testing::FakeWindow {
public:
    void setText(TextBox box, std::string_view t) override {
        if (!mainLoaded) Fail("a box of the unloaded main window was written");
        FakeWindow::setText(box, t);
    }
    void msgBox(std::string_view text, std::string_view title) override {
        if (!mainLoaded) Fail("a message box came after the main window was unloaded");
        FakeWindow::msgBox(text, title);
    }
};

// The window's two picture boxes, at their sizes in the window, in its background colours. Made
// once: every input finds them as new, cleared and with the pixel as their unit.
struct Pictures {
    Pictures()
        : mechanism(nullptr, QPalette().color(QPalette::Base)),
          chart(nullptr, QPalette().color(QPalette::HighlightedText)) {
        mechanism.setGeometry(ui::twipRect(7500, 0, 4395, 4395));
        chart.setGeometry(ui::twipRect(360, 4440, 6135, 3615));
    }
    void renew() {
        for (PictureBox* box : {&mechanism, &chart}) {
            box->Cls();
            box->Scale(0, 0, box->width(), box->height());
        }
    }
    PictureBox mechanism, chart;
};

// The chart as the program draws on it, counting the sweeps that clear it.
class CountedChart : public Surface {
public:
    explicit CountedChart(Surface& chart) : chart_(chart) {}
    void Scale(float x1, float y1, float x2, float y2) override { chart_.Scale(x1, y1, x2, y2); }
    void Line(float x1, float y1, float x2, float y2, Colour c) override { chart_.Line(x1, y1, x2, y2, c); }
    void Circle(float x, float y, float r, Colour c) override { chart_.Circle(x, y, r, c); }
    void PSet(float x, float y, Colour c) override { chart_.PSet(x, y, c); }
    void Cls() override {
        ++clears;
        chart_.Cls();
    }
    int clears = 0;

private:
    Surface& chart_;
};

// ---- sound inputs

// Where a sound parameter lies. Lengths are drawn apart: L2 as a multiple of L1.
struct SoundRange {
    TextBox box;
    double low, high;
};
constexpr std::array<SoundRange, 20> kSoundRanges = {{
    {Text1, 0.5, 10},    {Text2, 0.5, 10},  {Text3, 0.5, 10},     {Text4, 0.2, 1},
    {Text6, 1, 100},     {Text7, -20, 20},  {Text8, -20, 20},     {Text9, 0.5, 20},
    {Text11, 0.1, 1},    {Text12, 0.2, 1},  {Text13, 0.1, 5},     {Text14, 0.1, 5},
    {Text15, 0.1, 5},    {Text17, 0, 100},  {Text18, 1e-6, 1e-5}, {Text20, 1e3, 1e6},
    {Text21, 0, 10},     {Text22, -3, 3},   {Text24, 0, 5},       {Text16, -360, 360},
}};
constexpr double kRodToCrankLow = 2, kRodToCrankHigh = 4;

const SoundRange* FindSoundRange(TextBox box) {
    for (const SoundRange& r : kSoundRanges)
        if (r.box == box) return &r;
    return nullptr;
}

// A value's text in the program's format; now and then padded with leading zeros to a length that
// takes the long-text path, which must read the same number.
std::string NumberText(FuzzedDataProvider& in, double value) {
    char buf[kRealTextSize];
    std::string text(formatReal(value, buf));
    if (in.ConsumeIntegralInRange(0, 7) == 0) {
        const bool negative = text.front() == '-';
        const std::size_t digitsAt = negative ? 1 : 0;
        const std::size_t padding = kShortTextBuffer + in.ConsumeIntegralInRange<std::size_t>(0, 200);
        text.insert(digitsAt, padding, '0');
    }
    return text;
}

// Two bytes a value, so that an input of some hundred bytes holds several Starts.
double Fraction(FuzzedDataProvider& in) { return in.ConsumeIntegral<std::uint16_t>() / 65535.0; }

double SoundValue(FuzzedDataProvider& in, const SoundRange& r) {
    return r.low + (r.high - r.low) * Fraction(in);
}

// Every box valid and the mechanism sound. E0, the divisor of the energy error, is the potential
// energy at rest: the crank must not start at rest at its lowest point, where E0 is zero.
void SoundParameters(FuzzedDataProvider& in, ClosingWindow& win, bool longRun) {
    double crank = 1, crankAngle = 0, crankSpeed = 0;
    for (const SoundRange& r : kSoundRanges) {
        double v = SoundValue(in, r);
        if (r.box == Text4) crank = v;
        if (r.box == Text7) crankSpeed = v;
        if (r.box == Text16) crankAngle = v;
        win.texts[r.box] = NumberText(in, v);
    }
    const double rod = crank * (kRodToCrankLow + (kRodToCrankHigh - kRodToCrankLow) * Fraction(in));
    win.texts[Text5] = NumberText(in, rod);
    const double lowest = std::remainder(crankAngle - 270, 360);
    if (std::abs(lowest) < 5 && std::abs(crankSpeed) < 0.5) win.texts[Text7] = "1";
    win.texts[Text52] = std::to_string(in.ConsumeIntegralInRange(1, longRun ? kLongNC0 : kMaxNC0));
}

// ---- free inputs

std::string BoxText(FuzzedDataProvider& in) {
    switch (in.ConsumeIntegralInRange(0, 4)) {
        case 0: return in.ConsumeRandomLengthString(40);
        case 1: return kFragments[in.ConsumeIntegralInRange<std::size_t>(0, kFragments.size() - 1)];
        case 2: {
            std::string t = kFragments[in.ConsumeIntegralInRange<std::size_t>(0, kFragments.size() - 1)];
            return t + in.ConsumeRandomLengthString(6);
        }
        case 3: {  // past the short-text buffer: zeros, then a fragment or anything
            std::string t(kShortTextBuffer + in.ConsumeIntegralInRange<std::size_t>(0, 64), '0');
            return t + (in.ConsumeBool() ? kFragments[in.ConsumeIntegralInRange<std::size_t>(0, kFragments.size() - 1)]
                                         : in.ConsumeRandomLengthString(8));
        }
        default: return "";  // keep the default text
    }
}

// NC0 decides the work between two turns of the pump; a larger one is held at the bound.
std::string CappedCounter(std::string text, int bound) {
    const auto v = parseInt16(text);
    if (v && *v > bound) return std::to_string(bound);
    return text;
}

// A spoilt box: anything, or a valid number that is no sound value: zero, a sound value's opposite, or
// one many decades away from it.
std::string SpoiltText(FuzzedDataProvider& in, TextBox box) {
    const SoundRange* r = FindSoundRange(box);
    const int how = in.ConsumeIntegralInRange(0, 3);
    if (how == 0 || r == nullptr) return BoxText(in);
    if (how == 1) return "0";
    const double v = SoundValue(in, *r);
    if (how == 2) return NumberText(in, -v);
    return NumberText(in, v * std::pow(10.0, in.ConsumeIntegralInRange(-320, 320)));
}

// Sound boxes with a few spoilt, or every box anything. True when the boxes are left sound.
bool FillBoxes(FuzzedDataProvider& in, ClosingWindow& win, bool longRun) {
    SoundParameters(in, win, longRun);
    const int spoilt = in.ConsumeIntegralInRange(0, 7);
    if (spoilt <= 2) return true;
    if (spoilt == 7) {
        for (const Parameter& p : kParameters) {
            std::string text = BoxText(in);
            win.texts[p.box] = text.empty() ? std::string(p.defaultText) : std::move(text);
        }
    } else {
        for (int n = 2; n < spoilt; ++n) {
            const TextBox box = kParameters[in.ConsumeIntegralInRange<std::size_t>(0, kParameters.size() - 1)].box;
            win.texts[box] = SpoiltText(in, box);
        }
    }
    win.texts[Text52] = CappedCounter(win.texts[Text52], longRun ? kLongNC0 : kMaxNC0);
    return false;
}

void ChooseOptions(FuzzedDataProvider& in, ClosingWindow& win) {
    using enum OptionButton;
    win.select(in.ConsumeBool() ? Option2 : Option1);
    if (win.options[Option2] && in.ConsumeBool()) win.select(kLagrangeOption);
    else win.select(kDefaultMethodOption);  // the test mode keeps the elastic method
    win.select(in.ConsumeBool() ? Option4 : Option5);
    const auto ticks = in.ConsumeIntegral<std::uint32_t>();
    for (int c = 1; c <= 21; ++c) win.checks[static_cast<CheckBox>(c)] = (ticks >> c) & 1;
}

// The boxes and options a press was made with, for the report of a failure.
std::string Describe(ClosingWindow& win) {
    std::string d;
    for (const Parameter& p : kParameters) d += "\n  " + std::string(p.key) + " = \"" + win.texts[p.box] + "\"";
    d += "\n  options:";
    for (const auto& [o, on] : win.options)
        if (on) d += " Option" + std::to_string(static_cast<int>(o));
    d += "\n  ticked:";
    for (const auto& [c, on] : win.checks)
        if (on) d += " Check" + std::to_string(static_cast<int>(c));
    return d;
}

bool IsProgramMessage(const std::string& text) {
    return text == "Введите правильно данные" || text == "Ошибка решения уравнений" ||
           text == kIncompatibleParameters || text == kTimeStandsStill;
}

// ---- the user

enum class Action : unsigned {
    Nothing, Stop, Start, Continue, StepNC0, Clear, Tick, Law, Method, Mode, Type, Exit, Count
};

// One program life: the presses at idle and, inside the pump of the runs they begin, the user's
// actions, all taken from the input.
class Life {
public:
    Life(FuzzedDataProvider& in, ClosingWindow& win, Sim& sim, const CountedChart& chart, bool longRun)
        : in_(in), win_(win), sim_(sim), chart_(chart), longRun_(longRun) {}

    void live() {
        win_.onPump = [this](int) { duringARun(); };
        atIdle(Action::Start);  // the first press is always Start
        for (int n = 1; n < kMaxPressesAtIdle && win_.mainLoaded && chart_.clears <= kMaxSweeps
                        && in_.remaining_bytes() > 0;
             ++n)
            atIdle(takeAction());
    }
    int presses() const { return presses_; }

private:
    Action takeAction() {
        return static_cast<Action>(in_.ConsumeIntegralInRange<unsigned>(0, static_cast<unsigned>(Action::Count) - 1));
    }

    // A press at idle; Start fills the boxes first. A press made on a sound record with sound boxes
    // must show no message.
    void atIdle(Action a) {
        if (a == Action::Start) soundRecord_ = FillBoxes(in_, win_, longRun_);
        if (trace_ && a == Action::Start) std::fprintf(stderr, "start_fuzzer: Start with%s\n", Describe(win_).c_str());
        const bool runs = a == Action::Start || a == Action::Continue || a == Action::StepNC0;
        soundRun_ = runs && soundRecord_;
        const std::size_t before = win_.messages.size();
        const std::string boxes = soundRun_ ? Describe(win_) : std::string();
        act(a);
        if (soundRun_ && win_.messages.size() > before)
            Fail("a sound press showed a message", win_.messages[before].text + ", pressed with" + boxes);
        soundRun_ = false;
        if (win_.messages.size() > before) soundRecord_ = false;  // Continue goes on from the failure
    }

    void duringARun() {
        if (!win_.mainLoaded) return;  // the closed window's handlers do not act
        ++pumps_;
        if (pumps_ >= (longRun_ ? kLongPumps : kMaxPumps) || chart_.clears > kMaxSweeps
            || in_.remaining_bytes() == 0) {
            Stop(sim_);
            return;
        }
        act(takeAction());
    }

    void act(Action a) {
        using enum OptionButton;
        if (trace_)
            std::fprintf(stderr, "start_fuzzer: depth %d, %s%s, action %u\n", sim_.runDepth,
                         sim_.runDepth ? "pump " : "idle", sim_.runDepth ? std::to_string(pumps_).c_str() : "",
                         static_cast<unsigned>(a));
        switch (a) {
            case Action::Nothing: break;
            case Action::Stop: Stop(sim_); break;
            case Action::Start: case Action::Continue: case Action::StepNC0: press(a); break;
            case Action::Clear: ClearGraphics(sim_); break;
            case Action::Tick: {
                const auto c = static_cast<CheckBox>(in_.ConsumeIntegralInRange(1, 21));
                win_.checks[c] = 1 - win_.checks[c];
                break;
            }
            case Action::Law: win_.select(in_.ConsumeBool() ? Option4 : Option5); break;
            case Action::Method:
                // the test mode keeps the elastic method; towards Lagrange the record stays sound,
                // since that model integrates the crank alone from where it is
                if (!win_.options[Option2]) break;
                if (in_.ConsumeBool()) {
                    win_.select(kLagrangeOption);
                } else if (!soundRun_) {
                    win_.select(kDefaultMethodOption);  // the rod and the piston where the Lagrange run left them
                    soundRecord_ = false;
                }
                break;
            case Action::Mode:
                // the other mode's state was never integrated: the record is no longer sound
                if (soundRun_) break;
                win_.select(in_.ConsumeBool() ? Option1 : Option2);
                if (win_.options[Option1]) win_.select(kDefaultMethodOption);
                soundRecord_ = false;
                break;
            case Action::Type: typeIntoABox(); break;
            case Action::Exit:  // with or without the About window left open
                win_.mainLoaded = false;
                win_.loadedWindows = in_.ConsumeBool();
                break;
            case Action::Count: break;
        }
    }

    void press(Action a) {
        if (longRun_ && sim_.runDepth >= kLongDepth) return;
        ++presses_;
        if (a == Action::Start) Start(sim_);
        else if (a == Action::Continue) Continue(sim_);
        else StepNC0(sim_);
    }

    // A box read again at every update gets a new text: a sound one, or during a run that need not
    // stay sound a bad one now and then.
    void typeIntoABox() {
        const Parameter& p = *kRereadAtUpdate[in_.ConsumeIntegralInRange<std::size_t>(0, kRereadCount - 1)];
        if (!soundRun_ && in_.ConsumeIntegralInRange(0, 3) == 0) {
            win_.texts[p.box] = BoxText(in_);
            soundRecord_ = false;
            return;
        }
        win_.texts[p.box] = NumberText(in_, SoundValue(in_, *FindSoundRange(p.box)));
    }

    FuzzedDataProvider& in_;
    ClosingWindow& win_;
    Sim& sim_;
    const CountedChart& chart_;
    const bool longRun_;
    const bool trace_ = std::getenv("START_FUZZER_TRACE") != nullptr;  // each action on stderr
    bool soundRecord_ = false;  // the boxes and the record as a sound Start and its run leave them
    bool soundRun_ = false;     // the press at idle now running must show no message
    int pumps_ = 0, presses_ = 0;
};

}  // namespace
}  // namespace vendrimar

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // the picture boxes are widgets: an application on the offscreen platform, never shown
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vendrimar;
    FuzzedDataProvider in(data, size);
    ClosingWindow win;
    static Pictures pictures;
    pictures.renew();
    CountedChart chart(pictures.chart);
    Sim sim(win, pictures.mechanism, chart);
    SetConstants(sim.s);

    const bool longRun = in.ConsumeIntegralInRange(0, kLongRunShare - 1) == 0;
    ChooseOptions(in, win);

    Life life(in, win, sim, chart, longRun);
    life.live();

    if (sim.runDepth != 0) Fail("a run level was left active");
    if (static_cast<int>(win.messages.size()) > life.presses()) Fail("a press showed more than one message");
    for (const auto& m : win.messages) {
        if (!IsProgramMessage(m.text)) Fail("a message that is not one of the program's four", m.text);
        if (m.title != kTitle) Fail("a message box without the program's title");
    }
    return 0;
}
