// Qt's own texts in Russian, like the window's, while the message box keeps its single "OK".

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "ui/QtTranslations.h"

class QtTranslationsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY2(vendrimar::ui::installQtTranslations(*qApp), "qt6-translations-l10n is not installed"); }

    // what a student sees on a right click into a box
    void textBoxMenuIsRussian() {
        QLineEdit box;
        const std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
        QStringList texts;
        for (const QAction* action : menu->actions())
            if (!action->isSeparator()) texts << action->text().section(QLatin1Char('\t'), 0, 0);
        QVERIFY(texts.contains(QString::fromUtf8("&Копировать")));
        QVERIFY(texts.contains(QString::fromUtf8("В&ставить")));
        QVERIFY(!texts.contains(QStringLiteral("&Copy")));
    }

    // the program's messages keep their button as it was
    void messageBoxButtonStaysOk() {
        QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Vendrimar"), QStringLiteral("x"), QMessageBox::Ok);
        QCOMPARE(box.button(QMessageBox::Ok)->text(), QStringLiteral("OK"));
    }
};

QTEST_MAIN(QtTranslationsTest)
#include "QtTranslationsTest.moc"
