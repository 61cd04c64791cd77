// The main window as it opens: every control at its place with its caption and default, both grids
// drawn, the tab order and the names a screen reader finds.

#include <QAccessible>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "WindowTestSupport.h"

using namespace vendrimar;
using namespace vendrimar::uitest;

class StartUpTest : public QObject {
    Q_OBJECT

    Form1* form = nullptr;

    template <class W>
    W* control(const QString& name) {
        W* w = form->findChild<W*>(name);
        if (!w) qFatal("no control %s", qPrintable(name));
        return w;
    }
    // the place of a control in the window's client area, in pixels
    QRect place(QWidget* w) { return QRect(w->mapTo(form, QPoint(0, 0)), w->size()); }
    static int drawnPixels(const QImage& image, QColor background) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) n += image.pixelColor(x, y) != background;
        return n;
    }
    static QString accessibleName(QWidget* w) {
        return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
    }

private slots:
    void init() {
        form = new Form1;
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
    }
    void cleanup() { delete form; }

    void window() {
        QCOMPARE(form->windowTitle(), QStringLiteral("Vendrimar1"));
        QCOMPARE(form->size(), QSize(796, 556));
        QVERIFY(!form->windowIcon().isNull());
        QCOMPARE(form->sim().s.Pi, 3.141592654);
        QCOMPARE(form->sim().s.g, 9.81);
    }

    // pixel places are the twips of the layout divided by 15
    void textBoxes_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<QString>("label");
        auto row = [](const char* name, const char* text, QRect rect, const char* label) {
            QTest::newRow(name) << name << QString::fromUtf8(text) << rect << QString::fromUtf8(label);
        };
        row("Text9", "10", {56, 112, 41, 19}, "w0, рад/с");
        row("Text8", "0", {144, 112, 41, 19}, "M0, н*м");
        row("Text18", "0,00001", {256, 128, 57, 19}, "шаг решения уравнений, с");
        row("Text1", "1", {352, 128, 41, 19}, "m1, кг");
        row("Text11", "0,5", {456, 128, 41, 19}, "Mt, с/см");
        row("Text24", "0", {272, 152, 41, 19}, "J4 (маховик), н*м*с^2/рад");
        row("Text2", "2", {352, 152, 41, 19}, "m2, кг");
        row("Text12", "0,5", {456, 152, 41, 19}, "Mx, м/см");
        row("Text20", "1000000", {152, 176, 57, 19}, "Жесткость соединений кн/м");
        row("Text7", "0", {272, 176, 41, 19}, "w10, рад/с");
        row("Text3", "3", {352, 176, 41, 19}, "m3, кг");
        row("Text6", "10", {456, 176, 41, 19}, "MF, н/см");
        row("Text21", "10", {128, 200, 41, 19}, "Коэфф. трения кн/(м/с)");
        row("Text16", "0", {224, 200, 33, 19}, "fi10, град");
        row("Text52", "100", {288, 200, 33, 19}, "NC0");
        row("Text4", "1", {352, 200, 41, 19}, "L1, м");
        row("Text15", "1", {456, 200, 41, 19}, "Mfi1, рад/см");
        row("Text17", "0", {184, 224, 41, 19}, "Сила давления газов на поршень, н");
        row("Text5", "2", {352, 224, 41, 19}, "L2, м");
        row("Text13", "0,5", {456, 224, 41, 19}, "Mfi2, рад/см");
        row("Text14", "1", {456, 248, 41, 19}, "Mw, (рад/с)/см");
        row("Text22", "0", {312, 272, 33, 19}, "смещение по оси Y, см");
        row("Text10", "Text10", {376, 272, 121, 19}, "T, с");
        row("Text30", "Text30", {664, 536, 129, 19}, "начальная энергия системы E0, Дж");
        const char* left[] = {"F21X", "Fj21X", "F21Y", "Fj21Y", "F23X", "Fj23X", "F23Y", "Fj23Y", "MJ1", "MJ2"};
        const char* right[] = {"fi1", "w1", "fi2", "w2", "VX1", "VY1", "VX2", "VY2", "VX3", "dE%"};
        for (int n = 0; n < 10; ++n) {
            const int top = 296 + 24 * n;
            const QByteArray l = "Text" + QByteArray::number(41 + n), r = "Text" + QByteArray::number(31 + n);
            row(l, l, {488, top, 129, 19}, left[n]);
            row(r, r, {664, top, 129, 19}, right[n]);
        }
    }
    void textBoxes() {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QRect, rect);
        QFETCH(QString, label);
        auto* box = control<QLineEdit>(name);
        QCOMPARE(box->text(), text);
        QCOMPARE(place(box), rect);
        QVERIFY(box->isVisible());
        QCOMPARE(accessibleName(box), label);
        // its label stands on its row, to its left, and names it
        QLabel* caption = nullptr;
        for (QLabel* l : form->findChildren<QLabel*>())
            if (l->buddy() == box) caption = l;
        QVERIFY(caption);
        QCOMPARE(caption->text(), label);
        QVERIFY(place(caption).right() < rect.left());
        QVERIFY(qAbs(place(caption).center().y() - rect.center().y()) <= 1);
    }

    void optionsAndChecks_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<bool>("enabled");
        auto row = [](const char* name, const char* caption, QPoint at, bool checked, bool enabled) {
            QTest::newRow(name) << name << QString::fromUtf8(caption) << at << checked << enabled;
        };
        row("Option8", "Даламбера (модифицированный)", {4, 16}, true, true);
        row("Option9", "уравнений Лагранжа 2-го рода", {4, 32}, false, true);
        row("Option10", "возможных перемещений", {4, 48}, false, false);
        row("Option11", "уравнений Лагранжа 1-го рода", {4, 64}, false, false);
        row("Option4", "Ms=M0*Sin(w0*T)", {4, 80 + 13}, false, true);
        row("Option5", "Ms=M0", {112, 80 + 13}, true, true);
        row("Option1", "Тест", {4, 136 + 16}, false, true);
        row("Option2", "Решение", {48, 136 + 16}, true, true);
        row("Check21", "fi1 > 270", {120, 272}, false, true);
        for (int n = 1; n <= 20; ++n) {
            const QByteArray name = "Check" + QByteArray::number(n);
            const int top = 296 + 24 * ((n - 1) % 10);
            row(name, "", {n <= 10 ? 440 : 624, top}, n >= 11 && n <= 14, true);
        }
    }
    void optionsAndChecks() {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QPoint, at);
        QFETCH(bool, checked);
        QFETCH(bool, enabled);
        auto* button = control<QAbstractButton>(name);
        QCOMPARE(button->text(), caption);
        QCOMPARE(place(button).topLeft(), at);
        QCOMPARE(button->isChecked(), checked);
        QCOMPARE(button->isEnabled(), enabled);
        if (!caption.isEmpty()) QCOMPARE(accessibleName(button), caption);
    }

    void framesButtonsAndPictures_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRect>("rect");
        auto row = [](const char* name, const char* caption, QRect rect) {
            QTest::newRow(name) << name << QString::fromUtf8(caption) << rect;
        };
        row("Frame3", "Метод получения уравнений", {0, 0, 193, 81});
        row("Frame2", "момент сопротивления ", {0, 80, 180, 29});
        row("Frame1", "режим работы", {0, 136, 117, 33});
        row("Command1", "Начать", {0, 248, 49, 20});
        row("Command2", "Остановить", {55, 248, 73, 20});
        row("Command3", "Продолжить", {133, 248, 73, 20});
        row("Command10", "Сделать NC0 шагов решения", {212, 248, 161, 20});
        row("Command6", "About", {232, 224, 41, 20});
        row("Command4", "Выход", {280, 224, 41, 19});
        row("Command5", "Очистить графики", {0, 272, 115, 20});
        row("Image1", "", {195, 0, 301, 128});
        row("Picture1", "", {500, 0, 293, 293});
        row("Picture2", "", {24, 296, 409, 241});
    }
    void framesButtonsAndPictures() {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QRect, rect);
        auto* w = control<QWidget>(name);
        QCOMPARE(place(w), rect);
        if (auto* frame = qobject_cast<QGroupBox*>(w)) QCOMPARE(frame->title(), caption);
        if (auto* button = qobject_cast<QPushButton*>(w)) {
            QCOMPARE(button->text(), caption);
            QCOMPARE(accessibleName(button), caption);
        }
    }

    void theSketchIsTheLegendBitmap() {
        const QPixmap sketch = control<QLabel>(QStringLiteral("Image1"))->pixmap();
        QCOMPARE(sketch.size(), QSize(297, 120));
        QVERIFY(control<QLabel>(QStringLiteral("Image1"))->hasScaledContents());
    }

    void axisLabelsNumberTheGrid() {
        QStringList vertical, horizontal;
        for (QLabel* l : form->findChildren<QLabel*>()) {
            const QPoint at = place(l).topLeft();
            if (at.x() == 8) vertical << QString::number(at.y()) + QLatin1Char(':') + l->text();
            if (at.y() == 536 && at.x() < 440) horizontal << QString::number(at.x()) + QLatin1Char(':') + l->text();
        }
        vertical.sort();
        horizontal.sort();
        QStringList expectV{"312:4", "336:3", "360:2", "384:1", "408:0", "432:-1", "456:-2", "480:-3", "504:-4"};
        QStringList expectH{"24:0", "72:2", "120:4", "168:6", "216:8", "264:10", "312:12", "360:14",
                            QString::fromUtf8("384:T/Mt, см")};
        expectV.sort();
        expectH.sort();
        QCOMPARE(vertical, expectV);
        QCOMPARE(horizontal, expectH);
    }

    // the window's pictures hold what the load's grid routines draw, and nothing else
    void bothGridsAreDrawn() {
        HeadlessTwin twin(*form);
        QCOMPARE(form->controls().Picture1->image(), twin.picture1.image());
        QCOMPARE(form->controls().Picture2->image(), twin.picture2.image());
        QVERIFY(drawnPixels(twin.picture1.image(), form->palette().color(QPalette::Base)) > 0);
        QVERIFY(drawnPixels(twin.picture2.image(), form->palette().color(QPalette::HighlightedText)) > 0);
    }

    // the tab key walks the boxes row by row, left to right
    void tabOrderFollowsTheRows() {
        QStringList order;
        QWidget* w = form->controls().text(TextBox::Text9);
        for (int i = 0; i < 200 && order.size() < 44; ++i, w = w->nextInFocusChain())
            if (qobject_cast<QLineEdit*>(w) && !order.contains(w->objectName())) order << w->objectName();
        QStringList expected = QString("Text9 Text8 Text18 Text1 Text11 Text24 Text2 Text12 Text20 Text7 Text3 "
                                       "Text6 Text21 Text16 Text52 Text4 Text15 Text17 Text5 Text13 Text14 "
                                       "Text22 Text10")
                                   .split(QLatin1Char(' '));
        for (int n = 0; n < 10; ++n) expected << QStringLiteral("Text%1").arg(41 + n) << QStringLiteral("Text%1").arg(31 + n);
        expected << QStringLiteral("Text30");
        QCOMPARE(order, expected);
        // and the buttons of the middle rows in their order
        QStringList buttons;
        for (w = form->controls().Command[6]; buttons.size() < 7; w = w->nextInFocusChain())
            if (qobject_cast<QPushButton*>(w)) buttons << w->objectName();
        QCOMPARE(buttons, QString("Command6 Command4 Command1 Command2 Command3 Command10 Command5").split(' '));
    }
};

QTEST_MAIN(StartUpTest)
#include "StartUpTest.moc"
