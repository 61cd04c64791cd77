#include "lesson/RunRecording.h"

#include "lesson/SetUpFile.h"

namespace vendrimar::lesson {

RunRecording::RunRecording(WindowOps& window, std::size_t capacity)
    : window_(window), capacity_(capacity < 1 ? 1 : capacity) {}

void RunRecording::runStarted() {
    // the boxes as Start has just read them, for the first line of an export
    setUp_ = ReadSetUp(window_);
    // the block reserved, not filled: its pages are touched only as rows come (a block filled at
    // once was 17.6 MB written at the first Start, 5 % of a batch run of 20 s)
    if (rows_.capacity() < capacity_) rows_.reserve(capacity_);
    texts_ = setUp_->text;
    mode_ = word(setUp_->mode);
    method_ = word(setUp_->method);
    moment_ = word(setUp_->moment);
    changes_.clear();
    changesDropped_ = 0;
    updates_ = 0;
    clear();
}

void RunRecording::clear() {
    first_ = 0;
    count_ = 0;
    dropped_ = 0;
}

void RunRecording::note(std::string_view key, std::string& now, std::string_view then, double time) {
    if (now == then) return;
    if (changes_.size() < kRecordingChanges)
        changes_.push_back({updates_, time, key, now, std::string(then)});
    else
        ++changesDropped_;
    now.assign(then);
}

// What this update's steps went by, against what the earlier ones did.
void RunRecording::noteChanges(const UpdateReadouts& readouts) {
    const double time = readouts.value[0];
    if (readouts.model == RunModel::Test) {
        note(kModeKey, mode_, word(Mode::Test), time);
    } else {
        note(kModeKey, mode_, word(Mode::Solution), time);
        note(kMethodKey, method_, word(MethodOf(readouts.model).value_or(kDefaultMethod)), time);
        // the boxes the solution pass has just read, in its order: the texts it went by
        for (const Parameter* p : kRereadAtUpdate)
            note(p->key, texts_[static_cast<std::size_t>(p - kParameters.data())], window_.text(p->box), time);
    }
    note(kMomentKey, moment_, word(readouts.sinusoidalMoment ? Moment::Sine : Moment::Constant), time);
}

void RunRecording::updateShown(const UpdateReadouts& readouts) {
    if (!setUp_) return;  // nothing started: no run to record
    noteChanges(readouts);
    ++updates_;
    if (count_ < capacity_) {
        // a slot is written for the first time only once the block's earlier ones have been
        const std::size_t slot = (first_ + count_) % capacity_;
        if (slot == rows_.size()) rows_.push_back(readouts);
        else rows_[slot] = readouts;
        ++count_;
        return;
    }
    rows_[first_] = readouts;
    first_ = (first_ + 1) % capacity_;
    ++dropped_;
}

const UpdateReadouts& RunRecording::row(std::size_t i) const { return rows_[(first_ + i) % capacity_]; }

}  // namespace vendrimar::lesson
