// The windows by keyboard alone: the About window lets the focus out and closes on Escape, Enter
// presses a focused button, Tab enters each option group at its selected option, the run buttons'
// function keys work from a text box, and a box that could not be read gets the focus.

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "WindowTestSupport.h"
#include "core/Parameters.h"
#include "ui/Form2.h"

using namespace vendrimar;
using namespace vendrimar::uitest;

Q_DECLARE_METATYPE(Qt::Key)

class KeyboardTest : public QObject {
    Q_OBJECT

    Form1* form = nullptr;
    std::shared_ptr<std::vector<Message>> messages;

    QPushButton* command(int n) { return form->controls().Command[n]; }
    QLineEdit* box(TextBox b) { return form->controls().text(b); }
    QRadioButton* option(OptionButton o) { return form->controls().option(o); }
    static void key(QWidget* to, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(to, k, m); }

    // The widgets Tab (or Shift+Tab) visits from `from` until it comes back, each once.
    QList<QWidget*> walkTabs(QWidget* from, bool forward) {
        from->setFocus();
        QList<QWidget*> seen;
        for (int i = 0; i < 200; ++i) {
            key(QApplication::focusWidget(), forward ? Qt::Key_Tab : Qt::Key_Backtab);
            QWidget* now = QApplication::focusWidget();
            if (now == from || seen.contains(now)) break;
            seen << now;
        }
        return seen;
    }
    Form2* openAbout() {
        command(6)->click();
        Form2* about = form->aboutWindow();
        about->activateWindow();
        [&] { QVERIFY(QTest::qWaitForWindowActive(about)); }();
        return about;
    }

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

