#include "lesson/Batch.h"
#include "core/Language.h"

#include <algorithm>
#include <csignal>
#include <new>
#include <limits>
#include <ostream>
#include <variant>

#include "control/Load.h"
#include "control/Start.h"
#include "core/NumberFormat.h"
#include "core/Parameters.h"
#include "lesson/DataTable.h"
#include "lesson/HeadlessSurface.h"
#include "lesson/HeadlessWindow.h"
#include "lesson/MessageLine.h"
#include "lesson/ProgressBar.h"
#include "lesson/RunBound.h"
#include "lesson/RunRecording.h"
#include "lesson/SetUpFile.h"
#include "lesson/SystemError.h"

namespace vendrimar::lesson {
namespace {

constexpr Phrase kStandardOutput{"стандартный вывод", "standard output"};
constexpr Phrase kNamedBox{": поле {label} (ключ {key}) = {value}", ": the box {label} (key {key}) = {value}"};
constexpr Phrase kOutputIsSetUp{"{output} - это сам файл параметров {file}: расчёт не начат, файл не тронут",
                                "{output} is the parameter file {file} itself: the run is not started, the file is untouched"};
constexpr Phrase kNotSaved{"Данные не сохранены в файл {file}: {reason}", "The data were not saved to the file {file}: {reason}"};
constexpr Phrase kNotWritten{"Данные не выведены в стандартный вывод: {reason}", "The data were not written to standard output: {reason}"};
constexpr Phrase kInterrupted{"прервано сигналом", "interrupted by a signal"};
constexpr Phrase kStoppedBySignal{"Расчёт прерван сигналом {signal} при T = {time} с", "The run was stopped by the signal {signal} at T = {time} s"};
constexpr Phrase kWrittenSoFar{": записано то, что рассчитано", ": what was computed is written"};

std::string quoted(std::string_view s) { return Quoted(s); }

// A message box's text as one line: its lines, their blanks trimmed, joined by one blank.
std::string oneLine(std::string_view text) {
    std::string line;
    std::size_t pos = 0;
    while (pos <= text.size()) {
        const std::size_t end = std::min(text.find('\n', pos), text.size());
        std::string_view part = text.substr(pos, end - pos);
        while (!part.empty() && (part.back() == '\r' || part.back() == ' ')) part.remove_suffix(1);
        while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
        if (!part.empty()) line += (line.empty() ? "" : " ") + std::string(part);
        pos = end + 1;
    }
    return line;
}

std::string named(const Parameter& p, std::string_view text) {
    return Fill(kNamedBox, {{"{label}", quoted(p.label)}, {"{key}", quoted(p.key)}, {"{value}", quoted(text)}});
}

// Whether Start takes the set-up's boxes; a run it begins ends at its first update.
bool startTakes(const LessonSetUp& setUp, bool fourMethods) {
    HeadlessWindow window;
    window.fourMethods = fourMethods;
    window.apply(setUp);
    HeadlessSurface mechanismView(kMechanismViewWidth, kMechanismViewHeight);
    HeadlessSurface oscillogram(kOscillogramWidth, kOscillogramHeight);
    Sim sim(window, mechanismView, oscillogram);
    Load(sim);
    window.onPump = [] { return false; };
    Start(sim);
    return std::find(window.messages.begin(), window.messages.end(), kInputErrorMessage) == window.messages.end();
}

// The box Start could not read: the first in its order whose text is no number; else the first whose
// number Start's arithmetic refuses (m1 = 1E308, L2 = 0): the one that, put back to its default
// alone, lets Start through. Nothing when no one box is to blame.
std::string culprit(WindowOps& window, const LessonSetUp& setUp, bool fourMethods) {
    for (const Parameter& p : kParameters) {
        const std::string_view text = window.text(p.box);
        const bool ok = p.conversion == Conversion::Counter ? parseInt16(text).has_value() : parseReal(text).has_value();
        if (!ok) return named(p, text);
    }
    const LessonSetUp defaults = DefaultSetUp();
    for (std::size_t i = 0; i < kParameters.size(); ++i) {
        if (setUp.text[i] == defaults.text[i]) continue;
        LessonSetUp trial = setUp;
        trial.text[i] = defaults.text[i];
        if (startTakes(trial, fourMethods)) return named(kParameters[i], setUp.text[i]);
    }
    return {};
}

}  // namespace

std::optional<SetUpForRun> ReadSetUpForRun(const std::string& path, std::ostream& err) {
    auto say = [&](const std::string& message) { err << kMessagePrefix << EscapedForTerminal(message) << '\n' << std::flush; };
    FileBytes file = ReadInputFile(path);
    if (file.failure) {
        say(SetUpErrorLine(path, {0, *file.failure}));
        return std::nullopt;
    }
    auto parsed = ParseSetUpFile(file.bytes);
    if (const auto* bad = std::get_if<SetUpFileError>(&parsed)) {
        say(SetUpErrorLine(path, *bad));
        return std::nullopt;
    }
    return SetUpForRun{std::get<LessonSetUp>(std::move(parsed)), file.identity};
}

namespace {

int runBatch(const BatchRequest& request, std::ostream& out, std::ostream& err, Progress progress) {
    auto say = [&](const std::string& message) { err << kMessagePrefix << EscapedForTerminal(message) << '\n' << std::flush; };
    const auto read = ReadSetUpForRun(request.setUpFile, err);
    if (!read) return kBatchBadInput;
    const LessonSetUp& setUp = read->setUp;
    const bool toStandardOutput = !request.output || *request.output == "-";
    // by any name, standard output opened onto it by the shell included
    if (read->identity && IdentityOf(request.output.value_or("-")) == read->identity) {
        say(Fill(kOutputIsSetUp, {{"{output}", toStandardOutput ? std::string(kStandardOutput) : "--output " + quoted(*request.output)},
                                  {"{file}", quoted(request.setUpFile)}}));
        return kBatchBadInput;
    }
    if (const auto refusal = RunBoundRefusal(setUp, {.seconds = request.seconds})) {  // the recording is bounded
        say(*refusal);
        return kBatchBadInput;
    }

    // the window as it loads, then the set-up put in
    HeadlessWindow window;
    window.fourMethods = request.allMethods;
    window.apply(setUp);
    HeadlessSurface mechanismView(kMechanismViewWidth, kMechanismViewHeight);
    HeadlessSurface oscillogram(kOscillogramWidth, kOscillogramHeight);
    Sim sim(window, mechanismView, oscillogram);
    Load(sim);  // as the window loads: the constants, then both grids

    RunRecording recording(window);
    sim.updates = &recording;
    ProgressBar bar(err, progress != Progress::Off, request.seconds);
    if (progress == Progress::Lines) bar.useLines();
    InterruptGuard interrupts;  // a signal ends the run at its next update; the rows so far are written
    int interrupted = 0;
    // at each update's pump: the run ends once model time has reached S (a run whose time stands
    // still is stopped by the run loop)
    window.onPump = [&] {
        const double t = sim.s.T;
        if ((interrupted = InterruptSignal())) return false;
        bar.show(t);
        return t < request.seconds;
    };
    Start(sim);
    bar.finish();
    ResetInterruptSignal();  // the run is over: a signal from now on stops the writing

    int status = kBatchOk;
    if (recording.setUp()) {  // Start got as far as its run: the recording is written, even after an error
        const Producer csv = [&](std::ostream& o) { WriteCsv(o, recording); };
        if (!toStandardOutput) {
            if (auto failure = WriteOutputFile(*request.output, csv)) {
                say(Fill(kNotSaved, {{"{file}", quoted(*request.output)}, {"{reason}", *failure}}));
                status = kBatchRunFailed;
            }
        } else {
            WriteCsv(out, recording, ByteOrderMark::Omitted);  // the byte-order mark is for a file
            out.flush();
            if (!out) {
                const auto* fd = dynamic_cast<FdStreamBuf*>(out.rdbuf());
                const int e = fd && fd->error() ? fd->error() : EIO;
                say(Fill(kNotWritten, {{"{reason}", e == EINTR && InterruptSignal() ? std::string(kInterrupted) : SystemReason(e)}}));
                status = kBatchRunFailed;
            }
        }
    }
    for (const std::string& message : window.messages) {
        say(oneLine(message) + (message == kInputErrorMessage ? culprit(window, setUp, window.fourMethods) : std::string()));
        status = kBatchRunFailed;
    }
    if (interrupted) {
        char buf[kRealTextSize];
        say(Fill(kStoppedBySignal, {{"{signal}", SignalName(interrupted)}, {"{time}", formatReal(sim.s.T, buf)}})
            + (status == kBatchOk ? std::string(kWrittenSoFar) : std::string()));
        status = kBatchRunFailed;
    }
    return status;
}

}  // namespace

// Out of memory anywhere (the recording, a row, the CSV) ends the command with its message: the
// writer's temporary is removed as the exception leaves it, so the old file is kept.
int RunBatch(const BatchRequest& request, std::ostream& out, std::ostream& err, Progress progress) {
    try {
        return runBatch(request, out, err, progress);
    } catch (const std::bad_alloc&) {
        err << kMessagePrefix << kOutOfMemory << '\n' << std::flush;
        return kBatchRunFailed;
    }
}

}  // namespace vendrimar::lesson
