#pragma once
// The run's recording: the read-outs of every screen update since the last Start (or "Очистить
// графики"), as the numbers the boxes were formatted from, with the model and the law in use, and
// the set-up the run was started with, and every change of that set-up the run took up on its way.
//
// Memory is bounded: the rows are one block allocated at the first Start and reused by every later
// one, so an update copies one row and allocates nothing. Past the bound the newest rows are kept
// and the oldest overwritten; the recording counts what it dropped.
//
// A change is noted at the first update that was run with it: a step, a scale or the offset typed
// during the run (or put in by opening a set-up) at the next update of the solution mode, which
// reads them; the mode, the method or the law at the next update, whose steps used them. Only a
// change allocates, and the changes kept are bounded too.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "control/UpdateSink.h"
#include "lesson/SetUp.h"

namespace vendrimar::lesson {

// 100 000 updates: 100 s of model time at the default step and NC0, 17.6 MB of rows, and a CSV
// file of about 30 MB that a spreadsheet still opens (they stop near a million rows).
inline constexpr std::size_t kRecordingRows = 100'000;
// Far more changes than a lesson makes by hand; a script that keeps opening set-ups meets the bound.
inline constexpr std::size_t kRecordingChanges = 10'000;

// One change of the set-up during a run: the box (by its key) or option group (by its set-up file
// key), the text or word before and after, and the update it was first in effect for.
struct SetUpChange {
    std::uint64_t update;  // counted from the run's first update, 0 being the first
    double time;           // that update's T
    std::string_view key;
    std::string before, after;
};

class RunRecording final : public UpdateSink {
public:
    explicit RunRecording(WindowOps& window, std::size_t capacity = kRecordingRows);

    void runStarted() override;  // notes the set-up and starts afresh
    void updateShown(const UpdateReadouts& readouts) override;
    void clear();                // "Очистить графики": keeps the set-up and its changes, drops the rows

    std::size_t capacity() const { return capacity_; }
    std::size_t size() const { return count_; }
    std::uint64_t dropped() const { return dropped_; }  // the oldest rows overwritten since the last start
    const UpdateReadouts& row(std::size_t i) const;     // oldest first
    const std::optional<LessonSetUp>& setUp() const { return setUp_; }  // none before the first Start

    // The row's update counted from the run's first, rows dropped or cleared included.
    std::uint64_t updateOf(std::size_t i) const { return updates_ - count_ + i; }
    // The changes since the last start, oldest first, and how many more there were past the bound.
    const std::vector<SetUpChange>& changes() const { return changes_; }
    std::uint64_t changesDropped() const { return changesDropped_; }

private:
    void noteChanges(const UpdateReadouts& readouts);
    void note(std::string_view key, std::string& now, std::string_view then, double time);

    WindowOps& window_;
    std::size_t capacity_;
    std::vector<UpdateReadouts> rows_;  // reserved whole at the first Start, never reallocated
    std::size_t first_ = 0, count_ = 0;
    std::uint64_t dropped_ = 0;
    std::uint64_t updates_ = 0;  // since the last start
    std::optional<LessonSetUp> setUp_;
    // what the run is going by: the set-up at Start, with the changes since
    std::array<std::string, kParameters.size()> texts_;
    std::string mode_, method_, moment_;
    std::vector<SetUpChange> changes_;
    std::uint64_t changesDropped_ = 0;
};

}  // namespace vendrimar::lesson
