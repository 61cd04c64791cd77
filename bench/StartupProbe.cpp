// Start-up as the user meets it: a fresh process is launched and timed until its main window has
// been painted once. The child is this program itself, started with the probe argument: it does what
// the program's main does, and writes one byte to the pipe it was given at the window's first paint.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <chrono>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "bench/WindowBenchmarks.h"
#include "ui/AppIcon.h"
#include "ui/Form1.h"

extern char** environ;

namespace vendrimar::bench {
namespace {

class FirstPaint final : public QObject {
public:
    explicit FirstPaint(int fd) : fd_(fd) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && fd_ >= 0) {
            const char shown = 1;
            [[maybe_unused]] const auto written = write(fd_, &shown, 1);
            close(fd_);
            fd_ = -1;
            QCoreApplication::exit(0);
        }
        return false;
    }

private:
    int fd_;
};

void BM_Startup(benchmark::State& state, std::string program) {
    for (auto _ : state) {
        int fds[2];
        if (pipe(fds) != 0) {
            state.SkipWithError("no pipe");
            return;
        }
        const std::string fd = std::to_string(fds[1]);
        char* argv[] = {program.data(), const_cast<char*>(kStartupProbeArgument),
                        const_cast<char*>(fd.c_str()), nullptr};

        const auto launched = std::chrono::steady_clock::now();
        pid_t child = 0;
        if (posix_spawn(&child, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
            state.SkipWithError("the program could not be launched");
            return;
        }
        close(fds[1]);
        char shown = 0;
        const bool painted = read(fds[0], &shown, 1) == 1;
        const auto elapsed = std::chrono::steady_clock::now() - launched;
        close(fds[0]);
        int status = 0;
        waitpid(child, &status, 0);
        if (!painted) {
            state.SkipWithError("the window was never painted");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(elapsed).count());
    }
}

}  // namespace

int RunStartupProbe(int argc, char** argv) {
    const int fd = argc > 2 ? std::stoi(argv[2]) : -1;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vendrimar"));
    QApplication::setWindowIcon(ui::appIcon());
    auto* form1 = new Form1;
    FirstPaint firstPaint(fd);
    form1->installEventFilter(&firstPaint);
    form1->show();
    const int status = QApplication::exec();
    delete form1;
    return status;
}

void RegisterStartupBenchmark(const char* program, const std::string& platform) {
    benchmark::RegisterBenchmark(("Startup/" + platform).c_str(), BM_Startup, std::string(program))
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(5);
}

}  // namespace vendrimar::bench
