// The window enlarged for a projector (run with QT_SCALE_FACTOR set, as --scale sets it): the
// whole window grows by the factor, the sketch is drawn at the screen's resolution and stays sharp,
// and the pictures stay exact pixel images, each pixel enlarged without smoothing.

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QTest>

#include "WindowTestSupport.h"
#include "ui/Form2.h"
#include "ui/Sketch.h"

using namespace vendrimar;
using namespace vendrimar::uitest;

namespace {

// What the widget puts on the screen, pixel for screen pixel.
QImage screenImage(QWidget* w) {
    QImage shown = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
    shown.setDevicePixelRatio(1);
    return shown;
}

}  // namespace

class ScaleTest : public QObject {
    Q_OBJECT

    Form1* form = nullptr;
    double factor = 1;

private slots:
    void initTestCase() {
        factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble();
        QVERIFY2(factor > 1, "run with QT_SCALE_FACTOR above 1");
    }
    void init() {
        form = new Form1;
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
    }
    void cleanup() { delete form; }

    // the layout is kept in the window's own pixels; on the screen every one is `factor` pixels
    void theWholeWindowIsEnlarged() {
        QCOMPARE(form->devicePixelRatioF(), factor);
        QCOMPARE(form->size(), QSize(796, 556));
        const QImage shown = screenImage(form);
        QCOMPARE(shown.size(), QSize(qRound(796 * factor), qRound(556 * factor)));
        QCOMPARE(form->font().pixelSize(), 11);  // and the text with it: 11 of the window's pixels
    }

    // the sketch is the drawing itself at the screen's resolution, not its bitmap stretched
    void theSketchIsDrawnAtTheScreensResolution() {
        QLabel* sketch = form->controls().Image1;
        const QImage shown = screenImage(sketch);
        QCOMPARE(shown.size(), (QSizeF(sketch->size()) * factor).toSize());

        QImage drawn(shown.size(), QImage::Format_RGB32);
        drawn.setDevicePixelRatio(factor);
        {
            QPainter p(&drawn);
            ui::paintSketch(p, QRectF(sketch->contentsRect()));
        }
        drawn.setDevicePixelRatio(1);
        QImage stretched = sketch->pixmap().toImage().scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        stretched = stretched.convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown, drawn);
        QVERIFY(shown != stretched);
    }

    // a picture shows each of its pixels as a block of screen pixels of exactly its colour
    void thePicturesKeepTheirPixels_data() {
        QTest::addColumn<QString>("picture");
        QTest::newRow("mechanism view") << "Picture1";
        QTest::newRow("oscillogram") << "Picture2";
    }
    void thePicturesKeepTheirPixels() {
        QFETCH(QString, picture);
        // a run leaves figures of several colours on both
        PumpScript script(*form);
        script.at(3, [&] { form->controls().Command[2]->click(); });
        script.start();
        form->controls().Command[1]->click();

        auto* box = form->findChild<PictureBox*>(picture);
        const QImage pixels = box->image().convertToFormat(QImage::Format_RGB32);
        const QImage shown = screenImage(box);
        QCOMPARE(shown.size(), (QSizeF(box->size()) * factor).toSize());
        QSet<QRgb> colours;
        for (int y = 0; y < pixels.height(); ++y)
            for (int x = 0; x < pixels.width(); ++x) colours << pixels.pixel(x, y);
        QVERIFY(colours.size() >= 3);
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                QVERIFY2(colours.contains(shown.pixel(x, y)), qPrintable(QStringLiteral("blended at %1, %2").arg(x).arg(y)));
        if (factor == 2) {
            const QImage blocks = pixels.scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
            QCOMPARE(shown, blocks);
        }
    }

    // enlarged, the About window opens where its whole frame is on the screen as far as it fits:
    // its "Закрыть" is never past the screen's lower edge
    void theAboutWindowStaysOnTheScreen() {
        QTest::mouseClick(form->controls().Command[6], Qt::LeftButton);
        Form2* about = form->aboutWindow();
        QVERIFY(about && QTest::qWaitForWindowExposed(about));
        const QRect area = about->screen()->availableGeometry(), frame = about->frameGeometry();
        QVERIFY2(frame.top() >= area.top() && frame.left() >= area.left(), qPrintable(QStringLiteral("%1, %2").arg(frame.left()).arg(frame.top())));
        if (frame.height() <= area.height()) QVERIFY(frame.bottom() <= area.bottom());
        if (frame.width() <= area.width()) QVERIFY(frame.right() <= area.right());
        const QRect close(about->Command1->mapToGlobal(QPoint(0, 0)), about->Command1->size());
        QVERIFY2(close.bottom() <= area.bottom(), qPrintable(QString::number(close.bottom())));
        about->close();
    }
};

QTEST_MAIN(ScaleTest)
#include "ScaleTest.moc"
