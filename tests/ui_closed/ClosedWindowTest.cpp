// Presses that reach the main window after "Выход": at idle, where the close has already scheduled the
// window's destruction, and inside a run's pump, where the window lives until the run unwinds. No
// handler of a closed window may act (no run, no grid drawn, no message, no About window, no option or
// box changed), and nothing may touch the window after it is destroyed.
//
// Offscreen, the presses are queued mouse events or clicks sent inside the pump. Under X11 (Xvfb),
// when xdotool is there, they are real pointer clicks at the buttons' places, read by Qt from the
// server's queue back to back, as a quick user makes them.

#include <QGuiApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <optional>

#include "ui/Form2.h"
#include "WindowTestSupport.h"

using namespace vendrimar;
using namespace vendrimar::uitest;

namespace {

int aboutWindows() {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<Form2*>(w)) ++n;
    return n;
}

bool realPointer() {
    return QGuiApplication::platformName() == QStringLiteral("xcb")
        && !QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty();
}

// One press of the user's: a click on the widget, or, with keys, those keys typed into it.
struct Press {
    QWidget* target;
    QString keys;
};

// Makes the presses one after the other, as fast as the platform lets a user: under X11 real clicks
// and keys through the server, all sent before Qt reads any of them; otherwise events queued together.
void pressBackToBack(const std::vector<Press>& presses) {
    if (realPointer()) {
        QStringList args;
        for (const Press& p : presses) {
            const QPoint at = p.target->mapToGlobal(p.target->rect().center());
            args << QStringLiteral("mousemove") << QString::number(at.x()) << QString::number(at.y())
                 << QStringLiteral("click") << QStringLiteral("1");
            if (!p.keys.isEmpty()) args << QStringLiteral("type") << p.keys;
        }
        QCOMPARE(QProcess::execute(QStringLiteral("xdotool"), args), 0);
        return;
    }
    for (const Press& p : presses) {
        QWidget* w = p.target;
        if (!p.keys.isEmpty()) {
            for (QChar key : p.keys) {
                QCoreApplication::postEvent(w, new QKeyEvent(QEvent::KeyPress, key.unicode(), Qt::NoModifier, key));
                QCoreApplication::postEvent(w, new QKeyEvent(QEvent::KeyRelease, key.unicode(), Qt::NoModifier, key));
            }
            continue;
        }
        const QPointF at = w->rect().center();
        const QPointF global = w->mapToGlobal(at);
        QCoreApplication::postEvent(
            w, new QMouseEvent(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
        QCoreApplication::postEvent(
            w, new QMouseEvent(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
    }
}

// What the main window shows and holds, to tell whether anything acted on it after the close.
struct WindowSnapshot {
    explicit WindowSnapshot(Form1& form) {
        const ui::Form1Controls& c = form.controls();
        picture1 = c.Picture1->image();
        picture2 = c.Picture2->image();
        for (QLineEdit* box : c.Text)
            if (box) texts << box->text();
        for (QRadioButton* option : form.findChildren<QRadioButton*>())
            options << (option->isChecked() ? 1 : 0) + (option->isEnabled() ? 2 : 0);
    }
    bool operator==(const WindowSnapshot&) const = default;
    QImage picture1, picture2;
    QStringList texts;
    QList<int> options;
};

// Looks at the window at every turn of any event pump while it exists: the deepest run seen, and
// whether the window changed after it was closed.
class ClosedWindowWatch {
public:
    explicit ClosedWindowWatch(Form1& form) : form_(&form) {
        QObject::connect(&form, &Form1::unloaded, [this] {
            atClose_.emplace(*form_);
            depthAtClose_ = form_->sim().runDepth;
        });
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this] { look(); });
        timer_.start();
    }
    void look() {
        if (!form_) return;
        timer_.start();  // serves a pump that runs inside this very tick as well
        deepest_ = std::max(deepest_, form_->sim().runDepth);
        if (atClose_) {
            deepestAfterClose_ = std::max(deepestAfterClose_, form_->sim().runDepth - depthAtClose_);
            if (!(WindowSnapshot(*form_) == *atClose_)) changedAfterClose_ = true;
        }
    }
    bool closed() const { return atClose_.has_value(); }
    int deepest() const { return deepest_; }
    int deeperRunsAfterClose() const { return deepestAfterClose_; }  // levels begun after the close
    bool changedAfterClose() const { return changedAfterClose_; }

private:
    QPointer<Form1> form_;
    QTimer timer_;
    std::optional<WindowSnapshot> atClose_;
    int depthAtClose_ = 0, deepest_ = 0, deepestAfterClose_ = 0;
    bool changedAfterClose_ = false;
};

}  // namespace

class ClosedWindowTest : public QObject {
    Q_OBJECT

    static QPushButton* command(Form1& form, int n) { return form.controls().Command[n]; }
    static QLineEdit* box(Form1& form, TextBox b) { return form.controls().text(b); }

    // The second press of a pair after Exit, by name. A run rereads its step at every update, so a bad
    // step shows a press that acted only at idle; during a run the nested level shows it.
    static void secondPresses(bool idle) {
        QTest::addColumn<QString>("second");
        for (const char* name : {"Начать", "Начать, bad mass", "Продолжить", "Продолжить, bad step", "NC0",
                                 "NC0, bad step", "About", "Тест", "typing"})
            if (idle || !QByteArray(name).endsWith("bad step")) QTest::newRow(name) << QString::fromUtf8(name);
    }
    // Prepares what the second press needs to show that it acted, and makes Exit and that press.
    static void exitThen(Form1& form, const QString& second) {
        if (second.endsWith(QStringLiteral("bad mass"))) box(form, TextBox::Text1)->setText(QStringLiteral("x"));
        if (second.endsWith(QStringLiteral("bad step"))) box(form, TextBox::Text18)->setText(QStringLiteral("x"));
        Press press{nullptr, {}};
        if (second.startsWith(QStringLiteral("Начать"))) press.target = command(form, 1);
        if (second.startsWith(QStringLiteral("Продолжить"))) press.target = command(form, 3);
        if (second.startsWith(QStringLiteral("NC0"))) press.target = command(form, 10);
        if (second == QStringLiteral("About")) press.target = command(form, 6);
        if (second == QStringLiteral("Тест")) press.target = form.controls().option(OptionButton::Option1);
        if (second == QStringLiteral("typing")) press = {box(form, TextBox::Text1), QStringLiteral("7")};
        pressBackToBack({{command(form, 4), {}}, press});
    }

    static void expectNothingActed(const ClosedWindowWatch& watch, const std::vector<Message>& messages) {
        QVERIFY(watch.closed());
        QVERIFY2(messages.empty(), qPrintable(messages.empty() ? QString() : messages.front().text));
        QCOMPARE(watch.deeperRunsAfterClose(), 0);
        QVERIFY(!watch.changedAfterClose());
        QCOMPARE(aboutWindows(), 0);
    }

private slots:
    void cleanup() {
        for (QWidget* w : QApplication::topLevelWidgets()) delete w;
    }

    // Exit and then a press at idle: the close has scheduled the window's destruction, so a press that
    // started a run would have its pump destroy the window under it (AddressSanitizer reports the use
    // after free); with a bad box a press that acted shows its message after the window has gone.
    void exitThenAPressAtIdle_data() { secondPresses(true); }
    void exitThenAPressAtIdle() {
        QFETCH(QString, second);
        QPointer<Form1> form = new Form1;
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        auto messages = recordMessages(*form);
        {  // a run stopped at its third update leaves the record ready to go on
            PumpScript script(*form);
            script.at(3, [&] { QTest::mouseClick(command(*form, 2), Qt::LeftButton); });
            script.start();
            QTest::mouseClick(command(*form, 1), Qt::LeftButton);
            QVERIFY(!script.runaway());
        }
        ClosedWindowWatch watch(*form);

        exitThen(*form, second);
        QVERIFY(QTest::qWaitFor([&] { return !form; }, 5000));
        QTest::qWait(100);  // whatever the second press set going has had its turn

        expectNothingActed(watch, *messages);
    }

    // Exit and then a press inside the pump of a run: the window lives until the run has unwound, and
    // the run ends at the pump of the close without another level.
    void exitThenAPressDuringARun_data() { secondPresses(false); }
    void exitThenAPressDuringARun() {
        QFETCH(QString, second);
        QPointer<Form1> form = new Form1;
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        auto messages = recordMessages(*form);
        ClosedWindowWatch watch(*form);
        PumpScript script(*form);
        script.at(3, [&] { exitThen(*form, second); });
        script.start();
        QTest::mouseClick(command(*form, 1), Qt::LeftButton);

        QVERIFY(!script.runaway());
        QVERIFY(form);  // destroyed only when control is back in the event loop
        QCOMPARE(form->sim().runDepth, 0);
        QCOMPARE(watch.deepest(), 1);
        watch.look();
        QVERIFY(QTest::qWaitFor([&] { return !form; }, 5000));
        QTest::qWait(100);
        expectNothingActed(watch, *messages);
    }
};

QTEST_MAIN(ClosedWindowTest)
#include "ClosedWindowTest.moc"
