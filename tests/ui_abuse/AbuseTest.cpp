// The real window abused as an impatient user would: a thousand run presses during a run, a
// thousand About windows opened and closed, Clear pressed at every update of a run, Exit in the middle
// of a deeply nested run with and without the About window. Nothing may crash, nest without bound,
// grow memory, leak (LeakSanitizer in the asan preset) or write to the main window once it is closed.

#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <cstddef>
// the sanitizer's allocator statistics (the header that declares it comes only with clang)
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

#include "control/RunSolver.h"
#include "ui/Form1.h"
#include "ui/Form2.h"
#include "ui/QtWindowOps.h"

using namespace vendrimar;

namespace {

// Bytes the heap holds now, from the allocator in use.
long long HeapInUse() {
#if defined(__SANITIZE_ADDRESS__)
    return static_cast<long long>(__sanitizer_get_current_allocated_bytes());
#else
    return static_cast<long long>(mallinfo2().uordblks);
#endif
}

void DestroyClosedWindows() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

void Click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

// Calls the action at every turn of the run's event pump. A timer does not fire again inside its own
// slot, so it is restarted before the action, which may start a nested run that pumps in its turn.
class AtEveryPump {
public:
    explicit AtEveryPump(std::function<void()> action) : action_(std::move(action)) {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            timer_.start();
            action_();
        });
        timer_.start();
    }

private:
    std::function<void()> action_;
    QTimer timer_;
};

}  // namespace

class AbuseTest : public QObject {
    Q_OBJECT

    QPointer<Form1> form;
    std::vector<QString> messages;

    QPushButton* command(int n) const { return form->controls().Command[n]; }

private slots:
    void init() {
        form = new Form1;
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        messages.clear();
        form->windowOps().setMessageSink([this](const QString& text, const QString&) { messages.push_back(text); });
    }
    void cleanup() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<Form2*>(w)) delete w;
        delete form;
        DestroyClosedWindows();
    }

    // Start, Continue and the NC0 button pressed at a thousand updates: the nesting stays within its
    // bound, every level unwinds, and the heap is no larger after the thousandth press than after the
    // hundredth.
    void aThousandRunPressesDuringARun() {
        int presses = 0, deepest = 0;
        long long heapAtHundred = 0, heapAtThousand = 0;
        AtEveryPump pump([&] {
            deepest = std::max(deepest, form->sim().runDepth);
            if (presses >= 1000) return Click(command(2));  // Stop: every level ends in turn
            ++presses;
            if (presses == 100) heapAtHundred = HeapInUse();
            if (presses % 10 == 0) Click(command(10));      // the NC0 button ends the whole stack
            else if (presses % 2 == 0) Click(command(1));   // Start nests from a fresh state
            else Click(command(3));                         // Continue nests from where it is
        });
        while (presses < 1000) Click(command(1));  // after an NC0 press has unwound it, start again
        heapAtThousand = HeapInUse();
        QCOMPARE(form->sim().runDepth, 0);
        QVERIFY(deepest <= kMaxRunDepth);
        QVERIFY(deepest >= 9);  // nine nested presses come before each NC0 press
        QVERIFY(messages.empty());
        qInfo("deepest %d, heap growth from press 100 to 1000: %lld bytes", deepest,
              heapAtThousand - heapAtHundred);
        QVERIFY(heapAtThousand - heapAtHundred < 256 * 1024);
    }

    // A thousand About windows opened and closed: one at a time, each destroyed, with the event loop's
    // turn between two clicks. Without that turn the offscreen platform's update requests and expose
    // events pile up unhandled in Qt's queues, some 1.3 to 1.6 KB a cycle that no user's program ever
    // holds; with it Qt keeps some tens of bytes a cycle offscreen, about 140 under X11 (Qt 6.4). A
    // leaked About window would keep its help text alone, 28 KB of UTF-16, and its document several
    // times that.
    void aThousandAboutCycles() {
        long long heapAtHundred = 0;
        for (int cycle = 1; cycle <= 1000; ++cycle) {
            Click(command(6));
            QPointer<Form2> about = form->aboutWindow();
            QVERIFY(about && about->isVisible());
            Click(about->Command1);  // "Закрыть"
            QCoreApplication::processEvents();  // what the event loop does between two clicks
            DestroyClosedWindows();
            QVERIFY(!about);
            if (cycle == 100) heapAtHundred = HeapInUse();
        }
        const long long perCycle = (HeapInUse() - heapAtHundred) / 900;
        qInfo("heap growth from cycle 100 to 1000: %lld bytes a cycle", perCycle);
        QVERIFY(perCycle < 512);
    }

    // Clear at every update of a run: the pictures are cleared and their grids drawn while the run
    // goes on drawing from its sweep position; the run is not disturbed.
    void clearAtEveryUpdateOfARun() {
        int clears = 0;
        AtEveryPump pump([&] {
            if (++clears <= 300) Click(command(5));
            else Click(command(2));
        });
        Click(command(1));
        QCOMPARE(clears, 301);
        QCOMPARE(form->sim().runDepth, 0);
        QVERIFY(messages.empty());
        QVERIFY(form->sim().s.Tn > 0.3 - 1e-9);  // 300 updates of 100 steps of 1e-5 s went by
    }

    // Exit in the middle of a run nested twenty deep: every level ends without touching the closed
    // window; the window is destroyed once the stack has unwound; the About window, if open, stays.
    void exitDuringADeeplyNestedRun_data() {
        QTest::addColumn<bool>("aboutOpen");
        QTest::newRow("About closed") << false;
        QTest::newRow("About open") << true;
    }
    void exitDuringADeeplyNestedRun() {
        QFETCH(bool, aboutOpen);
        if (aboutOpen) Click(command(6));
        QPointer<Form2> about = form->aboutWindow();
        int pumpsAfterClose = 0, depthAtClose = 0;
        bool closed = false;
        // the boxes' texts as the run wrote them (a line edit shows them only when a frame is due)
        auto writtenTexts = [&] {
            std::vector<std::string> texts;
            for (size_t id = 0; id < kTextBoxSlots; ++id)
                if (form->controls().Text[id]) texts.emplace_back(form->windowOps().text(static_cast<TextBox>(id)));
            return texts;
        };
        std::vector<std::string> textsAtClose;
        AtEveryPump pump([&] {
            if (closed) return void(++pumpsAfterClose);
            if (form->sim().runDepth < 20) return Click(command(form->sim().runDepth % 2 ? 1 : 3));
            depthAtClose = form->sim().runDepth;
            textsAtClose = writtenTexts();
            closed = true;
            Click(command(4));  // "Выход"
        });
        Click(command(1));
        QCOMPARE(depthAtClose, 20);
        QVERIFY(writtenTexts() == textsAtClose);  // nothing written after the close
        QCOMPARE(pumpsAfterClose, 0);  // every level ended at the pump in which the window closed
        QVERIFY(messages.empty());
        DestroyClosedWindows();
        QVERIFY(!form);
        QCOMPARE(bool(about), aboutOpen);
        if (about) QVERIFY(about->isVisible());
    }
};

QTEST_MAIN(AbuseTest)
#include "AbuseTest.moc"
