#include "lesson/RunRecording.h"

namespace vendrimar::lesson {

RunRecording::RunRecording(WindowOps& window, std::size_t capacity)
    : window_(window), capacity_(capacity < 1 ? 1 : capacity) {}

void RunRecording::runStarted() {
    // the boxes as Start has just read them, for the first line of an export
    setUp_ = ReadSetUp(window_);
    // default-initialised, as make_unique_for_overwrite would (not every standard library the program is
    // built with has it)
    if (!rows_) rows_.reset(new UpdateReadouts[capacity_]);
    clear();
}

void RunRecording::clear() {
    first_ = 0;
    count_ = 0;
    dropped_ = 0;
}

void RunRecording::updateShown(const UpdateReadouts& readouts) {
    if (!rows_) return;  // nothing started: no run to record
    if (count_ < capacity_) {
        rows_[(first_ + count_) % capacity_] = readouts;
        ++count_;
        return;
    }
    rows_[first_] = readouts;
    first_ = (first_ + 1) % capacity_;
    ++dropped_;
}

const UpdateReadouts& RunRecording::row(std::size_t i) const { return rows_[(first_ + i) % capacity_]; }

}  // namespace vendrimar::lesson
