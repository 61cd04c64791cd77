// "Все четыре метода" in the real window: off when the window opens, the two options enabled and
// running their models when it is on, the first kind's reactions in the joint-force boxes, and the
// set-up file that names a new method switching it on.

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSet>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include "WindowTestSupport.h"
#include "core/NumberFormat.h"
#include "lesson/SetUp.h"
#include "lesson/SetUpFile.h"
#include "ui/CommandLine.h"
#include "ui/Form2.h"
#include "ui/HelpText.h"
#include "ui/LessonTools.h"

using namespace vendrimar;
using namespace vendrimar::uitest;
using enum OptionButton;

class AllMethodsTest : public QObject {
    Q_OBJECT

    Form1* form = nullptr;
    std::shared_ptr<std::vector<Message>> messages;

    QRadioButton* option(OptionButton o) const { return form->controls().option(o); }
    QAction* item() const { return form->lessonTools().action(QStringLiteral("Все четыре метода")); }
    QString text(TextBox box) const {
        const std::string_view t = form->windowOps().text(box);  // as the window forms it
        return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()));
    }
    double number(TextBox box) const { return parseReal(text(box).toStdString()).value_or(NAN); }

    // a run of the window as it is set, stopped at its second update
    void runTwoUpdates() {
        PumpScript script(*form);
        script.at(2, [&] { form->controls().Command[2]->click(); });
        script.start();
        form->controls().Command[1]->click();
        QVERIFY(!script.runaway());
        QVERIFY(messages->empty());
    }

