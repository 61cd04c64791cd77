// How far a default run gets in the window in a given time, against the same run headless.
//   window_run_speed SECONDS          reports model time per second of the window and of the core
//   window_run_speed SECONDS --show   starts a default run and leaves the window as it is
//   window_run_speed SECONDS --about  the same, with the About window open beside it
//   window_run_speed SECONDS --window only the window painted at display rate (for a profiler)
// Not a test: a measurement, and a way to put a running window in front of a screenshot.

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <cstring>

#include "control/RunSolver.h"
#include "control/Start.h"
#include "core/Constants.h"
#include "fakes/FakeWindow.h"
#include "fakes/RecordingSurface.h"
#include "ui/AppIcon.h"
#include "ui/Form1.h"
#include "ui/QtWindowOps.h"
#include "ui/RepaintThrottle.h"

namespace {

struct Measured {
    double modelSeconds, wallSeconds;
    long long pumps, paints;
};

// A default run in the window, stopped by a timer after `seconds`.
Measured windowRun(double seconds, bool paced) {
    auto* form = new Form1;
    form->show();
    if (!paced) form->removeEventFilter(&form->repaintThrottle());
    QElapsedTimer clock;
    QTimer::singleShot(static_cast<int>(seconds * 1000), form, [form] { form->controls().Command[2]->click(); });
    clock.start();
    form->controls().Command[1]->click();
    const Measured m{form->sim().s.T, clock.elapsed() / 1000.0, form->windowOps().pumps(),
                     form->repaintThrottle().paints()};
    delete form;
    return m;
}

// The same run headless: no window, no drawing.
Measured headlessRun(double seconds) {
    vendrimar::testing::FakeWindow win;
    vendrimar::testing::NullSurface p1, p2;
    vendrimar::Sim sim(win, p1, p2);
    vendrimar::SetConstants(sim.s);
    QElapsedTimer clock;
    win.onPump = [&](int) {
        if (clock.elapsed() >= seconds * 1000) vendrimar::Stop(sim);
    };
    clock.start();
    vendrimar::Start(sim);
    return {sim.s.T, clock.elapsed() / 1000.0, win.pumps, 0};
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const double seconds = argc > 1 ? std::atof(argv[1]) : 5;
    const bool about = argc > 2 && std::strcmp(argv[2], "--about") == 0;
    if (about || (argc > 2 && std::strcmp(argv[2], "--show") == 0)) {
        QApplication::setWindowIcon(vendrimar::ui::appIcon());
        auto* form = new Form1;
        form->show();
        if (about) form->controls().Command[6]->click();
        QTimer::singleShot(300, form, [form] { form->controls().Command[1]->click(); });
        QTimer::singleShot(static_cast<int>(seconds * 1000), form, [form] { form->controls().Command[2]->click(); });
        return QApplication::exec();
    }
    if (argc > 2 && std::strcmp(argv[2], "--window") == 0) {
        const Measured m = windowRun(seconds, true);
        std::printf("%.4f s of model time per second\n", m.modelSeconds / m.wallSeconds);
        return 0;
    }
    const Measured core = headlessRun(seconds);
    const Measured paced = windowRun(seconds, true);
    const Measured unpaced = windowRun(seconds, false);
    auto report = [](const char* what, const Measured& m) {
        std::printf("%-34s %8.4f s of model time per second, %9.0f updates/s, %6.1f paints/s\n", what,
                    m.modelSeconds / m.wallSeconds, m.pumps / m.wallSeconds, m.paints / m.wallSeconds);
    };
    report("headless core", core);
    report("window, painted at display rate", paced);
    report("window, painted at every update", unpaced);
    return 0;
}
