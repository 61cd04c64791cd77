#pragma once
// `vendrimar --batch FILE --seconds S [--output OUT.csv]`: a set-up run without a window, through
// the same Start and run loop as the window's, until model time S, the angle limit or an error; its
// recording written as the window's "Сохранить данные…" writes it.

#include <iosfwd>
#include <optional>
#include <string>

namespace vendrimar::lesson {

struct BatchRequest {
    std::string setUpFile;
    double seconds = 0;
    std::optional<std::string> output;  // standard output when absent
};

// Exit statuses, as the command line documents them.
inline constexpr int kBatchOk = 0, kBatchRunFailed = 1, kBatchBadInput = 2;

// Messages go to `err`, the CSV to the output file or to `out`. With `progress` set, a run that takes
// more than a second draws a progress bar on `err`.
int RunBatch(const BatchRequest& request, std::ostream& out, std::ostream& err, bool progress);

// The set-up file's bytes, or the reason it cannot be read (missing, unreadable, too large).
struct FileBytes {
    std::string bytes;
    std::optional<std::string> failure;
};
FileBytes ReadSetUpBytes(const std::string& path);

// Writes the file whole or not at all: a temporary beside it, renamed over it once complete.
std::optional<std::string> WriteFileAtomically(const std::string& path, const std::string& bytes);

}  // namespace vendrimar::lesson
