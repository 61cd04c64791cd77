#pragma once
// `vendrimar --batch FILE --seconds S [--output OUT.csv] [--progress]`: a set-up run without a
// window, through the same Start and run loop as the window's, until model time S, the angle limit,
// an error or SIGINT/SIGTERM/SIGHUP; its recording written as the window's "Сохранить данные…"
// writes it. Every message is one line beginning "vendrimar: ".

#include <cstdint>
#include "core/Language.h"
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "lesson/Files.h"
#include "lesson/SetUp.h"

namespace vendrimar::lesson {

struct BatchRequest {
    std::string setUpFile;             // as bytes, the name as given
    double seconds = 0;
    std::optional<std::string> output;  // "-" or absent: standard output
    bool allMethods = false;            // --all-methods: the four methods switched on
};

// Exit statuses, as the command line documents them.
inline constexpr int kBatchOk = 0, kBatchRunFailed = 1, kBatchBadInput = 2;

inline constexpr const char* kMessagePrefix = "vendrimar: ";
// A command that ran out of memory ends with this (exit 1); its output file is left as it was.
inline constexpr Phrase kOutOfMemory{"не хватило памяти: расчёт прерван, файл вывода не тронут",
                                     "out of memory: the run was stopped, the output file is untouched"};

enum class Progress { Off, Bar, Lines };  // a bar redrawn in place on a terminal, or a line per step

// Messages go to `err`, the CSV to the output file or to `out`.
int RunBatch(const BatchRequest& request, std::ostream& out, std::ostream& err, Progress progress);
inline int RunBatch(const BatchRequest& request, std::ostream& out, std::ostream& err, bool progress) {
    return RunBatch(request, out, err, progress ? Progress::Bar : Progress::Off);
}

// A set-up file read and parsed for a run without a window, with the file's identity; nothing once
// the one-line message saying why it cannot be has gone to `err`.
struct SetUpForRun {
    LessonSetUp setUp;
    std::optional<FileIdentity> identity;
};
std::optional<SetUpForRun> ReadSetUpForRun(const std::string& path, std::ostream& err);

// The set-up file's bytes, or the reason it cannot be read.
inline FileBytes ReadSetUpBytes(const std::string& path) { return ReadInputFile(path); }

// Writes the file whole or not at all (see WriteOutputFile).
inline std::optional<std::string> WriteFileAtomically(const std::string& path, const std::string& bytes) {
    return WriteOutputFile(path, bytes);
}

}  // namespace vendrimar::lesson
