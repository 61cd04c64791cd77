// Fuzzes what the program reads from outside besides the window: the set-up file's parser, the
// command line (as the bytes of argv), and the tables written from a recording of any read-outs.
// The first byte chooses which; the rest is the input. FILES_FUZZER_TRACE=1 prints each command line
// and what it was read as.
//
// Whatever the input, nothing may crash, hang or trip a sanitizer, and:
//  - a set-up the parser accepts is written back to a file that parses to the same set-up, and a
//    refused one names a line of the file (or none) and a reason;
//  - the command line gives one action; a usage error is one line beginning "vendrimar: "; a batch
//    run has a finite positive model time; the file names come back as the very bytes given, and
//    equal the decoded names when the bytes are UTF-8;
//  - the CSV and the tab-separated text of a recording are written whole, a line per row at least.

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "lesson/DataTable.h"
#include "lesson/HeadlessWindow.h"
#include "lesson/RunRecording.h"
#include "lesson/SetUpFile.h"
#include "ui/CommandLine.h"

namespace {

using namespace vendrimar;

void require(bool ok) {
    if (!ok) std::abort();
}

void fuzzSetUp(std::string_view bytes) {
    const auto parsed = lesson::ParseSetUpFile(bytes);
    if (const auto* bad = std::get_if<lesson::SetUpFileError>(&parsed)) {
        require(!bad->reason.empty() && bad->line >= 0);
        require(static_cast<std::size_t>(bad->line) <= bytes.size() + 1);
        return;
    }
    const auto& setUp = std::get<lesson::LessonSetUp>(parsed);
    require(!lesson::UnsavableReason(setUp));  // what a file gave, a file can hold
    const auto again = lesson::ParseSetUpFile(lesson::FormatSetUpFile(setUp));
    require(std::holds_alternative<lesson::LessonSetUp>(again) && std::get<lesson::LessonSetUp>(again) == setUp);
}

bool isUtf8(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())).toStdString() == s; }

void fuzzCommandLine(FuzzedDataProvider& in) {
    std::vector<std::string> arguments;
    while (in.remaining_bytes() > 0 && arguments.size() < 12) arguments.push_back(in.ConsumeRandomLengthString(64));
    const ui::CommandLine line = ui::parseCommandLine(arguments);
    if (std::getenv("FILES_FUZZER_TRACE")) {
        for (const std::string& a : arguments) std::fprintf(stderr, "[%s] ", a.c_str());
        std::fprintf(stderr, "-> action %d, file [%s], output [%s], error %s\n", static_cast<int>(line.action),
                     line.setUpPath.c_str(), line.outputPath.value_or("-none-").c_str(), qPrintable(line.error));
    }
    using Action = ui::CommandLine::Action;
    if (line.action == Action::UsageError) {
        require(line.error.startsWith(QStringLiteral("vendrimar: ")) && !line.error.contains(QLatin1Char('\n')));
        return;
    }
    if (line.action == Action::Batch) {
        require(std::isfinite(line.seconds) && line.seconds > 0);
        require(line.output.has_value() == line.outputPath.has_value());
    }
    if (line.action != Action::Batch && line.action != Action::Window) return;
    // every name is one of the arguments, or the part of one after its "="
    auto given = [&](const std::string& name) {
        for (const std::string& a : arguments)
            if (a == name || (a.size() > name.size() && a.compare(a.size() - name.size(), name.size(), name) == 0
                              && a[a.size() - name.size() - 1] == '='))
                return true;
        return false;
    };
    require(line.setUpPath.empty() || given(line.setUpPath));
    if (line.outputPath) require(given(*line.outputPath));
    bool allUtf8 = true;
    for (const std::string& a : arguments) allUtf8 = allUtf8 && isUtf8(a);
    if (allUtf8) {
        require(line.setUpFile.toStdString() == line.setUpPath);
        if (line.output) require(line.output->toStdString() == *line.outputPath);
    }
}

void fuzzTables(FuzzedDataProvider& in) {
    lesson::HeadlessWindow window;
    lesson::RunRecording recording(window, in.ConsumeIntegralInRange<std::size_t>(1, 8));
    recording.runStarted();
    std::size_t rows = 0;
    while (in.remaining_bytes() > 0 && rows < 32) {
        UpdateReadouts r;
        r.shown = in.ConsumeIntegral<std::uint32_t>() & ((std::uint64_t{1} << kReadoutCount) - 1);
        for (double& v : r.value) v = in.ConsumeFloatingPoint<double>();
        r.model = static_cast<RunModel>(in.ConsumeIntegralInRange<int>(0, 4));
        r.sinusoidalMoment = in.ConsumeBool();
        recording.updateShown(r);
        ++rows;
        if (in.ConsumeIntegralInRange<int>(0, 15) == 0) recording.clear();
    }
    std::ostringstream csv, tsv;
    lesson::WriteCsv(csv, recording);
    lesson::WriteTsv(tsv, recording);
    require(csv.good() && tsv.good());
    const std::string c = csv.str(), t = tsv.str();
    require(static_cast<std::size_t>(std::count(c.begin(), c.end(), '\n')) >= recording.size() + 1);
    require(static_cast<std::size_t>(std::count(t.begin(), t.end(), '\n')) >= recording.size() + 1);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) { return 0; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::uint8_t choice = data[0] % 3;
    const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    FuzzedDataProvider in(data + 1, size - 1);
    if (choice == 0) fuzzSetUp(rest);
    else if (choice == 1) fuzzCommandLine(in);
    else fuzzTables(in);
    return 0;
}
