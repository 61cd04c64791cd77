// The comparison window's experiment tabs: the convergence study and the sweep run from the main
// window's set-up on other threads, their bad input refused with the key named before anything
// runs, a cancel that keeps what came in, and the tabs in the comparison window itself.
// With VENDRIMAR_PANEL_PICTURES=DIR the two panels are also saved there as PNG, to be looked at.

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include "lesson/SetUp.h"
#include "ui/CompareWindow.h"
#include "ui/ExperimentPanels.h"
#include "ui/Form1.h"
#include "ui/LessonTools.h"

using namespace vendrimar;
using namespace vendrimar::ui;

namespace {

constexpr int kWaitMs = 60000;

lesson::LessonSetUp Defaults() { return lesson::DefaultSetUp(); }

void Picture(QWidget& w, const char* name) {
    const QByteArray dir = qgetenv("VENDRIMAR_PANEL_PICTURES");
    if (dir.isEmpty()) return;
    w.resize(1000, 640);
    w.grab().save(QString::fromLocal8Bit(dir) + QLatin1Char('/') + QLatin1String(name));
}

template <class Panel>
void Set(Panel& panel, const char* box, const QString& text) {
    auto* edit = panel.template findChild<QLineEdit*>(QLatin1String(box));
    QVERIFY(edit);
    edit->setText(text);
}

}  // namespace

class ExperimentPanelsTest : public QObject {
    Q_OBJECT

private slots:
    void convergenceShowsTheOrders() {
        ConvergencePanel panel(Defaults, nullptr);
        panel.show();
        panel.start();
        QTRY_VERIFY_WITH_TIMEOUT(!panel.running(), kWaitMs);
        QCOMPARE(panel.statusText(), QStringLiteral("Готово"));
        const lesson::Convergence* c = panel.result();
        QVERIFY(c && c->complete);
        QCOMPARE(c->rows.size(), std::size_t{3});  // the panel's default steps, 4, 2 and 1 ms
        QVERIFY(c->slopes[2] && std::abs(*c->slopes[2] - 4) < 0.2);
        // log-log axes, a dot at each step, the slope in each method's legend
        const lesson::OwnedPlot plot = panel.plot();
        QCOMPARE(plot.spec.xScale, PlotScale::Logarithmic);
        QCOMPARE(plot.spec.scale, PlotScale::Logarithmic);
        QVERIFY2(QString::fromStdString(plot.spec.curves[2].name).contains(QStringLiteral("наклон 4,05")),
                 plot.spec.curves[2].name.c_str());
        Picture(panel, "convergence.png");

        Set(panel, "convergenceSteps", QStringLiteral("0,004 много"));
        panel.start();
        QVERIFY(!panel.running());
        QVERIFY2(panel.statusText().contains(QStringLiteral("ключа «h»")), qPrintable(panel.statusText()));
        QCOMPARE(panel.result()->rows.size(), std::size_t{3});  // the study on screen stays
    }

    void sweepFillsItsTableAndRefusesBadInput() {
        SweepPanel panel(Defaults, nullptr);
        panel.show();
        auto* table = panel.findChild<QTableWidget*>(QStringLiteral("sweepTable"));
        QVERIFY(table);
        Set(panel, "sweepFrom", QStringLiteral("5"));
        Set(panel, "sweepTo", QStringLiteral("1"));
        panel.start();
        QVERIFY(!panel.running());
        QVERIFY2(panel.statusText().contains(QStringLiteral("ключ «kF»")), qPrintable(panel.statusText()));
        QCOMPARE(table->rowCount(), 0);

        panel.findChild<QComboBox*>(QStringLiteral("sweepKey"))->setCurrentText(QStringLiteral("h"));
        Set(panel, "sweepFrom", QStringLiteral("0,00002"));
        Set(panel, "sweepTo", QStringLiteral("0,0003"));
        Set(panel, "sweepRuns", QStringLiteral("5"));
        Set(panel, "sweepSeconds", QStringLiteral("0,05"));
        panel.start();
        QTRY_VERIFY_WITH_TIMEOUT(!panel.running(), kWaitMs);
        QCOMPARE(panel.statusText(), QStringLiteral("Готово"));
        QCOMPARE(table->rowCount(), 5);
        QCOMPARE(table->item(0, 0)->text(), QStringLiteral("2E-05"));
        // the stiff joints fail at the coarse steps: a row like the others
        QVERIFY2(table->item(4, 1)->text().startsWith(QStringLiteral("сбой на шаге")), qPrintable(table->item(4, 1)->text()));
        QVERIFY(!table->item(4, 3)->text().startsWith(QStringLiteral("сбой")));
        Picture(panel, "sweep.png");
    }

    void aCancelKeepsTheRowsIn() {
        SweepPanel panel(Defaults, nullptr);
        Set(panel, "sweepRuns", QStringLiteral("200"));
        Set(panel, "sweepSeconds", QStringLiteral("2"));
        panel.start();
        QVERIFY(panel.running());
        panel.cancel();
        QTRY_VERIFY_WITH_TIMEOUT(!panel.running(), kWaitMs);
        QCOMPARE(panel.statusText(), QStringLiteral("Расчёт отменён"));
        QVERIFY(panel.points().size() < 200);
    }

    void theComparisonWindowHasBothTabs() {
        Form1 form;
        form.show();
        CompareWindow& window = form.lessonTools().openComparison();
        auto* tabs = window.findChild<QTabWidget*>();
        QVERIFY(tabs);
        QStringList captions;
        for (int i = 0; i < tabs->count(); ++i) captions << tabs->tabText(i);
        QVERIFY2(captions.contains(QStringLiteral("Сходимость")) && captions.contains(QStringLiteral("Серия")),
                 qPrintable(captions.join(QStringLiteral(", "))));
        window.close();
    }
};

QTEST_MAIN(ExperimentPanelsTest)
#include "ExperimentPanelsTest.moc"
