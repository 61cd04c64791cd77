// What a screen reader is told: both windows are frames, the pictures and the sketch have names
// and descriptions, and a whole lesson can be given by keyboard alone, each control reached by Tab
// and known by its accessible name.

#include <QAccessible>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "WindowTestSupport.h"
#include "ui/Form2.h"

using namespace vendrimar;
using namespace vendrimar::uitest;

namespace {

QAccessibleInterface* accessible(QObject* o) { return QAccessible::queryAccessibleInterface(o); }
QString nameOf(QObject* o) { return accessible(o)->text(QAccessible::Name); }
QString descriptionOf(QObject* o) { return accessible(o)->text(QAccessible::Description); }

// Presses Tab (or Shift+Tab) until the focused control is called `name`, as a screen reader would
// read it out; false when a round of the window does not come to it.
bool tabTo(const QString& name, bool forward = true) {
    QWidget* first = QApplication::focusWidget();
    for (int i = 0; i < 120; ++i) {
        QTest::keyClick(QApplication::focusWidget(), forward ? Qt::Key_Tab : Qt::Key_Backtab);
        QWidget* now = QApplication::focusWidget();
        if (nameOf(now) == name) return true;
        if (now == first) return false;
    }
    return false;
}

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

    Form1* form = nullptr;
    std::shared_ptr<std::vector<Message>> messages;

private slots:
    void init() {
        form = new Form1;
        form->show();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form));
        messages = recordMessages(*form);
    }
    void cleanup() {
        if (form && form->aboutWindow()) delete form->aboutWindow();
        delete form;
    }

    void bothWindowsAreFrames() {
        QCOMPARE(accessible(form)->role(), QAccessible::Window);
        QCOMPARE(nameOf(form), QStringLiteral("Vendrimar1"));
        form->controls().Command[6]->click();
        QCOMPARE(accessible(form->aboutWindow())->role(), QAccessible::Window);
        QCOMPARE(nameOf(form->aboutWindow()), QStringLiteral("About"));
        // the frames keep their children: the tree from the window down reaches every button
        QAccessibleInterface* window = accessible(form);
        int buttons = 0;
        for (int i = 0; i < window->childCount(); ++i) buttons += window->child(i)->role() == QAccessible::Button;
        QCOMPARE(buttons, 7);
    }

    // the pictures, the sketch and the help text say what they are and what they show
    void picturesSketchAndHelpTextAreNamed_data() {
        QTest::addColumn<QString>("object");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shows");  // a word the description must hold
        QTest::newRow("mechanism view") << "Picture1" << "Картина механизма" << "кривошип";
        QTest::newRow("oscillogram") << "Picture2" << "Осциллограмма" << "времени";
        QTest::newRow("sketch") << "Image1" << "Схема обозначений" << "Fx21";
        QTest::newRow("help text") << "Text1" << "Справка" << "Закрыть";
    }
    void picturesSketchAndHelpTextAreNamed() {
        QFETCH(QString, object);
        QFETCH(QString, name);
        QFETCH(QString, shows);
        QWidget* w = nullptr;
        if (object == QStringLiteral("Text1")) {
            form->controls().Command[6]->click();
            w = form->aboutWindow()->Text1;
        } else {
            w = form->findChild<QWidget*>(object);
        }
        QCOMPARE(nameOf(w), name);
        QVERIFY2(descriptionOf(w).contains(shows), qPrintable(descriptionOf(w)));
        if (object.startsWith(QStringLiteral("Picture"))) QCOMPARE(accessible(w)->role(), QAccessible::Graphic);
    }

    // a box is named by its caption and described as its tooltip: what it holds, unit and default
    void aBoxIsDescribedAsItsTooltip() {
        QLineEdit* step = form->controls().text(TextBox::Text18);
        QCOMPARE(nameOf(step), QStringLiteral("шаг решения уравнений, с"));
        QVERIFY(descriptionOf(step).startsWith(QStringLiteral("Шаг интегрирования")));
        QVERIFY(descriptionOf(step).contains(QStringLiteral("По умолчанию 0,00001.")));
        QVERIFY(!descriptionOf(step).contains(QLatin1Char('<')));  // words, not markup
    }

    // A lesson by keyboard alone: NC0 set, Start, Stop, Continue, Stop, About and back, every
    // control reached by Tab and known by the name a screen reader reads
    void aWholeRunByKeyboardAlone() {
        form->controls().text(TextBox::Text9)->setFocus();  // the first box of the grid
        QVERIFY(tabTo(QStringLiteral("NC0")));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("50"));
        QCOMPARE(form->controls().text(TextBox::Text52)->text(), QStringLiteral("50"));

        // Start; at the run's third update, Tab on to "Остановить" and press it with Space
        QVERIFY(tabTo(QStringLiteral("Начать")));
        bool stopReached = false;
        PumpScript script(*form);
        script.at(3, [&] {
            stopReached = tabTo(QStringLiteral("Остановить"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        });
        script.start();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(stopReached);
        QCOMPARE(form->sim().runDepth, 0);
        QCOMPARE(form->sim().s.NC0, 50);
        const long long stoppedAt = form->windowOps().pumps();
        QCOMPARE(stoppedAt, 3);
        const double stopped = form->sim().s.T;
        // three updates of 50 steps, and Stop acts before a fourth would come
        QVERIFY2(stopped >= 150 * 1e-5 && stopped < 200 * 1e-5, qPrintable(QString::number(stopped)));

        // Continue, stopped two updates later
        QVERIFY(tabTo(QStringLiteral("Продолжить")));
        PumpScript again(*form);
        again.at(stoppedAt + 2, [&] {
            stopReached = tabTo(QStringLiteral("Остановить"), false);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        });
        again.start();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(stopReached);
        QCOMPARE(form->sim().runDepth, 0);
        QCOMPARE(form->windowOps().pumps(), stoppedAt + 2);
        QVERIFY(form->sim().s.T > stopped + 50 * 1e-5);
        QVERIFY(messages->empty());

        // About, Tab to its button past the help text, Escape back to the main window
        QVERIFY(tabTo(QStringLiteral("About")));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        Form2* about = form->aboutWindow();
        QVERIFY(about);
        QVERIFY(QTest::qWaitForWindowActive(about));
        about->Text1->setFocus();
        QVERIFY(tabTo(QStringLiteral("Закрыть")));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!form->aboutWindow());
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form));
        QCOMPARE(nameOf(QApplication::focusWidget()), QStringLiteral("About"));  // where the user left it
    }
};

QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