    // Tab and Shift+Tab lead out of the help text, which stays editable; Escape closes the window
    void theAboutWindowIsNoTrap() {
        Form2* about = openAbout();
        about->Text1->setFocus();
        const QString before = about->Text1->toPlainText();
        key(about->Text1, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), about->Command1);
        QCOMPARE(about->Text1->toPlainText(), before);  // no tab character went in
        key(about->Command1, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), about->Text1);
        key(about->Text1, Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), about->Command1);
        key(about->Command1, Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), about->Text1);
        QTest::keyClicks(about->Text1, QStringLiteral("xyz"));
        QVERIFY(about->Text1->toPlainText().contains(QStringLiteral("xyz")));

        QPointer<Form2> alive(about);
        key(about->Text1, Qt::Key_Escape);
        QVERIFY(!form->aboutWindow());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!alive);
    }

    void enterPressesAFocusedButton_data() {
        QTest::addColumn<Qt::Key>("pressed");
        QTest::newRow("Return") << Qt::Key_Return;
        QTest::newRow("Enter of the keypad") << Qt::Key_Enter;
        QTest::newRow("Space") << Qt::Key_Space;
    }
    void enterPressesAFocusedButton() {
        QFETCH(Qt::Key, pressed);
        const Qt::KeyboardModifiers keypad = pressed == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
        command(6)->setFocus();
        key(command(6), pressed, keypad);  // "About"
        Form2* about = form->aboutWindow();
        QVERIFY(about);
        about->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(about));
        about->Command1->setFocus();
        key(about->Command1, pressed, keypad);  // "Закрыть"
        QVERIFY(!form->aboutWindow());

        // "Начать": a whole run, stopped at its second update
        PumpScript script(*form);
        script.at(2, [&] { command(2)->click(); });
        script.start();
        command(1)->setFocus();
        key(command(1), pressed, keypad);
        QCOMPARE(script.ranAt(0), 2);
        QVERIFY(form->sim().s.T > 0);
        QCOMPARE(form->sim().runDepth, 0);
    }

    // Enter in a text box presses nothing, and a held Enter on a button presses it once
    void enterPressesOnlyTheFocusedButtonOnce() {
        box(TextBox::Text9)->setFocus();
        key(box(TextBox::Text9), Qt::Key_Return);
        QCOMPARE(form->windowOps().pumps(), 0);
        QVERIFY(!form->aboutWindow());

        command(6)->setFocus();
        QKeyEvent repeated(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(command(6), &repeated);
        QVERIFY(!form->aboutWindow());
        key(command(6), Qt::Key_Return, Qt::ShiftModifier);
        QVERIFY(!form->aboutWindow());
    }

    // Tab and Shift+Tab visit every group once, at its selected option, and every box and button
    void tabEntersEachGroupAtItsSelection_data() {
        QTest::addColumn<QList<OptionButton>>("clicked");
        QTest::addColumn<QList<OptionButton>>("expected");
        using enum OptionButton;
        QTest::newRow("as the window opens") << QList<OptionButton>{} << QList<OptionButton>{Option8, Option5, Option2};
        QTest::newRow("Lagrange, sine law, test mode")
            << QList<OptionButton>{Option9, Option4, Option1} << QList<OptionButton>{Option8, Option4, Option1};
        QTest::newRow("Lagrange, sine law, solution")
            << QList<OptionButton>{Option9, Option4} << QList<OptionButton>{Option9, Option4, Option2};
    }
    void tabEntersEachGroupAtItsSelection() {
        QFETCH(QList<OptionButton>, clicked);
        QFETCH(QList<OptionButton>, expected);
        for (OptionButton o : clicked) form->clickOption(o);
        for (OptionButton o : expected) QVERIFY(option(o)->isChecked());
        QList<QRadioButton*> expectedOptions;
        for (OptionButton o : expected) expectedOptions << option(o);
        for (bool forward : {true, false}) {
            const QList<QWidget*> stops = walkTabs(box(TextBox::Text30), forward);
            QList<QRadioButton*> options;
            int edits = 0, buttons = 0;
            for (QWidget* w : stops) {
                if (auto* o = qobject_cast<QRadioButton*>(w)) options << o;
                edits += qobject_cast<QLineEdit*>(w) != nullptr;
                buttons += qobject_cast<QPushButton*>(w) != nullptr;
            }
            if (!forward) std::reverse(options.begin(), options.end());
            QCOMPARE(options, expectedOptions);
            QCOMPARE(buttons, 7);
            QCOMPARE(edits + 1, expected.front() == OptionButton::Option8 ? 44 : 32);  // Text30 is where it began
        }
    }

    // within a group the arrow keys still move from option to option
    void arrowsMoveWithinAGroup() {
        option(OptionButton::Option5)->setFocus();
        key(option(OptionButton::Option5), Qt::Key_Left);
        QCOMPARE(QApplication::focusWidget(), option(OptionButton::Option4));
    }

    // the function keys press the run buttons from anywhere in the window, a text box included,
    // and leave its text as it was
    void functionKeysRunTheButtons() {
        QLineEdit* typing = box(TextBox::Text9);
        typing->setFocus();
        PumpScript script(*form);
        script.at(2, [&] { key(QApplication::focusWidget(), Qt::Key_F6); });  // "Остановить"
        script.start();
        key(typing, Qt::Key_F5);  // "Начать"
        QTRY_VERIFY(script.ranAt(0) >= 2 && form->sim().runDepth == 0);
        const double stopped = form->sim().s.T;
        QVERIFY(stopped > 0);

        key(typing, Qt::Key_F8);  // "Сделать NC0 шагов решения": one update's worth
        QTRY_VERIFY(form->sim().s.T > stopped);
        QTRY_COMPARE(form->sim().runDepth, 0);
        QVERIFY(std::fabs(form->sim().s.T - stopped - 100 * 1e-5) < 1e-9);

        const double stepped = form->sim().s.T;
        PumpScript again(*form);
        again.at(form->windowOps().pumps() + 3, [&] { key(QApplication::focusWidget(), Qt::Key_F6); });
        again.start();
        key(typing, Qt::Key_F7);  // "Продолжить"
        QTRY_VERIFY(again.ranAt(0) > 0 && form->sim().runDepth == 0);
        QVERIFY(form->sim().s.T > stepped + 100 * 1e-5);
        QCOMPARE(typing->text(), QStringLiteral("10"));
        QVERIFY(messages->empty());
    }

    // After the input message the box that could not be read has the focus, its text selected
    void theUnreadableBoxGetsTheFocus_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::newRow("empty mass") << "Text1" << "";
        QTest::newRow("decimal point in the step") << "Text18" << "0.00001";
        QTest::newRow("NC0 beyond 16 bits") << "Text52" << "40000";
        QTest::newRow("the last box read") << "Text16" << "abc";
        QTest::newRow("the first box read") << "Text9" << "1e";
    }
    void theUnreadableBoxGetsTheFocus() {
        QFETCH(QString, name);
        QFETCH(QString, text);
        auto* edit = form->findChild<QLineEdit*>(name);
        edit->setText(text);
        command(1)->setFocus();
        command(1)->click();
        QCOMPARE(messages->size(), size_t(1));
        QCOMPARE(messages->front().text, QString::fromUtf8("Введите правильно данные"));
        QCOMPARE(QApplication::focusWidget(), edit);
        QCOMPARE(edit->text(), text);
        QCOMPARE(edit->selectedText(), text);
        if (!text.isEmpty()) QVERIFY(edit->hasSelectedText());
    }

    // a box hidden with its method cannot take the focus: it stays where it was
    void aHiddenUnreadableBoxLeavesTheFocus() {
        form->clickOption(OptionButton::Option9);
        box(TextBox::Text20)->setText(QStringLiteral("abc"));
        command(1)->setFocus();
        command(1)->click();
        QCOMPARE(messages->size(), size_t(1));
        QCOMPARE(QApplication::focusWidget(), command(1));
    }

    // ... but the method that shows it is marked, its tooltip naming the box, and choosing it puts
    // the focus in the box with its text selected; the mark goes with that
    void aHiddenUnreadableBoxIsShownByItsMethod_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("kF") << "Text20";
        QTest::newRow("kj") << "Text21";
    }
    void aHiddenUnreadableBoxIsShownByItsMethod() {
        QFETCH(QString, name);
        auto* edit = form->findChild<QLineEdit*>(name);
        QRadioButton* elastic = option(OptionButton::Option8);
        const QString tip = elastic->toolTip();
        const QColor colour = elastic->palette().color(QPalette::WindowText);
        form->clickOption(OptionButton::Option9);
        edit->setText(QStringLiteral("abc"));
        command(1)->setFocus();
        command(1)->click();
        QCOMPARE(messages->size(), size_t(1));
        QCOMPARE(messages->front().text, QString::fromUtf8("Введите правильно данные"));
        QCOMPARE(QApplication::focusWidget(), command(1));
        QVERIFY(!edit->isVisible());
        const std::string_view label = FindParameter(static_cast<TextBox>(name.mid(4).toInt()))->label;
        QVERIFY2(elastic->toolTip().contains(QString::fromUtf8(label.data(), static_cast<qsizetype>(label.size()))),
                 qPrintable(elastic->toolTip()));
        QVERIFY(elastic->palette().color(QPalette::WindowText) != colour);

        QTest::mouseClick(elastic, Qt::LeftButton);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(edit));
        QVERIFY(edit->isVisible());
        QCOMPARE(edit->selectedText(), QStringLiteral("abc"));
        QCOMPARE(elastic->toolTip(), tip);
        QCOMPARE(elastic->palette().color(QPalette::WindowText), colour);
    }

    // a box the run reads again at each update, spoilt during the run
    void aReReadBoxGetsTheFocus_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("Mx") << "Text12";
        QTest::newRow("the step") << "Text18";
        QTest::newRow("the offset") << "Text22";
    }
    void aReReadBoxGetsTheFocus() {
        QFETCH(QString, name);
        auto* edit = form->findChild<QLineEdit*>(name);
        PumpScript script(*form);
        script.at(2, [&] { edit->setText(QStringLiteral("x")); });
        script.start();
        command(1)->setFocus();
        command(1)->click();
        QCOMPARE(messages->size(), size_t(1));
        QCOMPARE(QApplication::focusWidget(), edit);
        QCOMPARE(edit->selectedText(), QStringLiteral("x"));
    }

    // a failure of the arithmetic, every box readable, moves the focus nowhere
    void anArithmeticFailureLeavesTheFocus() {
        box(TextBox::Text5)->setText(QStringLiteral("0"));  // L2 = 0
        box(TextBox::Text7)->setText(QStringLiteral("1E+300"));
        command(1)->setFocus();
        command(1)->click();
        QVERIFY(!messages->empty());
        QCOMPARE(QApplication::focusWidget(), command(1));
    }
};

QTEST_MAIN(KeyboardTest)
#include "KeyboardTest.moc"