private slots:
    void init() {
        form = new Form1;
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        messages = recordMessages(*form);
    }
    void cleanup() {
        form->close();
        delete form;
        form = nullptr;
    }

    void offWhenTheWindowOpens() {
        QVERIFY(item() && item()->isCheckable() && !item()->isChecked());
        QVERIFY(!form->allMethods());
        QVERIFY(!option(Option10)->isEnabled() && !option(Option11)->isEnabled());
        QVERIFY(option(Option11)->toolTip().contains(QStringLiteral("В этой версии не выбирается")));
    }

    // on: both options selectable, each described; the first kind's multipliers in the joint-force
    // boxes, its friction parts zero; the virtual displacements hide them as the Lagrange model does
    void onRunsBothModels() {
        item()->trigger();
        QVERIFY(form->allMethods());
        QVERIFY(option(Option10)->isEnabled() && option(Option11)->isEnabled());
        QVERIFY(option(Option11)->toolTip().contains(QStringLiteral("множители")));
        QVERIFY(option(Option10)->toolTip().contains(QStringLiteral("без рядов")));

        form->clickOption(Option11);
        QVERIFY(option(Option11)->isChecked());
        runTwoUpdates();
        QVERIFY(form->controls().text(TextBox::Text41)->isVisibleTo(form));
        // from rest at the dead centre the crank pin carries nothing upright and the piston pin a quarter of
        // the rod's weight: F23Y = −m2·g/4 (with the crank's J1·w1' = −m1·g·L1/2 + F21Y·L1 and F21Y = 0)
        QVERIFY(std::abs(number(TextBox::Text43)) < 1e-3);
        QVERIFY(std::abs(number(TextBox::Text47) + 2 * 9.81 / 4) < 1e-3);
        for (TextBox friction : {TextBox::Text42, TextBox::Text44, TextBox::Text46, TextBox::Text48})
            QCOMPARE(text(friction), QStringLiteral("0"));
        QVERIFY(std::abs(number(TextBox::Text40)) < 1e-8);  // dE%: the integrator's error alone

        form->clickOption(Option10);
        QVERIFY(!form->controls().text(TextBox::Text41)->isVisibleTo(form));
        runTwoUpdates();
        QVERIFY(std::abs(number(TextBox::Text40)) < 1e-8);
        QVERIFY(number(TextBox::Text33) != 0);  // the rod placed by the rigid kinematics
    }

    // the test mode disables them as it does Option9; switched off, a new method gives way to Option8
    void testModeAndSwitchingOff() {
        item()->trigger();
        form->clickOption(Option11);
        form->clickOption(Option1);
        QVERIFY(option(Option8)->isChecked());
        QVERIFY(!option(Option10)->isEnabled() && !option(Option11)->isEnabled());
        form->clickOption(Option2);
        QVERIFY(option(Option10)->isEnabled() && option(Option11)->isEnabled());

        form->clickOption(Option10);
        item()->trigger();
        QVERIFY(!form->allMethods());
        QVERIFY(option(Option8)->isChecked());
        QVERIFY(!option(Option10)->isEnabled() && !option(Option11)->isEnabled());
        QVERIFY(option(Option10)->toolTip().contains(QStringLiteral("в этой версии не выбирается")));
    }

    // a set-up naming a new method switches the four methods on and selects it; saved, it reads back
    void setUpFileNamesANewMethod() {
        QTemporaryDir dir;
        lesson::LessonSetUp setUp = lesson::DefaultSetUp();
        setUp.method = lesson::Method::FirstKind;
        const QString path = dir.filePath(QStringLiteral("first-kind.txt"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::fromStdString(lesson::FormatSetUpFile(setUp)));
        file.close();
        QVERIFY(form->lessonTools().openSetUpFile(path));
        QVERIFY(item()->isChecked());
        QVERIFY(option(Option11)->isChecked());
        QCOMPARE(lesson::ReadSetUp(form->windowOps()).method, lesson::Method::FirstKind);
    }

    // About, loaded with the four methods on, describes all four and how to switch them: the paragraphs
    // on the methods only, every caption it names the window's or the menu's; loaded with them off, the
    // help stays as it was
    void aboutDescribesTheFourMethodsWhenTheyAreOn() {
        const QString off = ui::composeHelpText(), on = ui::composeHelpText(true);
        const QStringList offParagraphs = off.split(QStringLiteral("\r\n\r\n")), onParagraphs = on.split(QStringLiteral("\r\n\r\n"));
        QCOMPARE(onParagraphs.size(), ui::kHelpParagraphs);
        QList<int> changed;
        for (int i = 0; i < ui::kHelpParagraphs; ++i)
            if (onParagraphs[i] != offParagraphs[i]) changed << i + 1;
        QCOMPARE(changed, (QList<int>{1, 8, 10}));
        QVERIFY(off.contains(QStringLiteral("пока недоступны")));
        QVERIFY(!on.contains(QStringLiteral("недоступн")));
        for (const char* named : {"<Даламбера (модифицированный)>", "<уравнений Лагранжа 2-го рода>",
                                  "<возможных перемещений>", "<уравнений Лагранжа 1-го рода>", "<Все четыре метода>",
                                  "--all-methods"})
            QVERIFY2(onParagraphs[0].contains(QString::fromUtf8(named)), named);
        QSet<QString> captions{item()->text()};
        for (QAbstractButton* b : form->findChildren<QAbstractButton*>()) captions << b->text();
        for (QGroupBox* f : form->findChildren<QGroupBox*>()) captions << f->title();
        for (QLabel* l : form->findChildren<QLabel*>()) captions << l->text();
        for (const QRegularExpressionMatch& m :
             QRegularExpression(QStringLiteral("<([^<>]+)>")).globalMatch(QString(on).remove(QStringLiteral("<fi1 > 270>"))))
            QVERIFY2(captions.contains(m.captured(1)), qPrintable(m.captured(1)));

        auto aboutText = [this] {
            form->controls().Command[6]->click();
            const QString shown = form->aboutWindow()->Text1->toPlainText();
            form->aboutWindow()->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return shown;
        };
        const auto shown = [](QString t) { return t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")); };
        QCOMPARE(aboutText(), shown(off));
        item()->trigger();
        QCOMPARE(aboutText(), shown(on));
        item()->trigger();
        QCOMPARE(aboutText(), shown(off));
    }

    // --all-methods for the window and for --batch; without it, off
    void commandLine() {
        using Action = ui::CommandLine::Action;
        const auto parse = [](std::vector<std::string> args) { return ui::parseCommandLine(args); };
        QVERIFY(!parse({}).allMethods);
        const ui::CommandLine window = parse({"--all-methods", "lesson.txt"});
        QCOMPARE(window.action, Action::Window);
        QVERIFY(window.allMethods);
        QCOMPARE(window.setUpPath, std::string("lesson.txt"));
        const ui::CommandLine batch = parse({"--batch", "lesson.txt", "--seconds", "1", "--all-methods"});
        QCOMPARE(batch.action, Action::Batch);
        QVERIFY(batch.allMethods);
        QVERIFY(ui::helpText().contains(QStringLiteral("--all-methods")));
        const ui::CommandLine compare = parse({"--compare", "lesson.txt", "--seconds", "2", "--output", "out.csv"});
        QCOMPARE(compare.action, Action::Compare);
        QCOMPARE(compare.setUpPath, std::string("lesson.txt"));
        QCOMPARE(compare.outputPath, std::optional<std::string>("out.csv"));
        QCOMPARE(compare.seconds, 2.0);
        QCOMPARE(parse({"--compare", "lesson.txt"}).action, Action::Window);  // and its comparison window
        QCOMPARE(parse({"--compare", "a.txt", "--batch", "b.txt", "--seconds", "1"}).action, Action::UsageError);
    }
};

QTEST_MAIN(AllMethodsTest)
#include "AllMethodsTest.moc"
