// The window in English: every caption and label from the table's English column, each fitting its
// control at every offered scale (measured with the window's font, not by eye), and the numbers in
// the English form.

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QtTest>

#include "core/Language.h"
#include "core/Parameters.h"
#include "core/Readouts.h"
#include "layout/MainWindow.h"
#include "ui/Form1.h"
#include "ui/LessonTools.h"

using namespace vendrimar;

namespace {

QString u8(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// The scales --scale offers: 0,5 to 5 in quarters.
QList<double> offeredScales() {
    QList<double> scales;
    for (double f = 0.5; f <= 5.0; f += 0.25) scales << f;
    return scales;
}

// How wide a text is at a scale: the window's font enlarged as Qt's scale factor enlarges it.
double widthAt(const QWidget* w, const QString& text, double scale) {
    QFont font = w->font();
    const double pixels = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * w->logicalDpiY() / 72.0;
    font.setPointSizeF(pixels * scale * 72.0 / w->logicalDpiY());
    return QFontMetricsF(font, w).horizontalAdvance(text);
}

// The room a control leaves its text: a button's frame, an option's or check box's indicator.
double textRoom(const QWidget* w) {
    const QStyle* style = w->style();
    if (qobject_cast<const QRadioButton*>(w))
        return w->width() - style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) - style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing);
    if (qobject_cast<const QCheckBox*>(w))
        return w->width() - style->pixelMetric(QStyle::PM_IndicatorWidth) - style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing);
    if (qobject_cast<const QPushButton*>(w)) return w->width() - 2 * style->pixelMetric(QStyle::PM_ButtonMargin);
    return w->width();
}

}  // namespace

class EnglishWindowTest : public QObject {
    Q_OBJECT
    Form1* form = nullptr;

private slots:
    void init() {
        SetCurrentLanguage(Language::English);
        form = new Form1;
    }
    void cleanup() {
        delete form;
        SetCurrentLanguage(Language::Russian);
    }

    // every caption of the window is its table's English text
    void everyCaptionIsTheTablesEnglish() {
        const auto& c = form->controls();
        for (const layout::ButtonDef& b : layout::kButtons)
            QCOMPARE(c.Command[b.number]->text(), u8(b.caption.in(Language::English)));
        for (const layout::OptionDef& o : layout::kOptions)
            QCOMPARE(c.option(o.id)->text(), u8(o.caption.in(Language::English)));
        QCOMPARE(c.Frame3->title(), u8(layout::kFrames[0].caption.in(Language::English)));
        for (const Parameter& p : kParameters) {
            QCOMPARE(c.text(p.box)->accessibleName(), u8(p.label.in(Language::English)));
            QCOMPARE(c.text(p.box)->text(), u8(localNumberText(p.defaultText)));
        }
        QCOMPARE(c.text(TextBox::Text18)->text(), QStringLiteral("0.00001"));
        QCOMPARE(c.text(TextBox::Text11)->text(), QStringLiteral("0.5"));
    }

    // No caption or label clipped by its control at any offered scale: none wider than its control
    // leaves room for, or than the specified Russian text in the same control already is (a device
    // pixel of the hinting's rounding allowed).
    void everyTextFitsItsControlAtEveryScale() {
        auto textsOf = [](QWidget& window) {
            QList<QPair<QWidget*, QString>> texts;
            for (QWidget* w : window.findChildren<QWidget*>()) {
                if (auto* b = qobject_cast<QAbstractButton*>(w)) texts.append({w, b->text()});
                else if (auto* l = qobject_cast<QLabel*>(w)) texts.append({w, l->text()});
                else if (auto* g = qobject_cast<QGroupBox*>(w)) texts.append({w, g->title()});
            }
            return texts;
        };
        const QList<QPair<QWidget*, QString>> english = textsOf(*form);
        SetCurrentLanguage(Language::Russian);
        Form1 inRussian;
        const QList<QPair<QWidget*, QString>> russian = textsOf(inRussian);
        SetCurrentLanguage(Language::English);
        QCOMPARE(english.size(), russian.size());
        QVERIFY(english.size() > 60);
        QStringList clipped;
        for (const double scale : offeredScales()) {
            for (qsizetype i = 0; i < english.size(); ++i) {
                const auto& [w, text] = english[i];
                if (text.isEmpty() || !w->isVisibleTo(form)) continue;
                const double room = std::max(textRoom(w) * scale, widthAt(russian[i].first, russian[i].second, scale));
                if (widthAt(w, text, scale) > room + 1)
                    clipped << QStringLiteral("%1 at %2: %3 > %4").arg(text).arg(scale).arg(widthAt(w, text, scale)).arg(room);
            }
        }
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("; "))));
    }

    // switched back to Russian, the window is the Russian one again, numbers included
    void theRussianWindowComesBack() {
        auto& c = form->controls();
        c.text(TextBox::Text11)->setText(QStringLiteral("0.25"));
        form->lessonTools().setLanguage(Language::Russian);
        QCOMPARE(c.Command[1]->text(), QStringLiteral("Начать"));
        QCOMPARE(c.text(TextBox::Text11)->text(), QStringLiteral("0,25"));
        QCOMPARE(c.text(TextBox::Text18)->text(), QStringLiteral("0,00001"));
        QCOMPARE(c.Frame3->title(), QStringLiteral("Метод получения уравнений"));
    }
};

QTEST_MAIN(EnglishWindowTest)
#include "EnglishWindowTest.moc"
