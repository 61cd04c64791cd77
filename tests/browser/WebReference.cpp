// What the desktop program shows after a lesson's presses, for the browser tests to hold the web page
// to: the texts of every box, the messages, and both pictures' pixels, as JSON on standard output.
// The run is the window's own (Start, the run loop, the picture rasters), without a window.
//
//   web_reference SETUP_FILE [ACTION ...]
//
// SETUP_FILE is a set-up file (lesson/SetUpFile.h), or "-" for the window's defaults. The actions,
// in order:
//   start[=T]      press "Начать"; with T, "Остановить" is pressed at the screen update after which the
//                  run ends showing the model time T (as the T box writes it); without, the run goes
//                  on until it ends by itself (the angle limit, an error)
//   continue[=T]   press "Продолжить", the same way
//   nc0            press "Сделать NC0 шагов решения"
//   clear          press "Очистить графики"
//   open=FILE      open a set-up file as the window's "Открыть параметры…" does: a bad one gets the
//                  window's message and changes nothing
// Exit status 0, or 2 with a line on standard error for a bad argument or a T no update reaches.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "control/ClearGraphics.h"
#include "control/Load.h"
#include "control/RunSolver.h"
#include "control/Start.h"
#include "core/NumberFormat.h"
#include "core/Parameters.h"
#include "core/Readouts.h"
#include "graphics/Raster.h"
#include "lesson/Files.h"
#include "lesson/HeadlessSurface.h"
#include "lesson/HeadlessWindow.h"
#include "lesson/SetUpFile.h"
#include "layout/MainWindow.h"

using namespace vendrimar;
using namespace vendrimar::lesson;

namespace {

constexpr std::uint32_t kWhite = 0xffffffff;
constexpr long long kMaxPumps = 10'000'000;  // both pictures' background, as the window's palette has it

struct Action {
    enum class Kind { Start, Continue, Nc0, Clear, Open } kind;
    std::optional<std::string> finalT;  // for Open, the file
};

// One lesson from the window's load on: the presses made, a run stopped at a given update.
struct Lesson {
    explicit Lesson(const LessonSetUp& setUp) {
        window.apply(setUp);
        // until its first update a read-out shows its own name, as in the window
        for (const Readout& r : kReadouts) window.setText(r.box, "Text" + std::to_string(static_cast<int>(r.box)));
        mechanism.resize(kMechanismViewWidth, kMechanismViewHeight);
        chart.resize(kOscillogramWidth, kOscillogramHeight);
        Load(sim);
    }
    // Runs the action; a run is stopped at its pump number `stopAt` (counted from 1 within the
    // run), or goes on to its end when that is 0. Returns how many pumps the run turned.
    long long press(const Action& a, long long stopAt) {
        long long pumps = 0;
        window.onPump = [&] {
            if (++pumps == stopAt) Stop(sim);
            return pumps < kMaxPumps;  // a run that never ends by itself is cut off
        };
        switch (a.kind) {
            case Action::Kind::Start: Start(sim); break;
            case Action::Kind::Continue: Continue(sim); break;
            case Action::Kind::Nc0: StepNC0(sim); break;
            case Action::Kind::Clear: ClearGraphics(sim); break;
            case Action::Kind::Open: open(*a.finalT); break;
        }
        window.onPump = nullptr;
        return pumps;
    }
    std::string T() { return std::string(window.text(TextBox::Text10)); }

    void open(const std::string& path) {
        const std::string name = path.substr(path.find_last_of('/') + 1);
        const FileBytes file = ReadInputFile(path);
        if (file.failure) {
            window.messages.push_back(SetUpErrorMessage(name, {0, *file.failure}));
            return;
        }
        auto parsed = ParseSetUpFile(file.bytes);
        if (auto* bad = std::get_if<SetUpFileError>(&parsed)) window.messages.push_back(SetUpErrorMessage(name, *bad));
        else window.apply(std::get<LessonSetUp>(parsed));
    }

    HeadlessWindow window;
    Raster mechanism{kWhite}, chart{kWhite};
    Sim sim{window, mechanism, chart};
};

std::string json(std::string_view s) {
    std::string out = "\"";
    for (unsigned char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

std::string base64(const std::vector<std::uint8_t>& bytes) {
    static const char* digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::uint32_t n = bytes[i] << 16 | (i + 1 < bytes.size() ? bytes[i + 1] << 8 : 0)
                                | (i + 2 < bytes.size() ? bytes[i + 2] : 0);
        out += digits[n >> 18 & 63];
        out += digits[n >> 12 & 63];
        out += i + 1 < bytes.size() ? digits[n >> 6 & 63] : '=';
        out += i + 2 < bytes.size() ? digits[n & 63] : '=';
    }
    return out;
}

std::string picture(const Raster& r) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(r.width()) * r.height() * 4);
    if (!rgba.empty()) r.copyRgba(PixelRect{0, 0, r.width() - 1, r.height() - 1}, rgba.data());
    return "{\"width\": " + std::to_string(r.width()) + ", \"height\": " + std::to_string(r.height()) + ", \"rgba\": \""
           + base64(rgba) + "\"}";
}

