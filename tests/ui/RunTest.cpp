// Runs made through the window's buttons, compared with the same runs made headless: the read-outs
// and the pictures must come out the same, and the messages must be the program's own.

#include <QLineEdit>
#include <QRadioButton>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <cmath>

#include "WindowTestSupport.h"
#include "control/RunSolver.h"
#include "control/Start.h"
#include "ui/RepaintThrottle.h"

using namespace vendrimar;
using namespace vendrimar::uitest;

namespace {

const QString kInputError = QString::fromUtf8("Введите правильно данные");
const QString kSolvingError = QString::fromUtf8("Ошибка решения уравнений");

}  // namespace

class RunTest : public QObject {
    Q_OBJECT

    Form1* form = nullptr;
    std::shared_ptr<std::vector<Message>> messages;

    void press(int command) { QTest::mouseClick(form->controls().Command[command], Qt::LeftButton); }
    QString shown(TextBox box) { return form->controls().text(box)->text(); }

    void compareWithTwin(HeadlessTwin& twin) {
        for (TextBox box : kReadOuts) {
            if (shown(box) != fromStd(twin.text(box)))
                QFAIL(qPrintable(boxName(box) + ": " + shown(box) + " != " + fromStd(twin.text(box))));
        }
        QCOMPARE(form->controls().Picture1->image(), twin.picture1.image());
        QCOMPARE(form->controls().Picture2->image(), twin.picture2.image());
    }

private slots:
    void init() {
        form = new Form1;
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        messages = recordMessages(*form);
    }
    void cleanup() { delete form; }

    // Start, stopped at its first update, then frame by frame with the NC0 button
    void defaultRunFrameByFrame() {
        HeadlessTwin twin(*form);
        twin.win.onPump = [&](int pump) {
            if (pump == 1) Stop(twin.sim);
        };
        Start(twin.sim);

        PumpScript script(*form);
        script.at(1, [&] { press(2); });
        script.start();
        press(1);
        QCOMPARE(script.ranAt(0), 1);
        compareWithTwin(twin);
        QCOMPARE(twin.sim.s.NC0, 100);

        for (int frame = 1; frame <= 5; ++frame) {
            const double before = form->sim().s.T;
            press(10);
            StepNC0(twin.sim);
            compareWithTwin(twin);
            // one update's worth of steps of 0,00001 s
            QVERIFY(std::fabs(form->sim().s.T - before - 100 * 1e-5) < 1e-12);
        }
        QVERIFY(messages->empty());
        QCOMPARE(form->sim().runDepth, 0);
    }

    void stopEndsTheRunAfterOneMoreStep_data() {
        QTest::addColumn<int>("pump");
        QTest::newRow("first update") << 1;
        QTest::newRow("second update") << 2;
        QTest::newRow("forty-third update") << 43;
    }
    void stopEndsTheRunAfterOneMoreStep() {
        QFETCH(int, pump);
        double stoppedAt = 0;
        PumpScript script(*form);
        script.at(pump, [&] {
            stoppedAt = form->sim().s.T;
            press(2);
        });
        script.start();
        press(1);
        QVERIFY(!script.runaway());
        const long long pressedAt = script.ranAt(0);
        // no further turn of the pump: the next step's update ended the run
        QCOMPARE(form->windowOps().pumps(), pressedAt);
        QVERIFY(std::fabs(form->sim().s.T - stoppedAt - 1e-5) < 1e-12);

        HeadlessTwin twin(*form);
        twin.win.onPump = [&](int p) {
            if (p == pressedAt) Stop(twin.sim);
        };
        Start(twin.sim);
        compareWithTwin(twin);
    }

