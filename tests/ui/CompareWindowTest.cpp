// The comparison window in the real program: opened by its menu entry, by F9 and by the command
// line; four methods on screen from the main window's set-up, the same numbers as the engine's; a
// cancel that leaves what was shown; the refusals; the exports; the choices saved with the set-up.

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>

#include "WindowTestSupport.h"
#include "core/Parameters.h"
#include "lesson/Comparison.h"
#include "ui/CommandLine.h"
#include "ui/CompareWindow.h"
#include "ui/LessonTools.h"

using namespace vendrimar;
using namespace vendrimar::uitest;

class CompareWindowTest : public QObject {
    Q_OBJECT

    Form1* form = nullptr;

    QLineEdit* box(std::string_view key) const {
        for (const Parameter& p : kParameters)
            if (p.key == key) return form->controls().text(p.box);
        return nullptr;
    }
    ui::CompareWindow& open() { return form->lessonTools().openComparison(); }
    static QLineEdit* seconds(ui::CompareWindow& w) { return w.findChild<QLineEdit*>(QStringLiteral("compareSeconds")); }
    static void run(ui::CompareWindow& w, const QString& s) {
        seconds(w)->setText(s);
        w.findChild<QPushButton*>(QStringLiteral("compareRun"))->click();
    }
    static bool finishes(ui::CompareWindow& w) {
        return QTest::qWaitFor([&] { return !w.running(); }, 60000);
    }

private slots:
    void init() {
        form = new Form1;
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
    }
    void cleanup() {
        delete form;
        form = nullptr;
    }

