#pragma once
// The run's recording: the read-outs of every screen update since the last Start (or "Очистить
// графики"), as the numbers the boxes were formatted from, with the model and the law in use, and
// the set-up the run was started with.
//
// Memory is bounded: the rows are one block allocated at the first Start and reused by every later
// one, so an update copies one row and allocates nothing. Past the bound the newest rows are kept
// and the oldest overwritten; the recording counts what it dropped.

#include <cstdint>
#include <memory>
#include <optional>

#include "control/UpdateSink.h"
#include "lesson/SetUp.h"

namespace vendrimar::lesson {

// 100 000 updates: 100 s of model time at the default step and NC0, 17.6 MB of rows, and a CSV
// file of about 30 MB that a spreadsheet still opens (they stop near a million rows).
inline constexpr std::size_t kRecordingRows = 100'000;

class RunRecording final : public UpdateSink {
public:
    explicit RunRecording(WindowOps& window, std::size_t capacity = kRecordingRows);

    void runStarted() override;  // notes the set-up and starts afresh
    void updateShown(const UpdateReadouts& readouts) override;
    void clear();                // "Очистить графики": keeps the set-up, drops the rows

    std::size_t capacity() const { return capacity_; }
    std::size_t size() const { return count_; }
    std::uint64_t dropped() const { return dropped_; }  // the oldest rows overwritten since the last start
    const UpdateReadouts& row(std::size_t i) const;     // oldest first
    const std::optional<LessonSetUp>& setUp() const { return setUp_; }  // none before the first Start

private:
    WindowOps& window_;
    std::size_t capacity_;
    std::unique_ptr<UpdateReadouts[]> rows_;
    std::size_t first_ = 0, count_ = 0;
    std::uint64_t dropped_ = 0;
    std::optional<LessonSetUp> setUp_;
};

}  // namespace vendrimar::lesson
