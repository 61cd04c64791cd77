// The mode and method options and the three states they keep: which option is selected, whether the
// Lagrange method can be chosen, and whether the twelve boxes of the elastic model are shown.

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include "WindowTestSupport.h"

using namespace vendrimar;
using namespace vendrimar::uitest;

namespace {

constexpr TextBox kElasticBoxes[] = {
    TextBox::Text20, TextBox::Text21, TextBox::Text41, TextBox::Text42, TextBox::Text43, TextBox::Text44,
    TextBox::Text45, TextBox::Text46, TextBox::Text47, TextBox::Text48, TextBox::Text49, TextBox::Text50,
};

enum State { Elastic, Lagrange, Test };

}  // namespace

Q_DECLARE_METATYPE(State)

class OptionsTest : public QObject {
    Q_OBJECT

    Form1* form = nullptr;
    QRadioButton* option(int n) { return form->controls().Option[n]; }

    void verifyState(State state) {
        QCOMPARE(option(1)->isChecked(), state == Test);
        QCOMPARE(option(2)->isChecked(), state != Test);
        QCOMPARE(option(8)->isChecked(), state != Lagrange);
        QCOMPARE(option(9)->isChecked(), state == Lagrange);
        QCOMPARE(option(9)->isEnabled(), state != Test);
        QVERIFY(!option(10)->isEnabled() && !option(10)->isChecked());
        QVERIFY(!option(11)->isEnabled() && !option(11)->isChecked());
        for (TextBox box : kElasticBoxes) QCOMPARE(form->controls().text(box)->isVisible(), state != Lagrange);
        // the labels and the check boxes of the elastic rows stay
        for (int n = 1; n <= 10; ++n) QVERIFY(form->controls().Check[n]->isVisible());
    }

private slots:
    void init() {
        form = new Form1;
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
    }
    void cleanup() { delete form; }

    // clicks by the mouse, one option number after the other
    void clicksLeadFromStateToState_data() {
        QTest::addColumn<QList<int>>("clicks");
        QTest::addColumn<State>("state");
        QTest::newRow("at load") << QList<int>{} << Elastic;
        QTest::newRow("Lagrange") << QList<int>{9} << Lagrange;
        QTest::newRow("Lagrange and back") << QList<int>{9, 8} << Elastic;
        QTest::newRow("test from elastic") << QList<int>{1} << Test;
        QTest::newRow("test from Lagrange selects the elastic model") << QList<int>{9, 1} << Test;
        QTest::newRow("solution after test keeps the elastic model") << QList<int>{9, 1, 2} << Elastic;
        QTest::newRow("Lagrange is disabled in the test mode") << QList<int>{1, 9} << Test;
        QTest::newRow("and can be chosen again after it") << QList<int>{1, 9, 2, 9} << Lagrange;
        QTest::newRow("disabled methods do nothing") << QList<int>{10, 11} << Elastic;
        QTest::newRow("nor in the Lagrange state") << QList<int>{9, 10, 11} << Lagrange;
        QTest::newRow("the selected option again") << QList<int>{9, 9, 2, 2} << Lagrange;
        QTest::newRow("test twice") << QList<int>{1, 1} << Test;
        QTest::newRow("the moment law is no part of it") << QList<int>{9, 4, 5, 4} << Lagrange;
    }
    void clicksLeadFromStateToState() {
        QFETCH(QList<int>, clicks);
        QFETCH(State, state);
        for (int n : clicks) QTest::mouseClick(option(n), Qt::LeftButton);
        verifyState(state);
    }

    // an option clicked from code runs its handler as a click does, and a disabled one stays unchosen
    void optionsClickedFromCode() {
        form->clickOption(OptionButton::Option9);
        verifyState(Lagrange);
        form->clickOption(OptionButton::Option1);
        verifyState(Test);
        form->clickOption(OptionButton::Option9);
        verifyState(Test);
        form->clickOption(OptionButton::Option2);
        verifyState(Elastic);
    }

    // the run sees the selections through the window adapter
    void theAdapterReportsTheSelections() {
        QTest::mouseClick(option(9), Qt::LeftButton);
        QTest::mouseClick(option(4), Qt::LeftButton);
        ui::QtWindowOps& ops = form->windowOps();
        QVERIFY(ops.optionValue(OptionButton::Option9) && !ops.optionValue(OptionButton::Option8));
        QVERIFY(ops.optionValue(OptionButton::Option4) && !ops.optionValue(OptionButton::Option5));
        QVERIFY(ops.optionValue(OptionButton::Option2));
        QCOMPARE(ops.checkValue(CheckBox::Check11), 1);
        QCOMPARE(ops.checkValue(CheckBox::Check21), 0);
        QTest::mouseClick(form->controls().check(CheckBox::Check21), Qt::LeftButton);
        QCOMPARE(ops.checkValue(CheckBox::Check21), 1);
        // a hidden box keeps its text and is still read
        QVERIFY(form->controls().text(TextBox::Text20)->isHidden());
        QCOMPARE(ops.text(TextBox::Text20), std::string_view("1000000"));
    }

    // typing reaches the text the run reads, as UTF-8, without a conversion at every read
    void typedTextIsReadAsTyped() {
        ui::QtWindowOps& ops = form->windowOps();
        QLineEdit* box = form->controls().text(TextBox::Text17);
        const std::string_view before = ops.text(TextBox::Text17);
        QCOMPARE(ops.text(TextBox::Text17).data(), before.data());  // the same copy, read twice
        box->selectAll();
        QTest::keyClicks(box, QStringLiteral("12,5 "));
        box->insert(QString::fromUtf8("н"));  // a letter the test's keyboard does not have
        QCOMPARE(ops.text(TextBox::Text17), std::string_view("12,5 н"));
        ops.setText(TextBox::Text41, "-1,5E-05");
        QCOMPARE(form->controls().text(TextBox::Text41)->text(), QStringLiteral("-1,5E-05"));
        QCOMPARE(ops.text(TextBox::Text41), std::string_view("-1,5E-05"));
    }
};

QTEST_MAIN(OptionsTest)
#include "OptionsTest.moc"
