// The real window: a run whose force arrows cannot be drawn on the picture box (zero, or so small a
// force scale that the tips lie beyond what the raster addresses) ends with the composed message,
// and every later run, with the scale put back, runs without one.

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "WindowTestSupport.h"

using namespace vendrimar;
using namespace vendrimar::uitest;

class RunAfterAFailedRunWindowTest : public QObject {
    Q_OBJECT

private slots:
    void laterRunsGiveNoMessage_data() {
        QTest::addColumn<QString>("forceScale");
        QTest::addColumn<bool>("lagrange");  // the method of the failed run
        QTest::newRow("MF 0, elastic") << QStringLiteral("0") << false;
        QTest::newRow("MF 1E-10, elastic") << QStringLiteral("1E-10") << false;
        QTest::newRow("MF 0, Lagrange") << QStringLiteral("0") << true;
    }
    void laterRunsGiveNoMessage() {
        QFETCH(QString, forceScale);
        QFETCH(bool, lagrange);
        Form1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        auto messages = recordMessages(form);
        QLineEdit* mf = form.controls().text(TextBox::Text6);
        const QString defaultScale = mf->text();
        if (lagrange) form.clickOption(OptionButton::Option9);

        // presses Start, and Stop at the run's third update should it get that far
        auto runToThirdUpdate = [&] {
            PumpScript script(form);
            script.at(form.windowOps().pumps() + 3,
                      [&] { QTest::mouseClick(form.controls().Command[2], Qt::LeftButton); });
            script.start();
            const long long before = form.windowOps().pumps();
            QTest::mouseClick(form.controls().Command[1], Qt::LeftButton);
            return form.windowOps().pumps() - before;
        };

        mf->setText(forceScale);
        QCOMPARE(runToThirdUpdate(), 0);
        QCOMPARE(messages->size(), size_t(1));
        QCOMPARE(messages->front().text, QString::fromUtf8(kIncompatibleParameters));

        mf->setText(defaultScale);
        // Clear, each method and the test mode, as a user trying to get going again would
        QTest::mouseClick(form.controls().Command[5], Qt::LeftButton);
        for (OptionButton method : {OptionButton::Option8, OptionButton::Option9, OptionButton::Option1}) {
            form.clickOption(method);
            QCOMPARE(runToThirdUpdate(), 3);
            QVERIFY2(messages->size() == 1, qPrintable(messages->back().text));
        }
    }
};

QTEST_MAIN(RunAfterAFailedRunWindowTest)
#include "RunAfterAFailedRunWindowTest.moc"