int fail(const std::string& why) {
    std::cerr << "web_reference: " << why << '\n';
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return fail("usage: web_reference SETUP_FILE [start[=T] | continue[=T] | nc0 | clear] ...");
    LessonSetUp setUp = DefaultSetUp();
    if (std::string(argv[1]) != "-") {
        const FileBytes file = ReadInputFile(argv[1]);
        if (file.failure) return fail(*file.failure);
        auto parsed = ParseSetUpFile(file.bytes);
        if (auto* bad = std::get_if<SetUpFileError>(&parsed)) return fail(bad->reason);
        setUp = std::get<LessonSetUp>(parsed);
    }
    std::vector<Action> actions;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        const std::size_t eq = arg.find('=');
        const std::string name = arg.substr(0, eq);
        Action a{Action::Kind::Start, std::nullopt};
        if (eq != std::string::npos) a.finalT = arg.substr(eq + 1);
        if (name == "start") a.kind = Action::Kind::Start;
        else if (name == "continue") a.kind = Action::Kind::Continue;
        else if (name == "nc0" && !a.finalT) a.kind = Action::Kind::Nc0;
        else if (name == "clear" && !a.finalT) a.kind = Action::Kind::Clear;
        else if (name == "open" && a.finalT) a.kind = Action::Kind::Open;
        else return fail("unknown action " + arg);
        actions.push_back(a);
    }

    // A run to be stopped at a given T is replayed from the start with Stop at one pump and another
    // (the later the pump, the later the T it ends at): doubling, then halving the interval.
    std::vector<long long> stops(actions.size(), 0);
    auto replay = [&](std::size_t count) {
        auto lesson = std::make_unique<Lesson>(setUp);
        for (std::size_t i = 0; i < count; ++i) lesson->press(actions[i], stops[i]);
        return lesson;
    };
    for (std::size_t i = 0; i < actions.size(); ++i) {
        if (!actions[i].finalT || actions[i].kind == Action::Kind::Open) continue;
        const std::optional<double> target = parseReal(*actions[i].finalT);
        if (!target) return fail("not a time: " + *actions[i].finalT);
        auto endsAt = [&](long long pump) {
            stops[i] = pump;
            const std::optional<double> t = parseReal(replay(i + 1)->T());
            return t ? *t : INFINITY;
        };
        // an update every NC0 steps of h: the pump that reaches the target, give or take a few
        const auto lesson = replay(i);
        const double before = parseReal(lesson->T()).value_or(0);
        const double perPump = lesson->sim.s.h * lesson->sim.s.NC0;
        long long guess = perPump > 0 ? static_cast<long long>((*target - before) / perPump) : 1;
        guess = std::clamp<long long>(guess, 1, kMaxPumps);
        long long low = std::max<long long>(guess - 3, 0), high = guess + 3;  // ends before; at or after
        if (low > 0 && endsAt(low) >= *target) low = 0;
        while (endsAt(high) < *target) {
            low = high;
            high *= 2;
            if (high > kMaxPumps) return fail("no update shows T = " + *actions[i].finalT);
        }
        while (high - low > 1) {
            const long long mid = (low + high) / 2;
            (endsAt(mid) < *target ? low : high) = mid;
        }
        stops[i] = high;
        if (const std::string shown = replay(i + 1)->T(); shown != *actions[i].finalT)
            return fail("no update shows T = " + *actions[i].finalT + "; the nearest later one shows " + shown);
    }
    const auto lesson = replay(actions.size());

    std::ostringstream out;
    out << "{\n  \"texts\": {";
    bool first = true;
    for (int b = 1; b < static_cast<int>(kTextBoxSlots); ++b) {
        const auto box = static_cast<TextBox>(b);
        if (!FindParameter(box) && !FindReadout(box)) continue;
        out << (first ? "" : ",") << "\n    \"Text" << b << "\": " << json(lesson->window.text(box));
        first = false;
    }
    out << "\n  },\n  \"messages\": [";
    for (std::size_t i = 0; i < lesson->window.messages.size(); ++i)
        out << (i ? ", " : "") << json(lesson->window.messages[i]);
    out << "],\n  \"setUpFile\": " << json(FormatSetUpFile(ReadSetUp(lesson->window)));
    out << ",\n  \"tabOrder\": [";
    const char* kinds[] = {"Option", "Text", "Check", "Command"};
    first = true;
    for (const layout::Control& c : layout::TabOrder()) {
        out << (first ? "" : ", ") << json(kinds[static_cast<int>(c.kind)] + std::to_string(c.number));
        first = false;
    }
    out << "],\n  \"stops\": [";
    for (std::size_t i = 0; i < stops.size(); ++i) out << (i ? ", " : "") << stops[i];
    out << "],\n  \"picture1\": " << picture(lesson->mechanism) << ",\n  \"picture2\": " << picture(lesson->chart)
        << "\n}\n";
    std::cout << out.str();
    return 0;
}
