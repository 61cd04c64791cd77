// The windows explain themselves: every box, check box, option, button and picture has a Russian
// tooltip; an input box's gives its unit and default, the trace check boxes' the colour the trace is
// really drawn in, the run buttons' their key; the limits of the step and the friction it quotes are
// those a run shows.

#include <QCheckBox>
#include <cmath>
#include <utility>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextDocument>

#include "WindowTestSupport.h"
#include "core/Parameters.h"
#include "control/RunSolver.h"
#include "control/Start.h"
#include "fakes/Harness.h"
#include "fakes/RecordingSurface.h"
#include "graphics/Oscillogram.h"
#include "ui/ControlHelp.h"
#include "ui/Form2.h"
#include "ui/Keyboard.h"

using namespace vendrimar;
using namespace vendrimar::uitest;

class TooltipTest : public QObject {
    Q_OBJECT

    Form1* form = nullptr;

    // a tooltip as the user reads it: its rich text as plain text
    static QString tipOf(QWidget* w) {
        QTextDocument shown;
        shown.setHtml(w->toolTip());
        return shown.toPlainText();
    }
    static bool isRussian(const QString& tip) {
        return tip.contains(QRegularExpression(QStringLiteral("[а-яА-ЯёЁ]{3}")));
    }

private slots:
    void init() { form = new Form1; }
    void cleanup() { delete form; }

    void everyControlHasARussianTooltip() {
        QList<QWidget*> controls;
        for (auto* w : form->findChildren<QLineEdit*>()) controls << w;
        for (auto* w : form->findChildren<QCheckBox*>()) controls << w;
        for (auto* w : form->findChildren<QRadioButton*>()) controls << w;
        for (auto* w : form->findChildren<QPushButton*>()) controls << w;
        const ui::Form1Controls& c = form->controls();
        controls << c.Picture1 << c.Picture2 << c.Image1;
        QCOMPARE(controls.size(), 44 + 21 + 8 + 7 + 3);
        QSet<QString> tips;
        for (QWidget* w : controls) {
            QVERIFY2(isRussian(tipOf(w)), qPrintable(w->objectName()));
            // rich text, which Qt wraps; a screen reader gets the same words as the description
            QVERIFY2(Qt::mightBeRichText(w->toolTip()), qPrintable(w->objectName()));
            QCOMPARE(tipOf(w), w->accessibleDescription());
            tips << w->toolTip();
        }
        // a tooltip tells its control from the others; only the two unselectable methods may share
        QVERIFY(tips.size() >= controls.size() - 1);

        Form2 about;
        QVERIFY(isRussian(tipOf(about.Command1)));
        QVERIFY(tipOf(about.Command1).contains(QStringLiteral("Esc")));
    }

    // an input box says what it holds, its unit and its default, and nothing that contradicts the box
    void anInputBoxGivesItsUnitAndDefault() {
        for (const Parameter& p : kParameters) {
            const QString tip = tipOf(form->controls().text(p.box));
            const QString name = boxName(p.box);
            const QString defaultText = QString::fromUtf8(p.defaultText.data(), qsizetype(p.defaultText.size()));
            QVERIFY2(tip.contains(QStringLiteral("По умолчанию ") + defaultText + QLatin1Char('.')), qPrintable(name));
            QVERIFY2(tip.contains(QStringLiteral("Единица: ")), qPrintable(name));
            QCOMPARE(form->controls().text(p.box)->text(), defaultText);  // the box itself is as it was
        }
    }

    // the step, the stiffness and the friction say what a value too large and too small does
    void theDelicateInputsWarnBothWays_data() {
        QTest::addColumn<TextBox>("box");
        QTest::newRow("step h") << TextBox::Text18;
        QTest::newRow("stiffness kF") << TextBox::Text20;
        QTest::newRow("friction kj") << TextBox::Text21;
    }
    void theDelicateInputsWarnBothWays() {
        QFETCH(TextBox, box);
        const QString tip = tipOf(form->controls().text(box));
        QVERIFY2(tip.contains(QRegularExpression(QStringLiteral("[Сс]лишком (большой|большая)"))), qPrintable(tip));
        QVERIFY2(tip.contains(QRegularExpression(QStringLiteral("[Сс]лишком (малый|малая)"))), qPrintable(tip));
    }

