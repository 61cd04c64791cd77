// The main window's answer to a click while the comparison computes: the loaded set-up (Fr = 200,
// M0 = 30, J4 = 1, w10 = 10) compared until model time 2 s (or SECONDS) on other threads, and every 20 ms a
// click (press and release posted to "Очистить графики") timed from its posting to the button's
// clicked signal. Prints the clicks' latencies (median, 99th percentile, largest) and how long the
// comparison took; exits 1 when a click took longer than 50 ms.
//
//   vendrimar_compare_responsiveness [SECONDS]      (QT_QPA_PLATFORM=offscreen or a display)

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <thread>
#include <vector>

#include "core/Parameters.h"
#include "ui/CompareWindow.h"
#include "ui/Form1.h"
#include "ui/LessonTools.h"

int main(int argc, char* argv[]) {
    const QString seconds = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("2");
    QApplication app(argc, argv);
    auto* form = new Form1;
    form->show();
    for (const vendrimar::Parameter& p : vendrimar::kParameters) {
        const std::string_view key = p.key;
        QLineEdit* box = form->controls().text(p.box);
        if (key == "Fr") box->setText(QStringLiteral("200"));
        if (key == "M0") box->setText(QStringLiteral("30"));
        if (key == "J4") box->setText(QStringLiteral("1"));
        if (key == "w10") box->setText(QStringLiteral("10"));
    }
    vendrimar::ui::CompareWindow& compare = form->lessonTools().openComparison();
    compare.findChild<QLineEdit*>(QStringLiteral("compareSeconds"))->setText(seconds);

    QPushButton* target = form->controls().Command[5];  // "Очистить графики"
    std::vector<double> latencies;
    QElapsedTimer clock;
    clock.start();
    qint64 posted = -1;
    QObject::connect(target, &QPushButton::clicked, [&] {
        if (posted >= 0) latencies.push_back(static_cast<double>(clock.nsecsElapsed() - posted) / 1e6);
        posted = -1;
    });
    const QPointF centre(target->width() / 2.0, target->height() / 2.0);
    QTimer probe;
    probe.setInterval(20);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        if (posted >= 0) return;  // the last click still waits
        posted = clock.nsecsElapsed();
        QCoreApplication::postEvent(target, new QMouseEvent(QEvent::MouseButtonPress, centre, target->mapToGlobal(centre),
                                                            Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
        QCoreApplication::postEvent(target, new QMouseEvent(QEvent::MouseButtonRelease, centre, target->mapToGlobal(centre),
                                                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
    });
    QElapsedTimer took;
    QTimer::singleShot(0, [&] {
        took.start();
        compare.start();
        probe.start();
    });
    // what the window shows at the end, read before the event loop ends (and the windows with it)
    bool compared = false;
    QString status;
    double seconds_taken = 0;
    QTimer done;
    done.setInterval(10);
    QObject::connect(&done, &QTimer::timeout, [&] {
        if (compare.running() || !took.isValid()) return;
        probe.stop();
        compared = compare.comparison() != nullptr;
        status = compare.statusText();
        seconds_taken = static_cast<double>(took.elapsed()) / 1000;
        app.quit();
    });
    done.start();
    app.exec();

    if (latencies.empty() || !compared) {
        std::printf("no comparison or no click served (%zu clicks): %s\n", latencies.size(), status.toUtf8().constData());
        return 1;
    }
    std::sort(latencies.begin(), latencies.end());
    const auto at = [&](double q) { return latencies[static_cast<std::size_t>(q * static_cast<double>(latencies.size() - 1))]; };
    std::printf("comparison of the loaded set-up to %s s on %u threads: %.2f s\n", seconds.toUtf8().constData(),
                std::max(1u, std::thread::hardware_concurrency()), seconds_taken);
    std::printf("clicks served meanwhile: %zu; latency median %.2f ms, 99th percentile %.2f ms, largest %.2f ms\n",
                latencies.size(), at(0.5), at(0.99), latencies.back());
    const bool ok = latencies.back() <= 50;
    std::printf("%s: every click within 50 ms\n", ok ? "ok" : "FAILED");
    return ok ? 0 : 1;
}
