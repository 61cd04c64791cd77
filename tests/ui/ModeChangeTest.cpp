// "Тест" and then "Решение" clicked during a run, through the window and through the same simulation
// without a window at the same turns of the event pump: the two end alike, message and read-outs.
//
// While the test mode runs, the rod's and the piston's slots of the state go on with the derivatives
// the elastic model left (the test rotor writes only the crank's), so the longer the test mode lasts
// the farther they drift from the crank pin; back in the solution mode the joints' springs meet that
// gap. The test mode's updates are cheaper than the solution mode's: a click 0,2 s into a default run
// and another 0,05 s later come about 6 500 and 14 500 updates into the run, and there the joints
// blow up and the display handler reports it.

#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "WindowTestSupport.h"
#include "control/RunSolver.h"
#include "control/Start.h"

using namespace vendrimar;
using namespace vendrimar::uitest;

class ModeChangeTest : public QObject {
    Q_OBJECT

private slots:
    void windowEndsAsTheCore_data() {
        QTest::addColumn<int>("testAt");
        QTest::addColumn<int>("solutionAt");
        QTest::addColumn<bool>("blowsUp");
        // the drift of 1,5 s of model time is survived, that of 8 s is not
        QTest::newRow("test mode for 1 500 updates") << 6500 << 8000 << false;
        QTest::newRow("test mode for 8 000 updates") << 6500 << 14500 << true;
    }
    void windowEndsAsTheCore() {
        QFETCH(int, testAt);
        QFETCH(int, solutionAt);
        QFETCH(bool, blowsUp);
        const int stopAt = solutionAt + 3000;

        Form1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        auto messages = recordMessages(form);

        HeadlessTwin twin(form);
        twin.win.onPump = [&](int pump) {
            if (pump == testAt) twin.win.select(OptionButton::Option1);
            if (pump == solutionAt) twin.win.select(OptionButton::Option2);
            if (pump == stopAt) Stop(twin.sim);
        };
        Start(twin.sim);

        PumpScript script(form);
        auto click = [&](OptionButton option) {
            QTest::mouseClick(form.controls().option(option), Qt::LeftButton, {}, QPoint(5, 5));
        };
        script.at(testAt, [&] { click(OptionButton::Option1); });
        script.at(solutionAt, [&] { click(OptionButton::Option2); });
        script.at(stopAt, [&] { Stop(form.sim()); });
        script.start();
        QTest::mouseClick(form.controls().Command[1], Qt::LeftButton);

        QCOMPARE(script.ranAt(1), solutionAt);
        QCOMPARE(messages->size(), twin.win.messages.size());
        QCOMPARE(messages->size(), blowsUp ? 1u : 0u);
        if (blowsUp) {
            QCOMPARE(messages->front().text, fromStd(twin.win.messages.front().text));
            QVERIFY(messages->front().text.contains(QString::fromUtf8("Несовместимость параметров")));
        }
        QCOMPARE(form.windowOps().pumps(), static_cast<long long>(twin.win.pumps));
        for (TextBox box : kReadOuts)
            QCOMPARE(form.controls().text(box)->text(), fromStd(twin.text(box)));
        QCOMPARE(form.controls().Picture1->image(), twin.picture1.image());
        QCOMPARE(form.controls().Picture2->image(), twin.picture2.image());
    }
};

QTEST_MAIN(ModeChangeTest)
#include "ModeChangeTest.moc"