    // Each trace check box names the colour its quantity is drawn in: the colour is taken from the
    // oscillogram itself, ticking the one box and plotting one update
    void aTraceCheckBoxNamesTheColourItIsDrawnIn() {
        int traces = 0;
        for (int n = 1; n <= 20; ++n) {
            const auto check = static_cast<CheckBox>(n);
            SimState s;
            s.Mt = s.Mw = s.MF = s.Mfi1 = s.Mfi2 = s.E0 = 1;
            TickedTraces ticks;
            ticks.ticked[n] = true;
            testing::RecordingSurface chart;
            PlotTraces(s, chart, ticks);
            QCOMPARE(chart.ops.size(), size_t(1));
            const QString colour = ui::traceColourName(chart.ops.front().colour);
            QVERIFY2(!colour.isEmpty(), qPrintable(QString::number(n)));
            const QString tip = tipOf(form->controls().check(check));
            QVERIFY2(tip.contains(QLatin1Char(' ') + colour + QLatin1Char(' ')), qPrintable(tip));
            ++traces;
        }
        QCOMPARE(traces, 20);
        // one name per shade, so that two colours a student can tell apart are not told alike
        QVERIFY(ui::traceColourName(RGB(0, 0, 250)) != ui::traceColourName(RGB(0, 0, 180)));
        QVERIFY(ui::traceColourName(RGB(1, 2, 3)).isEmpty());
    }

    // Each trace check box names the scale its quantity is divided by, found on the oscillogram as
    // the scale whose doubling moves the dot (none: the energy error's 1 % per cm), and a trace that
    // the offset does not move names the line it lies about
    void aTraceCheckBoxNamesTheScaleItIsDrawnBy() {
        const std::pair<const char*, double SimState::*> scales[] = {
            {"Mfi1", &SimState::Mfi1}, {"Mfi2", &SimState::Mfi2}, {"Mw", &SimState::Mw}, {"MF", &SimState::MF}};
        for (int n = 1; n <= 20; ++n) {
            // the height of the box's one dot, every quantity at q, every scale 1 but the one doubled
            auto height = [n](double q, double SimState::*doubled) {
                SimState s;
                s.Mt = s.Mw = s.MF = s.Mfi1 = s.Mfi2 = s.E0 = 1, s.Yoff = 0.5;
                for (double SimState::*f : {&SimState::fi1, &SimState::w1, &SimState::fi2, &SimState::w2,
                                            &SimState::VX1, &SimState::VY1, &SimState::VX2, &SimState::VY2,
                                            &SimState::VX3, &SimState::F21X, &SimState::Fj21X, &SimState::F21Y,
                                            &SimState::Fj21Y, &SimState::F23X, &SimState::Fj23X, &SimState::F23Y,
                                            &SimState::Fj23Y, &SimState::MJ1, &SimState::MJ2})
                    s.*f = q;
                s.E = 1 + q / 100;  // the energy error q per cent
                if (doubled) s.*doubled = 2;
                TickedTraces ticks;
                ticks.ticked[n] = true;
                testing::RecordingSurface chart;
                PlotTraces(s, chart, ticks);
                return chart.ops.size() == 1 ? double(chart.ops.front().y1) : NAN;
            };
            const QString tip = tipOf(form->controls().check(static_cast<CheckBox>(n)));
            QString scale = QStringLiteral("1 % в сантиметре");
            for (const auto& [name, field] : scales)
                if (height(1, field) != height(1, nullptr)) scale = QString::fromUtf8(name);
            QVERIFY2(tip.contains(QStringLiteral("масштаб ") + scale), qPrintable(tip));
            const double atZero = height(0, nullptr);
            if (atZero != 0.5)  // not at the offset: the line the trace lies about
                QVERIFY2(tip.contains(QStringLiteral("около линии ")
                                      + QString::number(atZero).replace(QLatin1Char('-'), QChar(0x2212))),
                         qPrintable(tip));
        }
    }