    // Start reads every input box, the hidden ones too; a bad one stops it before the run
    void badInputGivesTheMessageAndNoRun_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("lagrange");
        QTest::newRow("empty mass") << "Text1" << "" << false;
        QTest::newRow("decimal point in the step") << "Text18" << "0.00001" << false;
        QTest::newRow("NC0 beyond 16 bits") << "Text52" << "40000" << false;
        QTest::newRow("hidden stiffness") << "Text20" << "abc" << true;
        QTest::newRow("hidden friction") << "Text21" << "1 000" << true;
    }
    void badInputGivesTheMessageAndNoRun() {
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(bool, lagrange);
        if (lagrange) QTest::mouseClick(form->controls().option(OptionButton::Option9), Qt::LeftButton);
        auto* edit = form->findChild<QLineEdit*>(box);
        QCOMPARE(edit->isHidden(), lagrange);
        edit->setText(text);
        press(1);
        QCOMPARE(messages->size(), size_t(1));
        QCOMPARE(messages->front().text, kInputError);
        QCOMPARE(messages->front().title, QStringLiteral("Vendrimar"));
        QCOMPARE(form->windowOps().pumps(), 0);  // the run never began
        QCOMPARE(shown(TextBox::Text30), QStringLiteral("Text30"));
        QCOMPARE(shown(TextBox::Text10), QStringLiteral("Text10"));
    }

    // Mx typed over with a non-number: the first update of a call reports it as a solving error,
    // a later one with the composed message
    void typedNonNumberEndsTheRun_data() {
        QTest::addColumn<bool>("duringRun");
        QTest::addColumn<QString>("message");
        QTest::newRow("first update of NC0 steps") << false << kSolvingError;
        QTest::newRow("later update of a run") << true << QString::fromUtf8(kIncompatibleParameters);
    }
    void typedNonNumberEndsTheRun() {
        QFETCH(bool, duringRun);
        QFETCH(QString, message);
        QLineEdit* mx = form->controls().text(TextBox::Text12);
        auto typeOverMx = [mx] {
            mx->selectAll();
            QTest::keyClicks(mx, QStringLiteral("abc"));
        };
        PumpScript script(*form);
        if (duringRun) {
            script.at(3, typeOverMx);
        } else {
            script.at(1, [&] { press(2); });
        }
        script.start();
        press(1);
        if (!duringRun) {
            typeOverMx();
            press(10);
        }
        QCOMPARE(mx->text(), QStringLiteral("abc"));
        QCOMPARE(messages->size(), size_t(1));
        QCOMPARE(messages->front().text, message);
        QCOMPARE(messages->front().title, QStringLiteral("Vendrimar"));
        QCOMPARE(form->sim().runDepth, 0);
        QVERIFY(!script.runaway());
    }

    // without a sink the message is a real box: its title, its text, one OK button and no icon
    void theMessageBoxIsPlain() {
        form->windowOps().setMessageSink({});
        struct Seen {
            QString title, text;
            QMessageBox::Icon icon = QMessageBox::Warning;
            qsizetype buttons = 0;
        } seen;
        QTimer closer;  // runs in the message box's own event loop
        closer.setInterval(10);
        connect(&closer, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            seen = {box->windowTitle(), box->text(), box->icon(), box->buttons().size()};
            if (QAbstractButton* ok = box->button(QMessageBox::Ok)) ok->click();
        });
        closer.start();
        // Mx spoilt after the first update: the next one fails with the composed message
        PumpScript script(*form);
        script.at(1, [&] { form->controls().text(TextBox::Text12)->setText(QStringLiteral("x")); });
        script.start();
        press(1);
        closer.stop();
        QCOMPARE(seen.title, QStringLiteral("Vendrimar"));
        QCOMPARE(seen.text, QString::fromUtf8(kIncompatibleParameters).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        QVERIFY(seen.text.startsWith(QStringLiteral("                ")));
        QCOMPARE(seen.icon, QMessageBox::NoIcon);
        QCOMPARE(seen.buttons, 1);
        QCOMPARE(form->sim().runDepth, 0);
    }

    // a run of many fast updates is painted at display rate, and its end is on screen
    void paintsAtDisplayRate() {
        form->controls().text(TextBox::Text52)->setText(QStringLiteral("1"));
        QLineEdit* time = form->controls().text(TextBox::Text10);
        QString painted;
        struct PaintSpy : QObject {
            QString* painted;
            bool eventFilter(QObject* o, QEvent* e) override {
                if (e->type() == QEvent::Paint) *painted = static_cast<QLineEdit*>(o)->text();
                return false;
            }
        } spy;
        spy.painted = &painted;
        time->installEventFilter(&spy);

        // between the first update and the last, every paint is paced; a tenth of a second of updates
        long long paintsAtFirst = 0, paints = 0;
        QElapsedTimer clock;
        PumpScript script(*form);
        script.at(1, [&] {
            paintsAtFirst = form->repaintThrottle().paints();
            clock.start();
        });
        script.at(
            2,
            [&] {
                paints = form->repaintThrottle().paints() - paintsAtFirst;
                press(2);
            },
            [&] { return clock.elapsed() >= 100; });
        script.start();
        press(1);
        QVERIFY(!script.runaway());
        const qint64 elapsed = clock.elapsed();
        QVERIFY(form->windowOps().pumps() > 100);
        QVERIFY2(paints <= elapsed / ui::RepaintThrottle::kFrameMs + 1 && paints >= 2,
                 qPrintable(QStringLiteral("%1 paints in %2 ms").arg(paints).arg(elapsed)));
        QCOMPARE(painted, time->text());  // the time read-out as the run left it
        QVERIFY(time->text() != QStringLiteral("Text10"));
        time->removeEventFilter(&spy);
    }
};

QTEST_MAIN(RunTest)
#include "RunTest.moc"
