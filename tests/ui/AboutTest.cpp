// The About window: one window while it is loaded, a text composed afresh at every load, and a help
// text with the shape the program gives it.

#include <QGroupBox>
#include <cmath>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QTest>

#include "WindowTestSupport.h"
#include "ui/Form2.h"
#include "ui/HelpText.h"

using namespace vendrimar;
using namespace vendrimar::uitest;

class AboutTest : public QObject {
    Q_OBJECT

    Form1* form = nullptr;

    void pressAbout() { QTest::mouseClick(form->controls().Command[6], Qt::LeftButton); }
    static QList<Form2*> aboutWindows() {
        QList<Form2*> found;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* about = qobject_cast<Form2*>(w)) found << about;
        return found;
    }
    static void destroyClosedWindows() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    static QString shownHelpText() { return composeShown(ui::composeHelpText()); }
    static QString composeShown(QString text) { return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }

private slots:
    void init() {
        form = new Form1;
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
    }
    void cleanup() {
        for (Form2* about : aboutWindows()) delete about;
        delete form;
    }

    void theWindow() {
        pressAbout();
        Form2* about = form->aboutWindow();
        QVERIFY(about && about->isVisible());
        QVERIFY(about->isWindow() && !about->isModal());
        QCOMPARE(about->windowTitle(), QStringLiteral("About"));
        QCOMPARE(about->geometry(), QRect(33, 334, 423, 233));
        QCOMPARE(about->Text1->geometry(), QRect(0, 0, 421, 193));
        QCOMPARE(about->Label1->geometry(), QRect(8, 208, 289, 41));
        QCOMPARE(about->Command1->geometry(), QRect(336, 210, 81, 20));
        QCOMPARE(about->Command1->text(), QString::fromUtf8("Закрыть"));
        QVERIFY(!about->Text1->isReadOnly());
        QCOMPARE(about->Text1->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QCOMPARE(about->Text1->toPlainText(), shownHelpText());
        QVERIFY(!about->Label1->text().isEmpty());
        QVERIFY(form->isVisible());  // the main window stays usable beside it
    }

    // pressed again while loaded: the same window, its edits and scroll position kept
    void aboutTwiceGivesOneWindow() {
        pressAbout();
        Form2* about = form->aboutWindow();
        about->Text1->appendPlainText(QStringLiteral("edited"));
        about->Text1->verticalScrollBar()->setValue(40);
        pressAbout();
        QCOMPARE(form->aboutWindow(), about);
        QCOMPARE(aboutWindows().size(), 1);
        QVERIFY(about->Text1->toPlainText().endsWith(QStringLiteral("edited")));
        QCOMPARE(about->Text1->verticalScrollBar()->value(), 40);
    }

    // closed and opened again: a new window whose text is composed afresh, not doubled, edits gone
    void reopeningRebuildsTheText_data() {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("Закрыть") << false;
        QTest::newRow("close box") << true;
    }
    void reopeningRebuildsTheText() {
        QFETCH(bool, closeBox);
        pressAbout();
        QPointer<Form2> first = form->aboutWindow();
        first->Text1->appendPlainText(QStringLiteral("edited"));
        if (closeBox)
            first->close();
        else
            QTest::mouseClick(first->Command1, Qt::LeftButton);
        QVERIFY(!form->aboutWindow());
        QCOMPARE(form->windowOps().doEvents(), 1);  // only the main window is loaded now
        destroyClosedWindows();
        QVERIFY(!first);  // unloading destroyed it
        pressAbout();
        QCOMPARE(aboutWindows().size(), 1);
        QCOMPARE(form->aboutWindow()->Text1->toPlainText(), shownHelpText());
        QCOMPARE(form->windowOps().doEvents(), 2);
    }

    // sixteen paragraphs, an empty line between two, indented but for the last, the sixth with its
    // definitions on lines of their own, and no line break at the end
    void theHelpTextHasItsShape() {
        const QString text = ui::composeHelpText();
        QCOMPARE(text, ui::composeHelpText());  // the same at every load
        QVERIFY(text.size() > 13000 && text.size() < 15000);
        QVERIFY(!text.endsWith(QLatin1Char('\n')) && !text.endsWith(QLatin1Char('\r')));
        QVERIFY(!text.contains(QRegularExpression(QStringLiteral("(?<!\r)\n|\r(?!\n)"))));  // CR LF only
        const QStringList paragraphs = text.split(QStringLiteral("\r\n\r\n"));
        QCOMPARE(paragraphs.size(), ui::kHelpParagraphs);
        for (int i = 0; i < ui::kHelpParagraphs - 1; ++i) {
            const qsizetype indent = paragraphs[i].indexOf(QRegularExpression(QStringLiteral("\\S")));
            QVERIFY2(indent >= 5 && indent <= 10, qPrintable(QString::number(i + 1)));
            if (i != 5) QVERIFY2(!paragraphs[i].contains(QLatin1Char('\r')), qPrintable(QString::number(i + 1)));
        }
        QVERIFY(!paragraphs.last().startsWith(QLatin1Char(' ')));
        QVERIFY(!paragraphs.last().contains(QLatin1Char('\r')));

        const QStringList lines = paragraphs[5].split(QStringLiteral("\r\n"));
        QCOMPARE(lines.size(), 6);
        for (int k = 1; k <= 3; ++k) QVERIFY(lines[k].startsWith(QStringLiteral("        ")) && lines[k][8] != QLatin1Char(' '));
        QVERIFY(lines[1].mid(8).startsWith(QStringLiteral("M0 ")));
        QVERIFY(lines[2].mid(8).startsWith(QStringLiteral("w0 ")));
        QVERIFY(lines[3].mid(8).startsWith(QStringLiteral("T ")));
        for (int k = 4; k <= 5; ++k) QVERIFY(lines[k].startsWith(QString(12, QLatin1Char(' '))) && lines[k][12] != QLatin1Char(' '));
    }

    // it names the controls by their captions, as they are in the window
    void theHelpTextNamesTheCaptions() {
        const QString text = ui::composeHelpText();
        QString scanned = text;
        QStringList named;
        const QString angleLimit = QStringLiteral("<fi1 > 270>");  // the one caption with a bracket
        if (scanned.contains(angleLimit)) named << QStringLiteral("fi1 > 270");
        scanned.remove(angleLimit);
        for (const QRegularExpressionMatch& m : QRegularExpression(QStringLiteral("<([^<>]+)>")).globalMatch(scanned))
            named << m.captured(1);
        QSet<QString> captions;
        for (QAbstractButton* b : form->findChildren<QAbstractButton*>()) captions << b->text();
        for (QGroupBox* f : form->findChildren<QGroupBox*>()) captions << f->title();
        for (QLabel* l : form->findChildren<QLabel*>()) captions << l->text();
        for (const QString& name : named) QVERIFY2(captions.contains(name), qPrintable(name));
        for (const char* button : {"Начать", "Остановить", "Продолжить", "Сделать NC0 шагов решения",
                                   "Очистить графики", "fi1 > 270", "Выход", "About", "Тест", "режим работы"})
            QVERIFY2(named.contains(QString::fromUtf8(button)), button);
        // no address, mail or file
        QVERIFY(!text.contains(QRegularExpression(QStringLiteral("https?:|www\\.|@|\\.(exe|txt|doc|pdf|html?|mws)\\b"))));
    }

    // the run buttons' keys work in the About window as in the main window; once it closes, the main
    // window has the keyboard again
    void runKeysWorkInAboutAndTheMainWindowIsActiveAfter() {
        auto messages = recordMessages(*form);
        pressAbout();
        Form2* about = form->aboutWindow();
        QVERIFY(QTest::qWaitForWindowActive(about));
        about->Text1->setFocus();
        const QString text = about->Text1->toPlainText();
        PumpScript script(*form);
        script.at(2, [&] { QTest::keyClick(about->Text1, Qt::Key_F6); });  // "Остановить"
        script.start();
        QTest::keyClick(about->Text1, Qt::Key_F5);  // "Начать"
        QTRY_VERIFY(script.ranAt(0) >= 2 && form->sim().runDepth == 0);
        const double stopped = form->sim().s.T;
        QVERIFY(stopped > 0);
        QTest::keyClick(about->Text1, Qt::Key_F8);  // "Сделать NC0 шагов решения": one update's worth
        QTRY_COMPARE(form->sim().runDepth, 0);
        QVERIFY(std::fabs(form->sim().s.T - stopped - 100 * 1e-5) < 1e-9);
        QCOMPARE(about->Text1->toPlainText(), text);
        QTest::keyClick(about->Command1, Qt::Key_Escape);
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(form));
        QVERIFY(messages->empty());
    }
};

QTEST_MAIN(AboutTest)
#include "AboutTest.moc"
