// The remembered panels of the read-outs: a line edit drawn through the memo style shows exactly
// the pixels the application's style draws, whether its panel is drawn afresh or put back, over any
// background, in every state a box takes, and only part of it repainted.

#include <QtTest>

#include <QLineEdit>
#include <functional>
#include <memory>

#include "ui/PanelMemo.h"

using vendrimar::ui::PanelMemoStyle;

namespace {

// The widget rendered into a 32-bit image over a background; `region` is the part repainted.
QImage rendered(QWidget& w, QRgb background, QImage::Format format, const QRegion& region = {}) {
    QImage image(w.size() + QSize(6, 4), format);
    image.fill(background);
    w.render(&image, QPoint(3, 2), region, QWidget::RenderFlags());
    return image;
}

}  // namespace

class PanelMemoTest : public QObject {
    Q_OBJECT

private slots:
    void panelsLookTheSame();
};

void PanelMemoTest::panelsLookTheSame() {
    std::unique_ptr<PanelMemoStyle> memo(PanelMemoStyle::forApplicationStyle());
    if (!memo) QSKIP("the application style is not one whose panels are remembered");
    QWidget window;
    auto* box = new QLineEdit(QStringLiteral("0,000123456789012345"), &window);
    box->resize(121, 19);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    const struct {
        const char* what;
        std::function<void(QLineEdit&)> change;
    } states[] = {
        {"as built", [](QLineEdit&) {}},
        {"a new text", [](QLineEdit& e) { e.setText(QStringLiteral("-12345,6789")); }},
        {"focused", [](QLineEdit& e) { e.setFocus(); QVERIFY(e.hasFocus()); }},
        {"without the focus", [](QLineEdit& e) { e.clearFocus(); }},
        {"disabled", [](QLineEdit& e) { e.setEnabled(false); }},
        {"enabled again", [](QLineEdit& e) { e.setEnabled(true); }},
        {"wider", [](QLineEdit& e) { e.resize(200, 19); }},
        {"read-only", [](QLineEdit& e) { e.setReadOnly(true); }},
    };
    const long long reusedBefore = memo->reused();
    auto sameAsDrawn = [&](QImage::Format format, QRgb background, const QRegion& part) {
        box->setStyle(QApplication::style());
        const QImage drawn = rendered(*box, background, format, part);
        box->setStyle(memo.get());
        // twice: drawn afresh and remembered, or put back, then put back
        return rendered(*box, background, format, part) == drawn && rendered(*box, background, format, part) == drawn;
    };
    const QRgb grey = qRgb(240, 240, 240);
    for (const auto& s : states) {
        s.change(*box);
        for (QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied})
            for (QRgb background : {grey, qRgb(0, 128, 255)})
                for (const QRegion& part : {QRegion(), QRegion(QRect(0, 0, 40, 19))})
                    QVERIFY2(sameAsDrawn(format, background, part), s.what);
        // the next state starts over the pixels this one ends with
        QVERIFY2(sameAsDrawn(QImage::Format_RGB32, grey, QRegion()), s.what);
    }
    QVERIFY(memo->reused() > reusedBefore);  // panels were put back, not only drawn
}

QTEST_MAIN(PanelMemoTest)
#include "PanelMemoTest.moc"
