// The demonstration pace: a paced run's model time keeps to the clock, it sleeps rather than spins
// while it waits, Stop, a faster pace and closing the window end a wait at once, and the run's
// numbers and pictures are those of the same run made as fast as possible.

#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <ctime>

#include "WindowTestSupport.h"
#include "control/Start.h"
#include "ui/RunPacer.h"

using namespace vendrimar;
using namespace vendrimar::uitest;
using vendrimar::ui::Pace;

Q_DECLARE_METATYPE(Pace)

class PaceTest : public QObject {
    Q_OBJECT

    Form1* form = nullptr;

    void press(int command) { QTest::mouseClick(form->controls().Command[command], Qt::LeftButton); }
    void setBox(TextBox box, const char* text) { form->controls().text(box)->setText(QString::fromUtf8(text)); }
    static double cpuSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

    // Presses Stop `afterMs` after the run has begun; notes the pump it was pressed in.
    long long stopAfter(int afterMs) {
        long long stoppedAt = -1;
        QTimer::singleShot(afterMs, form, [&] {
            stoppedAt = form->windowOps().pumps();
            press(2);
        });
        press(1);
        return stoppedAt;
    }

private slots:
    void init() {
        form = new Form1;
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        recordMessages(*form);
    }
    void cleanup() { delete form; }

    void theDefaultIsAsFastAsPossible() { QCOMPARE(form->pace(), Pace::AsFastAsPossible); }

    // Paced, a run's model time after its first update advances no faster than the clock allows;
    // it sleeps through the waits; and what it shows is what the unpaced twin shows.
    void pacedRunKeepsToTheClock_data() {
        QTest::addColumn<Pace>("pace");
        QTest::addColumn<double>("clockPerModel");
        QTest::newRow("real time") << Pace::RealTime << 1.0;
        QTest::newRow("slow motion") << Pace::SlowMotion << 10.0;
    }
    void pacedRunKeepsToTheClock() {
        QFETCH(Pace, pace);
        QFETCH(double, clockPerModel);
        form->setPace(pace);
        double firstUpdate = -1;
        QTimer::singleShot(0, form, [&] { firstUpdate = form->sim().s.T; });
        QElapsedTimer clock;
        clock.start();
        const double cpuBefore = cpuSeconds();
        const long long stoppedAt = stopAfter(400);
        const double wall = clock.elapsed() / 1000.0;
        const double cpu = cpuSeconds() - cpuBefore;

        QVERIFY(stoppedAt > 1);
        const double modelSpan = form->sim().s.T - firstUpdate;
        QVERIFY2(firstUpdate > 0 && modelSpan > 0, qPrintable(QString::number(firstUpdate)));
        // the last update's model time was due by the clock (within a timer tick)
        QVERIFY2(modelSpan * clockPerModel <= wall + 0.005,
                 qPrintable(QStringLiteral("model %1 s in %2 s").arg(modelSpan).arg(wall)));
        // and the run went on at the pace, not in a burst at the end
        QVERIFY2(modelSpan * clockPerModel >= 0.5 * (wall - 0.4) , qPrintable(QString::number(modelSpan)));
        QVERIFY2(cpu < 0.5 * wall, qPrintable(QStringLiteral("%1 s of the processor in %2 s").arg(cpu).arg(wall)));
        QVERIFY(form->pacer().waits() > 0);

        HeadlessTwin twin(*form);
        twin.win.onPump = [&](int p) {
            if (p == stoppedAt) Stop(twin.sim);
        };
        Start(twin.sim);
        for (TextBox box : kReadOuts) QCOMPARE(form->controls().text(box)->text(), fromStd(twin.text(box)));
        QCOMPARE(form->controls().Picture1->image(), twin.picture1.image());
        QCOMPARE(form->controls().Picture2->image(), twin.picture2.image());
    }

    // In real time the model time keeps up with the clock, not only behind it: over 2 s of a default
    // run (some thirty times faster unpaced) it lags the clock by less than 0,5 s, which a run at
    // half the pace (1 s behind by then) or a burst at the end would not. The bound leaves room for
    // a loaded machine's stalls, each of which the pacer lets go rather than race to make up.
    void realTimeKeepsUpWithTheClock() {
        form->setPace(Pace::RealTime);
        QElapsedTimer clock;
        double firstUpdate = -1;
        qint64 firstUpdateAt = 0;
        QTimer::singleShot(0, form, [&] {
            firstUpdate = form->sim().s.T;
            firstUpdateAt = clock.nsecsElapsed();
        });
        double lastModel = -1, lastClock = -1;
        QTimer::singleShot(2000, form, [&] {
            lastModel = form->sim().s.T - firstUpdate;
            lastClock = (clock.nsecsElapsed() - firstUpdateAt) / 1e9;
            press(2);
        });
        clock.start();
        press(1);
        QVERIFY(firstUpdate > 0 && lastClock > 1.5);
        const QString seen = QStringLiteral("model %1 s in %2 s").arg(lastModel).arg(lastClock);
        QVERIFY2(lastModel <= lastClock + 0.005, qPrintable(seen));
        QVERIFY2(lastModel >= lastClock - 0.5, qPrintable(seen));
    }