    // The limits the step's and the friction's tooltips quote hold: two seconds of the default
    // set-up, one value changed, either run well (no message, energy kept to a thousandth of a per
    // cent) or fail as the tooltip says
    void theQuotedLimitsHold_data() {
        QTest::addColumn<TextBox>("box");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("stable");
        QTest::newRow("step 0,000035") << TextBox::Text18 << "0,000035" << true;
        QTest::newRow("step 0,00004") << TextBox::Text18 << "0,00004" << false;
        QTest::newRow("step 0,00005") << TextBox::Text18 << "0,00005" << false;
        QTest::newRow("friction 50") << TextBox::Text21 << "50" << true;
        QTest::newRow("friction 70") << TextBox::Text21 << "70" << false;
    }
    void theQuotedLimitsHold() {
        QFETCH(TextBox, box);
        QFETCH(QString, value);
        QFETCH(bool, stable);
        QVERIFY(tipOf(form->controls().text(box)).contains(value));

        testing::Harness h;
        h.win.texts[box] = value.toStdString();
        bool wentOn = false;  // the run reached two seconds
        h.win.onPump = [&](int) {
            if (h.s.T >= 2) {
                wentOn = true;
                Stop(h.sim);
            }
        };
        Start(h.sim);
        const double energyError = std::fabs((h.s.E - h.s.E0) * 100 / h.s.E0);
        const bool ranWell = wentOn && h.win.messages.empty() && energyError < 1e-3;
        QCOMPARE(ranWell, stable);
    }

    // The time scale's tooltip quotes the sweep a run makes: 16,5 cm, and at the default scale a
    // length in time that a default run's first wrap of the oscillogram keeps to within a step
    void theQuotedSweepHolds() {
        const QString tip = tipOf(form->controls().text(TextBox::Text11));
        QVERIFY2(tip.contains(QStringLiteral("вся развёртка 16,5 см")), qPrintable(tip));
        const QRegularExpressionMatch quoted =
            QRegularExpression(QStringLiteral("развёртка длится ([0-9,]+) с")).match(tip);
        QVERIFY2(quoted.hasMatch(), qPrintable(tip));
        const double seconds = quoted.captured(1).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();

        testing::Harness h;
        double wrappedAt = -1, lastTsw = 0;
        h.win.onPump = [&](int) {
            if (h.s.Tsw < lastTsw && wrappedAt < 0) {
                wrappedAt = h.s.T - h.s.Tsw;  // Tsw has counted the steps since the wrap
                Stop(h.sim);
            }
            lastTsw = h.s.Tsw;
        };
        Start(h.sim);
        QVERIFY(h.win.messages.empty());
        QVERIFY2(std::fabs(wrappedAt - seconds) <= 2e-5, qPrintable(QString::number(wrappedAt, 'g', 17)));
    }

    // the run buttons' tooltips name the key that presses them; the others name none
    void aRunButtonNamesItsKey() {
        for (int n : {1, 2, 3, 4, 5, 6, 10}) {
            QPushButton* button = form->controls().Command[n];
            const QKeySequence key = ui::runShortcut(n);
            QCOMPARE(button->shortcut(), key);
            const QString tip = tipOf(button);
            if (key.isEmpty())
                QVERIFY2(!tip.contains(QStringLiteral("клавиша")), qPrintable(button->text()));
            else
                QVERIFY2(tip.endsWith(QStringLiteral("(клавиша ") + key.toString() + QLatin1Char(')')), qPrintable(tip));
        }
    }
};

QTEST_MAIN(TooltipTest)
#include "TooltipTest.moc"