    void opensFromTheMenuAndTheKey() {
        QAction* entry = form->lessonTools().action(QStringLiteral("Сравнить методы…"));
        QVERIFY(entry);
        QVERIFY(form->contextMenu()->actions().contains(entry));
        QCOMPARE(entry->shortcut(), QKeySequence(Qt::Key_F9));
        entry->trigger();
        QVERIFY(form->lessonTools().comparisonWindow());
        QVERIFY(form->lessonTools().comparisonWindow()->isVisible());
        form->lessonTools().comparisonWindow()->close();

        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form));
        QTest::keyClick(form->controls().text(TextBox::Text18), Qt::Key_F9);  // typing in the step box
        QTRY_VERIFY(form->lessonTools().comparisonWindow()->isVisible());
        QCOMPARE(form->controls().text(TextBox::Text18)->text(), QStringLiteral("0,00001"));  // F9 typed nothing
    }

    // The main window's set-up as it stands, w10 typed into its box: four rows in the table, each
    // method's series the engine's own for that set-up, bit for bit.
    void showsTheFourMethodsOfTheMainWindowsSetUp() {
        box("w10")->setText(QStringLiteral("10"));
        ui::CompareWindow& w = open();
        run(w, QStringLiteral("0,3"));
        QVERIFY(w.running());
        QVERIFY(finishes(w));
        QVERIFY2(w.comparison(), qPrintable(w.statusText()));
        auto* table = w.findChild<QTableWidget*>(QStringLiteral("compareTable"));
        QCOMPARE(table->rowCount(), 4);
        for (int row = 0; row < 4; ++row)
            QCOMPARE(table->item(row, 0)->text().toStdString(), std::string(lesson::MethodName(lesson::kComparedMethods[row])));

        lesson::LessonSetUp s = lesson::DefaultSetUp();
        for (std::size_t i = 0; i < kParameters.size(); ++i)
            if (kParameters[i].key == "w10") s.text[i] = "10";
        const lesson::CompareOutcome direct = lesson::CompareMethods(s, 0.3);
        QVERIFY(direct.comparison);
        for (std::size_t m = 0; m < lesson::kComparedMethodCount; ++m) {
            const auto &mine = w.comparison()->methods[m].fi1, &theirs = direct.comparison->methods[m].fi1;
            QCOMPARE(mine.size(), theirs.size());
            QVERIFY(std::memcmp(mine.data(), theirs.data(), mine.size() * sizeof(double)) == 0);
        }
        // every method and the exact motion in the plot's legend
        const std::string svg = w.svg(ui::CompareWindow::Drawing::Quantity, 600, 300);
        for (const lesson::SeriesStyle& style : lesson::kMethodStyles)
            QVERIFY2(svg.find(std::string(style.name)) != std::string::npos, style.name.data());
        QVERIFY(svg.find(std::string(lesson::kExactStyle.name)) != std::string::npos);
    }

    // Cancelled, the window keeps the comparison it showed and says so.
    void cancelLeavesWhatWasShown() {
        ui::CompareWindow& w = open();
        run(w, QStringLiteral("0,05"));
        QVERIFY(finishes(w));
        const lesson::Comparison* before = w.comparison();
        QVERIFY(before);
        const std::size_t updates = before->times.size();
        run(w, QStringLiteral("60"));
        QTRY_VERIFY(w.findChild<QProgressBar*>(QStringLiteral("compareProgress"))->value() > 0);
        w.findChild<QPushButton*>(QStringLiteral("compareCancel"))->click();
        QVERIFY(finishes(w));
        QCOMPARE(w.statusText(), QStringLiteral("Расчёт отменён"));
        QVERIFY(w.comparison());
        QCOMPARE(w.comparison()->times.size(), updates);
    }

    void refusesWhatCannotRun_data() {
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("says");
        QTest::newRow("a step of 0") << "0" << "1" << "не больше нуля";
        QTest::newRow("a time of 0") << "0,00001" << "0" << "не положительное";
        QTest::newRow("a time that is no number") << "0,00001" << "abc" << "не число";
        QTest::newRow("too many steps") << "0,00001" << "100000" << "2^31";
    }
    void refusesWhatCannotRun() {
        QFETCH(QString, step);
        QFETCH(QString, time);
        QFETCH(QString, says);
        form->controls().text(TextBox::Text18)->setText(step);
        ui::CompareWindow& w = open();
        run(w, time);
        QVERIFY(!w.running());
        QVERIFY2(w.statusText().contains(says), qPrintable(w.statusText()));
        QVERIFY(!w.comparison());
    }

    void savesPlotsSeriesAndTheSetUpWithItsChoices() {
        QTemporaryDir dir;
        ui::CompareWindow& w = open();
        run(w, QStringLiteral("0,05"));
        QVERIFY(finishes(w));
        QString next;
        w.setSaveChooser([&](const QString&, const QString&, const QString&) { return next; });
        next = dir.filePath(QStringLiteral("fi1.csv"));
        w.findChild<QPushButton*>(QStringLiteral("compareSaveCsv"))->click();
        QFile csv(next);
        QVERIFY(csv.open(QIODevice::ReadOnly));
        const QByteArray csvBytes = csv.readAll();
        QVERIFY(csvBytes.startsWith("\xEF\xBB\xBF# Vendrimar"));
        QVERIFY(csvBytes.contains("T, с;fi1 Даламбера (модифицированный), град;"));
        const QImage png = QImage::fromData(w.png(ui::CompareWindow::Drawing::Deviation, 400, 250), "PNG");
        QCOMPARE(png.size(), QSize(400, 250));

        // the set-up with the choices, through the main window's own saving
        lesson::CompareChoices choices = w.choices();
        choices.quantity = lesson::kGuideIndex;
        choices.deviationScale = PlotScale::Linear;
        choices.zoom = 3;
        w.setChoices(choices);
        const QString setUp = dir.filePath(QStringLiteral("урок.txt"));
        form->lessonTools().setFileChooser([&](auto, const QString&, const QString&, const QString&) { return setUp; });
        w.findChild<QPushButton*>(QStringLiteral("compareSaveSetUp"))->click();
        QVERIFY(QFile::exists(setUp));

        delete form;  // a new window opens the file and its comparison takes the choices
        form = new Form1;
        form->show();
        QVERIFY(form->lessonTools().openSetUpFile(setUp));
        QCOMPARE(open().choices(), choices);
    }

    void theCommandLineOpensItWithoutSeconds() {
        const ui::CommandLine line = ui::parseCommandLine(QStringList{"--compare", "урок.txt"});
        QCOMPARE(line.action, ui::CommandLine::Action::Window);
        QVERIFY(line.compareWindow);
        QCOMPARE(line.setUpFile, QStringLiteral("урок.txt"));
        const ui::CommandLine bytes = ui::parseCommandLine(std::vector<std::string>{"--compare", "lat\xe9.txt"});
        QCOMPARE(bytes.setUpPath, std::string("lat\xe9.txt"));
        QCOMPARE(ui::parseCommandLine(QStringList{"--compare", "a.txt", "--seconds", "1"}).action,
                 ui::CommandLine::Action::Compare);
        QCOMPARE(ui::parseCommandLine(QStringList{"--compare", "a.txt", "--output", "o.csv"}).action,
                 ui::CommandLine::Action::UsageError);
    }
};

QTEST_MAIN(CompareWindowTest)
#include "CompareWindowTest.moc"
