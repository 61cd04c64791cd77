// Fuzzes Start and the run it begins: random box texts, option choices and presses of the run
// buttons inside the event pump, through the fake window. Whatever the input, the program must not
// crash, hang or trip a sanitizer, every message box must be one of the program's three with its
// title, no call may show more than one, the run depth must come back to zero, and nothing may be
// written to the main window once it has been unloaded.
//
// Work per input is bounded: NC0 is held to at most kMaxNC0 steps per update, and from the
// kMaxPumps-th turn of the pump on every turn presses Stop, which ends each nested run at its next
// update and then the outer ones NC0 passes later.

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "control/RunSolver.h"
#include "control/Start.h"
#include "core/Constants.h"
#include "core/NumberFormat.h"
#include "core/Parameters.h"
#include "fakes/Harness.h"

namespace vendrimar {
namespace {

using enum TextBox;

constexpr int kMaxNC0 = 20;
constexpr int kMaxPumps = 12;

// Fragments that make well-formed numbers likely, so that runs start and the run loop is reached.
constexpr std::array<const char*, 16> kFragments = {"0", "1", "2", "10", "0,5", "-1", "1E-5", "1E30",
                                                    "1E300", "0,00001", "1000000", "32767", "-0",
                                                    "90", "270", "1E-320"};

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "start_fuzzer: %s\n", what);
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

std::string BoxText(FuzzedDataProvider& in) {
    switch (in.ConsumeIntegralInRange(0, 3)) {
        case 0: return in.ConsumeRandomLengthString(40);
        case 1: return kFragments[in.ConsumeIntegralInRange<std::size_t>(0, kFragments.size() - 1)];
        case 2: {
            std::string t = kFragments[in.ConsumeIntegralInRange<std::size_t>(0, kFragments.size() - 1)];
            return t + in.ConsumeRandomLengthString(6);
        }
        default: return "";  // keep the default text
    }
}

// NC0 decides the work between two turns of the pump; a larger one is held at kMaxNC0.
std::string CappedCounter(std::string text) {
    const auto v = parseInt16(text);
    if (v && *v > kMaxNC0) return std::to_string(kMaxNC0);
    return text;
}

void SetBox(ClosingWindow& win, TextBox box, std::string text) {
    if (box == Text52) text = CappedCounter(std::move(text));
    win.texts[box] = std::move(text);
}

void ChooseOptions(FuzzedDataProvider& in, ClosingWindow& win) {
    using enum OptionButton;
    win.select(in.ConsumeBool() ? Option2 : Option1);
    if (win.options[Option2] && in.ConsumeBool()) win.select(Option9);
    else win.select(Option8);  // the test mode keeps the elastic method
    win.select(in.ConsumeBool() ? Option4 : Option5);
    const auto ticks = in.ConsumeIntegral<std::uint32_t>();
    for (int c = 1; c <= 21; ++c) win.checks[static_cast<CheckBox>(c)] = (ticks >> c) & 1;
}

bool IsProgramMessage(const std::string& text) {
    return text == "Введите правильно данные" || text == "Ошибка решения уравнений" ||
           text == kIncompatibleParameters;
}

}  // namespace
}  // namespace vendrimar

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vendrimar;
    FuzzedDataProvider in(data, size);
    ClosingWindow win;
    testing::NullSurface picture1, picture2;
    Sim sim(win, picture1, picture2);
    SetConstants(sim.s);

    for (const Parameter& p : kParameters) {
        std::string text = BoxText(in);
        if (!text.empty()) SetBox(win, p.box, std::move(text));
    }
    SetBox(win, Text52, win.texts[Text52]);
    ChooseOptions(in, win);

    // what the user does at each turn of the pump, taken from the rest of the input
    const std::string script = in.ConsumeRemainingBytesAsString();
    int presses = 1;
    win.onPump = [&](int pump) {
        if (!win.mainLoaded) return;
        if (pump >= kMaxPumps || static_cast<std::size_t>(pump) > script.size()) {
            Stop(sim);
            return;
        }
        const auto action = static_cast<unsigned char>(script[pump - 1]);
        switch (action % 8) {
            case 1: Stop(sim); break;
            case 2: ++presses; Start(sim); break;
            case 3: ++presses; Continue(sim); break;
            case 4: ++presses; StepNC0(sim); break;
            case 5: SetBox(win, kParameters[(action / 8) % kParameters.size()].box, "x"); break;
            case 6: win.select((action / 8) % 2 ? OptionButton::Option9 : OptionButton::Option8); break;
            case 7:  // Exit, with or without the About window left open
                win.mainLoaded = false;
                win.loadedWindows = (action / 8) % 2;
                break;
            default: break;
        }
    };

    Start(sim);

    if (sim.runDepth != 0) Fail("a run level was left active");
    if (static_cast<int>(win.messages.size()) > presses) Fail("a call showed more than one message");
    for (const auto& m : win.messages) {
        if (!IsProgramMessage(m.text)) Fail("a message that is not one of the program's three");
        if (m.title != kTitle) Fail("a message box without the program's title");
    }
    return 0;
}
