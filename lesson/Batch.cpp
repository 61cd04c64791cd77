#include "lesson/Batch.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <ostream>
#include <sstream>
#include <variant>

#include "control/Load.h"
#include "control/Start.h"
#include "lesson/DataTable.h"
#include "lesson/HeadlessSurface.h"
#include "lesson/HeadlessWindow.h"
#include "lesson/ProgressBar.h"
#include "lesson/RunRecording.h"
#include "lesson/SetUpFile.h"

namespace vendrimar::lesson {
namespace {

std::string windowsLineBreaks(std::string text) {
    for (std::size_t p; (p = text.find("\r\n")) != std::string::npos;) text.replace(p, 2, "\n");
    return text;
}

constexpr const char* kStalled = "Модельное время не растёт (шаг решения уравнений не больше нуля): расчёт остановлен";

}  // namespace

FileBytes ReadSetUpBytes(const std::string& path) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) return {{}, "это папка, а не файл"};
    std::ifstream in(path, std::ios::binary);
    if (!in) return {{}, std::string("файл не открывается: ") + std::strerror(errno)};
    std::string bytes(kMaxSetUpFileBytes + 1, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (in.bad()) return {{}, "файл не читается"};
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return {std::move(bytes), std::nullopt};
}

std::optional<std::string> WriteFileAtomically(const std::string& path, const std::string& bytes) {
    const std::filesystem::path target(path);
    std::string temp = (target.parent_path() / ("." + target.filename().string() + ".XXXXXX")).string();
    if (target.parent_path().empty()) temp = "." + target.filename().string() + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) return std::string("не удалось создать файл рядом с ") + path + ": " + std::strerror(errno);
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            const std::string why = std::strerror(errno);
            ::close(fd);
            ::unlink(temp.c_str());
            return "запись не удалась: " + why;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        const std::string why = std::strerror(errno);
        ::unlink(temp.c_str());
        return "запись не удалась: " + why;
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        const std::string why = std::strerror(errno);
        ::unlink(temp.c_str());
        return "файл не заменён: " + why;
    }
    return std::nullopt;
}

int RunBatch(const BatchRequest& request, std::ostream& out, std::ostream& err, bool progress) {
    const FileBytes file = ReadSetUpBytes(request.setUpFile);
    if (file.failure) {
        err << SetUpErrorMessage(request.setUpFile, {0, *file.failure}) << '\n';
        return kBatchBadInput;
    }
    const auto parsed = ParseSetUpFile(file.bytes);
    if (const auto* bad = std::get_if<SetUpFileError>(&parsed)) {
        err << SetUpErrorMessage(request.setUpFile, *bad) << '\n';
        return kBatchBadInput;
    }

    // the window as it loads, then the set-up put in
    HeadlessWindow window;
    window.apply(std::get<LessonSetUp>(parsed));
    HeadlessSurface mechanismView(kMechanismViewWidth, kMechanismViewHeight);
    HeadlessSurface oscillogram(kOscillogramWidth, kOscillogramHeight);
    Sim sim(window, mechanismView, oscillogram);
    Load(sim);  // as the window loads: the constants, then both grids

    RunRecording recording(window);
    sim.updates = &recording;
    ProgressBar bar(err, progress, request.seconds);
    bool stalled = false;
    double lastTime = -std::numeric_limits<double>::infinity();
    // at each update's pump: the run ends once model time has reached S
    window.onPump = [&] {
        const double t = sim.s.T;
        bar.show(t);
        if (t >= request.seconds) return false;
        if (!(t > lastTime)) {
            stalled = true;
            return false;
        }
        lastTime = t;
        return true;
    };
    Start(sim);
    bar.finish();

    int status = kBatchOk;
    if (recording.setUp()) {  // Start got as far as its run: the recording is written, even after an error
        std::ostringstream csv;
        WriteCsv(csv, recording);
        if (request.output) {
            if (auto failure = WriteFileAtomically(*request.output, csv.str())) {
                err << "Данные не сохранены в файл «" << *request.output << "»: " << *failure << '\n';
                status = kBatchRunFailed;
            }
        } else {
            out << csv.str() << std::flush;
        }
    }
    for (const std::string& message : window.messages) {
        err << windowsLineBreaks(message) << '\n';
        status = kBatchRunFailed;
    }
    if (stalled) {
        err << kStalled << '\n';
        status = kBatchRunFailed;
    }
    return status;
}

}  // namespace vendrimar::lesson
