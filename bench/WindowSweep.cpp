// The default sweep with the real main window: Start pressed in the default state, Stop pressed in
// the pump of the sweep's last update, as in the run loop's own benchmark; once more with the run's
// recording taken off. Then one screen update
// taken apart: the re-reading of the eight boxes, the read-outs with and without their number
// formatting, the drawing, and the paint of one frame. What the sweep costs beyond these and the
// run loop alone is the event pump's own work; the summary works it out.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <string>
#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/WindowBenchmarks.h"
#include "control/RunSolver.h"
#include "core/BoxIO.h"
#include "core/NumberFormat.h"
#include "core/Parameters.h"
#include "core/Readouts.h"
#include "graphics/MechanismView.h"
#include "graphics/Oscillogram.h"
#include "ui/Form1.h"
#include "ui/QtWindowOps.h"
#include "ui/RepaintThrottle.h"

namespace vendrimar::bench {
namespace {

using enum TextBox;

constexpr long kSweepUpdates = 8'250;
constexpr long kWarmUpdates = 100;

// A main window as the program shows it, with message boxes recorded instead of waiting for a click.
struct ShownWindow {
    ShownWindow() : form(new Form1) {
        form->windowOps().setMessageSink([this](const QString& text, const QString&) { messages += text; });
        form->show();
        QCoreApplication::processEvents();
    }
    ~ShownWindow() {
        form->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    ShownWindow(const ShownWindow&) = delete;
    ShownWindow& operator=(const ShownWindow&) = delete;

    Form1* form;
    QString messages;
};

// With `recorded` false the run's recording is taken off the run, so that the pair of sweeps shows
// what recording costs.
void BM_WindowSweep(benchmark::State& state, bool recorded) {
    long long allocations = 0, paints = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ShownWindow w;
        if (!recorded) w.form->sim().updates = nullptr;
        ui::QtWindowOps& ops = w.form->windowOps();
        const long long paintsBefore = w.form->repaintThrottle().paints();
        long long atWarm = 0;
        // looks at every turn of the pump: Stop goes in at the sweep's last update
        QTimer atPump;
        QObject::connect(&atPump, &QTimer::timeout, [&] {
            if (ops.pumps() == kWarmUpdates) atWarm = allocationCount();
            if (ops.pumps() == kSweepUpdates) {
                allocations += allocationCount() - atWarm;
                atPump.stop();
                w.form->controls().Command[2]->click();
            }
        });
        atPump.start(0);
        state.ResumeTiming();

        w.form->controls().Command[1]->click();

        state.PauseTiming();
        paints += w.form->repaintThrottle().paints() - paintsBefore;
        if (ops.pumps() != kSweepUpdates || !w.messages.isEmpty())
            state.SkipWithError("the sweep did not run to its end");
        state.ResumeTiming();
    }
    const auto runs = static_cast<double>(state.iterations());
    state.counters["paints"] = benchmark::Counter(static_cast<double>(paints) / runs);
    state.counters["allocs_per_update"] =
        benchmark::Counter(static_cast<double>(allocations) / runs / (kSweepUpdates - kWarmUpdates));
}

// The window after a short default run, with every figure of an update in place.
struct UpdatedWindow : ShownWindow {
    UpdatedWindow() {
        QTimer atPump;
        QObject::connect(&atPump, &QTimer::timeout, [this, &atPump] {
            if (form->windowOps().pumps() < kWarmUpdates) return;
            atPump.stop();
            form->controls().Command[2]->click();
        });
        atPump.start(0);
        form->controls().Command[1]->click();
    }
    Sim& sim() { return form->sim(); }
};

// The read-outs an update writes, and the values it shows, in the order it shows them.
struct UpdateWrites {
    explicit UpdateWrites(const SimState& s) {
        for (const Readout& r : kReadouts)
            if (r.written == Written::Update) {
                boxes.push_back(r.box);
                v[0].push_back(ReadoutValue(s, r.formed, r.field));
            }
        for (double x : v[0]) v[1].push_back(x * 1.000001 + 1e-9);
    }
    std::vector<TextBox> boxes;
    std::vector<double> v[2];
};

// Two sets of values shown in turn, so that every write changes its box as in a run.
struct ChangingValues {
    explicit ChangingValues(const SimState& s) : writes(s) {}
    const std::vector<double>& next() { return writes.v[turn ^= 1]; }
    void show(WindowOps& ops) {
        const auto& v = next();
        for (std::size_t i = 0; i < v.size(); ++i) ShowReal(ops, writes.boxes[i], v[i]);
    }
    UpdateWrites writes;
    int turn = 0;
};

void BM_UpdateReadouts(benchmark::State& state) {
    UpdatedWindow w;
    ChangingValues values(w.sim().s);
    for (auto _ : state) values.show(w.form->windowOps());
}

void BM_UpdateNumberFormat(benchmark::State& state) {
    UpdatedWindow w;
    ChangingValues values(w.sim().s);
    char buf[kRealTextSize];
    for (auto _ : state)
        for (double x : values.next()) benchmark::DoNotOptimize(formatReal(x, buf));
}

void BM_UpdateRereadBoxes(benchmark::State& state) {
    UpdatedWindow w;
    WindowOps& ops = w.form->windowOps();
    for (auto _ : state)
        for (const Parameter* p : kRereadAtUpdate) benchmark::DoNotOptimize(ReadReal(ops, p->box));
}

void BM_UpdateDrawing(benchmark::State& state) {
    UpdatedWindow w;
    for (auto _ : state) {
        PlotTraces(w.sim().s, w.sim().Picture2, ReadTickedTraces(w.sim().win));
        DrawMechanism(w.sim().s, w.sim().Picture1);
    }
}

// The paint of one frame of a run: an update's read-outs and figures are written untimed, then the
// window paints what they changed, as it does once a frame.
void BM_Paint(benchmark::State& state) {
    UpdatedWindow w;
    ChangingValues values(w.sim().s);
    for (auto _ : state) {
        state.PauseTiming();
        values.show(w.form->windowOps());
        PlotTraces(w.sim().s, w.sim().Picture2, ReadTickedTraces(w.sim().win));
        DrawMechanism(w.sim().s, w.sim().Picture1);
        state.ResumeTiming();
        w.form->repaintThrottle().paintNow();
    }
}

}  // namespace

void RegisterWindowBenchmarks(const char* program) {
    const std::string platform = QGuiApplication::platformName().toStdString();
    auto name = [&platform](const char* what) { return std::string(what) + "/" + platform; };
    benchmark::RegisterBenchmark(name("Window/sweep").c_str(), BM_WindowSweep, true)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark(name("Window/sweep_unrecorded").c_str(), BM_WindowSweep, false)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark(name("Window/update/readouts").c_str(), BM_UpdateReadouts)->UseRealTime();
    benchmark::RegisterBenchmark(name("Window/update/number_format").c_str(), BM_UpdateNumberFormat)
        ->UseRealTime();
    benchmark::RegisterBenchmark(name("Window/update/reread_boxes").c_str(), BM_UpdateRereadBoxes)
        ->UseRealTime();
    benchmark::RegisterBenchmark(name("Window/update/drawing").c_str(), BM_UpdateDrawing)->UseRealTime();
    benchmark::RegisterBenchmark(name("Window/paint").c_str(), BM_Paint)->UseRealTime();
    RegisterStartupBenchmark(program, platform);
}

}  // namespace vendrimar::bench
