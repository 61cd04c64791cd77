// What the run's recording adds to one screen update: the update's row noted as its 21 read-outs are
// shown, and the row copied into the recording's block. The block is full, so every update also
// overwrites the oldest row, as in a long run.

#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "control/UpdateSink.h"
#include "lesson/HeadlessWindow.h"
#include "lesson/RunRecording.h"

namespace vendrimar::bench {
namespace {

void BM_RecordingUpdate(benchmark::State& state) {
    lesson::HeadlessWindow window;
    lesson::RunRecording recording(window);
    recording.runStarted();
    double v[kReadoutCount];
    for (int c = 0; c < kReadoutCount; ++c) v[c] = 1.0 / (c + 3);
    auto update = [&] {
        UpdateReadouts shown;
        shown.model = RunModel::Elastic;
        for (int c = 0; c < kReadoutCount; ++c) shown.set(c, v[c]);
        recording.updateShown(shown);
        v[0] += 1e-3;
    };
    for (std::size_t i = 0; i < recording.capacity(); ++i) update();

    const long long before = allocationCount();
    for (auto _ : state) {
        update();
        benchmark::ClobberMemory();
    }
    state.counters["allocs_per_update"] =
        benchmark::Counter(static_cast<double>(allocationCount() - before) / static_cast<double>(state.iterations()));
    if (recording.size() != recording.capacity()) state.SkipWithError("the recording is not full");
}

BENCHMARK(BM_RecordingUpdate)->Name("Recording/update");

}  // namespace
}  // namespace vendrimar::bench