    // An update of 0,3 s of model time is 3 s of the clock in slow motion; each of these ends the
    // wait at once, long before that.
    void aWaitEndsAtOnce_data() {
        QTest::addColumn<int>("how");
        QTest::newRow("Stop") << 0;
        QTest::newRow("the fastest pace chosen") << 1;
        QTest::newRow("the window closed") << 2;
    }
    void aWaitEndsAtOnce() {
        QFETCH(int, how);
        setBox(TextBox::Text52, "30000");
        form->setPace(Pace::SlowMotion);
        QPointer<Form1> alive(form);
        QTimer::singleShot(200, form, [&] {
            if (how == 0) press(2);
            if (how == 1) {
                form->contextMenu()->findChild<QAction*>(QStringLiteral("pace_max"))->trigger();
                QTimer::singleShot(0, form, [&] { press(2); });
            }
            if (how == 2) form->close();
        });
        QElapsedTimer clock;
        clock.start();
        press(1);
        QVERIFY2(clock.elapsed() < 2500, qPrintable(QString::number(clock.elapsed())));
        if (how == 2) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(!alive);
            form = nullptr;
            return;
        }
        QCOMPARE(form->sim().runDepth, 0);
        QCOMPARE(form->pace(), how == 1 ? Pace::AsFastAsPossible : Pace::SlowMotion);
    }

    // Start pressed during a paced run begins the model time anew; the clock follows the new run
    // rather than waiting out the old run's lead.
    void startDuringAPacedRun() {
        setBox(TextBox::Text52, "1000");  // 0,01 s of model time per update
        form->setPace(Pace::RealTime);
        int nested = 0;
        QTimer::singleShot(150, form, [&] {
            ++nested;
            QTimer::singleShot(150, form, [&] { press(2); });
            press(1);
        });
        QElapsedTimer clock;
        clock.start();
        press(1);
        QCOMPARE(nested, 1);
        QVERIFY(form->sim().s.T < 0.5);
        QVERIFY2(form->sim().s.T * 1000 <= clock.elapsed() + 5, qPrintable(QString::number(form->sim().s.T)));
    }

    // the context menu of the free area offers the three paces, the one in force ticked
    void theMenuChoosesThePace() {
        QMenu* menu = form->contextMenu();
        auto* paceMenu = menu->findChild<QMenu*>(QStringLiteral("paceMenu"));
        QVERIFY(paceMenu);
        QCOMPARE(paceMenu->title(), QString::fromUtf8("Темп показа"));
        QStringList captions;
        for (QAction* a : paceMenu->actions()) captions << a->text();
        QCOMPARE(captions, (QStringList{QString::fromUtf8("как можно быстрее"), QString::fromUtf8("реальное время"),
                                        QString::fromUtf8("замедленно (в 10 раз)")}));
        const struct {
            const char* action;
            Pace pace;
        } choices[] = {{"pace_real", Pace::RealTime}, {"pace_slow", Pace::SlowMotion}, {"pace_max", Pace::AsFastAsPossible}};
        for (const auto& c : choices) {
            paceMenu->findChild<QAction*>(QString::fromLatin1(c.action))->trigger();
            QCOMPARE(form->pace(), c.pace);
        }
        form->setPace(Pace::SlowMotion);  // set elsewhere: the tick follows when the menu opens
        emit paceMenu->aboutToShow();
        for (QAction* a : paceMenu->actions())
            QCOMPARE(a->isChecked(), a->objectName() == QStringLiteral("pace_slow"));
    }

    // a right click on the free area opens the menu there
    void rightClickOpensTheMenu() {
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(300, 300), form->mapToGlobal(QPoint(300, 300)));
        QApplication::sendEvent(form, &event);
        QTRY_VERIFY(form->contextMenu()->isVisible());
        form->contextMenu()->close();
    }
};

QTEST_MAIN(PaceTest)
#include "PaceTest.moc"
