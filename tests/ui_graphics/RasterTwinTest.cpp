// The window's picture boxes against bare rasters: a run through the window and the same run on two
// rasters of the boxes' sizes and colours, with no widget at all (as another front end draws), give
// the same pixels; and what the box hands out as its image is its raster's pixels.

#include <QPalette>
#include <QPushButton>
#include <QTest>
#include <cstring>

#include "../ui/WindowTestSupport.h"
#include "control/RunSolver.h"
#include "control/Start.h"
#include "graphics/Raster.h"

using namespace vendrimar;
using namespace vendrimar::uitest;

namespace {

// The run headless, drawn on rasters only.
struct RasterTwin {
    explicit RasterTwin(Form1& form)
        : picture1(form.palette().color(QPalette::Base).rgb()),
          picture2(form.palette().color(QPalette::HighlightedText).rgb()) {
        picture1.resize(form.controls().Picture1->raster().width(), form.controls().Picture1->raster().height());
        picture2.resize(form.controls().Picture2->raster().width(), form.controls().Picture2->raster().height());
        Load(sim);
    }
    testing::FakeWindow win;
    Raster picture1, picture2;
    Sim sim{win, picture1, picture2};
};

// The number of pixels that differ, or -1 when the sizes do.
int differingPixels(const Raster& a, const Raster& b) {
    if (a.width() != b.width() || a.height() != b.height()) return -1;
    int differ = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) differ += a.pixel(x, y) != b.pixel(x, y);
    return differ;
}

bool imageIsRaster(const QImage& image, const Raster& raster) {
    if (image.format() != QImage::Format_RGB32 || image.width() != raster.width() || image.height() != raster.height())
        return false;
    for (int y = 0; y < raster.height(); ++y)
        if (std::memcmp(image.constScanLine(y), raster.pixels() + static_cast<std::ptrdiff_t>(y) * raster.width(),
                        static_cast<std::size_t>(raster.width()) * 4) != 0)
            return false;
    return true;
}

}  // namespace

class RasterTwinTest : public QObject {
    Q_OBJECT

    Form1* form = nullptr;

private slots:
    void init() {
        form = new Form1;
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        recordMessages(*form);
    }
    void cleanup() { delete form; }

    void windowAndRastersDrawTheSamePixels_data() {
        QTest::addColumn<int>("option");  // the option clicked before Start; 0 for none
        QTest::addColumn<int>("pumps");   // the update at which Stop is pressed
        QTest::newRow("default, first update") << 0 << 1;
        QTest::newRow("default, 60 updates") << 0 << 60;
        QTest::newRow("test mode") << 1 << 40;
        QTest::newRow("Lagrange") << 9 << 40;
    }
    void windowAndRastersDrawTheSamePixels() {
        QFETCH(int, option);
        QFETCH(int, pumps);
        RasterTwin twin(*form);
        QCOMPARE(differingPixels(form->controls().Picture1->raster(), twin.picture1), 0);  // the grids
        QCOMPARE(differingPixels(form->controls().Picture2->raster(), twin.picture2), 0);
        if (option != 0) {
            form->clickOption(static_cast<OptionButton>(option));
            twin.win.select(static_cast<OptionButton>(option));
        }

        PumpScript script(*form);
        script.at(pumps, [&] { Stop(form->sim()); });
        script.start();
        QTest::mouseClick(form->controls().Command[1], Qt::LeftButton);
        QVERIFY(!script.runaway());
        const long long stoppedAt = script.ranAt(0);
        twin.win.onPump = [&](int p) {
            if (p == stoppedAt) Stop(twin.sim);
        };
        Start(twin.sim);

        QCOMPARE(form->windowOps().pumps(), static_cast<long long>(twin.win.pumps));
        QCOMPARE(differingPixels(form->controls().Picture1->raster(), twin.picture1), 0);
        QCOMPARE(differingPixels(form->controls().Picture2->raster(), twin.picture2), 0);
        QVERIFY(imageIsRaster(form->controls().Picture1->image(), twin.picture1));
        QVERIFY(imageIsRaster(form->controls().Picture2->image(), twin.picture2));
    }

    // the image handed out stays what it was when the box draws on or is gone
    void theImageIsACopyOfItsOwn() {
        auto* box = new PictureBox(nullptr, Qt::white);
        box->resize(20, 10);
        box->PSet(3, 4, RGB(10, 20, 30));
        const QImage taken = box->image();
        QCOMPARE(taken.pixel(3, 4), qRgb(10, 20, 30));
        box->PSet(5, 5, RGB(1, 2, 3));
        QCOMPARE(taken.pixel(5, 5), qRgb(255, 255, 255));
        QCOMPARE(box->image().pixel(5, 5), qRgb(1, 2, 3));
        delete box;
        QCOMPARE(taken.pixel(3, 4), qRgb(10, 20, 30));
    }
};

QTEST_MAIN(RasterTwinTest)
#include "RasterTwinTest.moc"
