// Closing the main window during a run, by its Exit button or its close box, with and without the
// About window open: every run level ends at its next pump, the closed window is left alone, and the
// window with its record is destroyed once the run has unwound.

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "WindowTestSupport.h"
#include "ui/Form2.h"

using namespace vendrimar;
using namespace vendrimar::uitest;

class ExitTest : public QObject {
    Q_OBJECT

    static void destroyClosedWindows() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

private slots:
    void closingDuringARun_data() {
        QTest::addColumn<bool>("closeBox");
        QTest::addColumn<bool>("aboutOpen");
        QTest::addColumn<bool>("nested");
        QTest::addColumn<bool>("posted");  // the nested run starts from a posted event
        QTest::newRow("Выход") << false << false << false << false;
        QTest::newRow("close box") << true << false << false << false;
        QTest::newRow("Выход, About open") << false << true << false << false;
        QTest::newRow("close box, About open") << true << true << false << false;
        QTest::newRow("Выход in a nested run") << false << false << true << false;
        QTest::newRow("Выход in a nested run, About open") << false << true << true << false;
        // a nested run begun by a queued event, not inside the pump's timer
        QTest::newRow("close box in a nested run from a posted click") << true << false << true << true;
    }
    void closingDuringARun() {
        QFETCH(bool, closeBox);
        QFETCH(bool, aboutOpen);
        QFETCH(bool, nested);
        QFETCH(bool, posted);
        QPointer<Form1> form = new Form1;
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        auto messages = recordMessages(*form);
        if (aboutOpen) QTest::mouseClick(form->controls().Command[6], Qt::LeftButton);
        QPointer<Form2> about = form->aboutWindow();

        QString timeAtClose;
        int depthAtClose = 0;
        bool unloadedSignal = false;
        connect(form, &Form1::unloaded, [&] { unloadedSignal = true; });
        PumpScript script(*form);
        auto pressStart = [&] { QTest::mouseClick(form->controls().Command[1], Qt::LeftButton); };
        if (nested && posted)
            script.at(2, [&] { QMetaObject::invokeMethod(form, pressStart, Qt::QueuedConnection); });
        else if (nested)
            script.at(2, pressStart);
        script.at(nested ? 5 : 3, [&] {
            // as written, not as shown: during a run the line edit catches up only when a frame is due
            timeAtClose = QString::fromUtf8(form->windowOps().text(TextBox::Text10));
            if (closeBox)
                form->close();
            else
                QTest::mouseClick(form->controls().Command[4], Qt::LeftButton);
            depthAtClose = form->sim().runDepth;
        });
        script.start();
        QTest::mouseClick(form->controls().Command[1], Qt::LeftButton);

        // the run ended at the pump in which the window closed, without another turn
        QVERIFY(form);
        QVERIFY(!script.runaway());
        QCOMPARE(depthAtClose, nested ? 2 : 1);
        QCOMPARE(form->windowOps().pumps(), script.ranAt(nested ? 1 : 0));
        QCOMPARE(form->sim().runDepth, 0);
        QVERIFY(unloadedSignal && !form->isLoaded() && !form->isVisible());
        QVERIFY(!form->windowOps().mainWindowLoaded());
        QCOMPARE(QString::fromUtf8(form->windowOps().text(TextBox::Text10)), timeAtClose);  // T was not written
        QVERIFY(messages->empty());

        destroyClosedWindows();
        QVERIFY(!form);
        QCOMPARE(bool(about), aboutOpen);
        if (about) {
            QVERIFY(about->isVisible());
            delete about;
        }
    }

    // closed while idle it goes at once; the About window it opened stays
    void closingWhileIdle() {
        QPointer<Form1> form = new Form1;
        form->show();
        QTest::mouseClick(form->controls().Command[6], Qt::LeftButton);
        QPointer<Form2> about = form->aboutWindow();
        QTest::mouseClick(form->controls().Command[4], Qt::LeftButton);
        destroyClosedWindows();
        QVERIFY(!form);
        QVERIFY(about && about->isVisible());
        delete about;
    }

    // the program lives while a window is loaded: Exit during a run with the About window open
    // ends the run, and the program ends when the About window is closed after it
    void theProgramEndsWithItsLastWindow() {
        QPointer<Form1> form = new Form1;
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        recordMessages(*form);
        QPointer<Form2> about;
        bool runEnded = false, aliveAfterExit = false;
        PumpScript script(*form);
        script.at(3, [&] { QTest::mouseClick(form->controls().Command[4], Qt::LeftButton); });

        QTimer::singleShot(0, [&] {
            QTest::mouseClick(form->controls().Command[6], Qt::LeftButton);
            about = form->aboutWindow();
            script.start();
            QTest::mouseClick(form->controls().Command[1], Qt::LeftButton);
            runEnded = true;
        });
        QTimer::singleShot(300, [&] {
            aliveAfterExit = about && about->isVisible() && !form;
            if (about) QTest::mouseClick(about->Command1, Qt::LeftButton);
        });
        QTimer watchdog;
        watchdog.setSingleShot(true);
        connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(3); });
        watchdog.start(10000);
        const int status = QCoreApplication::exec();
        watchdog.stop();

        QCOMPARE(status, 0);
        QVERIFY(runEnded);
        QVERIFY(aliveAfterExit);  // the main window was gone and the program still ran
        destroyClosedWindows();
        QVERIFY(!about && !form);
    }
};

QTEST_MAIN(ExitTest)
#include "ExitTest.moc"
