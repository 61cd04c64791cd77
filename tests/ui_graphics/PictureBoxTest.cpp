// The picture box on Qt's raster: where user coordinates land, what colours come back, how far and
// unreachable figures are handled, and the two drawing routines' figures read back pixel by pixel.

#include <QtTest>

#include <cmath>
#include <functional>

#include "control/RunSolver.h"
#include "control/Start.h"
#include "core/Math.h"
#include "fakes/FakeWindow.h"
#include "graphics/MechanismView.h"
#include "graphics/Oscillogram.h"
#include "ui/PictureBox.h"

using namespace vendrimar;

namespace {

const QColor kBackground(255, 255, 255);
constexpr int kViewSide = 293;                   // 4395 twips
constexpr int kChartWidth = 409, kChartHeight = 241;  // 6135 × 3615 twips

QString rgbText(QRgb c) { return QString("%1,%2,%3").arg(qRed(c)).arg(qGreen(c)).arg(qBlue(c)); }
QString rgbText(int r, int g, int b) { return rgbText(qRgb(r, g, b)); }
QString at(const QImage& image, int x, int y) { return rgbText(image.pixel(x, y)); }

// The pixel a user point lights: the corners map linearly onto 0 .. size, pixel k covers [k, k + 1).
int pixelOf(double u, double first, double last, int size) {
    return static_cast<int>(std::floor((u - first) * size / (last - first)));
}
int viewColumn(double x) { return pixelOf(x, -5, 5, kViewSide); }
int viewRow(double y) { return pixelOf(y, 5, -5, kViewSide); }
int chartColumn(double x) { return pixelOf(x, 0, 16.5, kChartWidth); }
int chartRow(double y) { return pixelOf(y, 5, -5, kChartHeight); }

QList<QPoint> changedPixels(const QImage& before, const QImage& after) {
    QList<QPoint> changed;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
            if (before.pixel(x, y) != after.pixel(x, y)) changed.append({x, y});
    return changed;
}

bool raisesDrawingError(const std::function<void()>& draw) {
    try {
        draw();
    } catch (const RunTimeError& e) {
        return e.kind() == ErrorKind::Drawing;
    }
    return false;
}

// The window's two surfaces at their sizes, driven by the fake window's defaults.
struct Surfaces {
    Surfaces() {
        picture1.setGeometry(0, 0, kViewSide, kViewSide);
        picture2.setGeometry(0, 0, kChartWidth, kChartHeight);
    }
    testing::FakeWindow win;
    PictureBox picture1{nullptr, kBackground};
    PictureBox picture2{nullptr, kBackground};
    Sim sim{win, picture1, picture2};
    SimState& s = sim.s;
};

}  // namespace

class PictureBoxTest : public QObject {
    Q_OBJECT

private slots:
    void userPointLightsItsPixel_data();
    void userPointLightsItsPixel();
    void coloursComeBackExactly_data();
    void coloursComeBackExactly();
    void segmentsLightBothEnds();
    void segmentsInEveryDirection();
    void segmentsCutAtTheEdges();
    void mechanismGridColours();
    void chartGridRunsToTheRightEdge();
    void defaultFirstUpdate();
    void defaultRunThroughStart();
    void gasBarHeights_data();
    void gasBarHeights();
    void testRingOnTheReferenceCurve();
    void farFiguresAreClippedNotDrawnOut();
    void unaddressableCoordinatesRaiseTheDrawingError();
    void clsKeepsTheScale();
    void resizeKeepsTheDrawing();
    void widgetShowsTheImage();
    void changedPixelsReachTheNextPaint();
};

void PictureBoxTest::userPointLightsItsPixel_data() {
    QTest::addColumn<float>("x");
    QTest::addColumn<float>("y");
    QTest::addColumn<QPoint>("pixel");  // (-1, -1): outside the interior
    QTest::newRow("centre") << 0.f << 0.f << QPoint(146, 146);
    QTest::newRow("upper-left corner") << -5.f << 5.f << QPoint(0, 0);
    QTest::newRow("pivot of the default crank") << -2.f << 0.f << QPoint(87, 146);
    QTest::newRow("just inside the lower-right") << 4.98f << -4.98f << QPoint(292, 292);
    QTest::newRow("on the right edge") << 5.f << 0.f << QPoint(-1, -1);
    QTest::newRow("on the bottom edge") << 0.f << -5.f << QPoint(-1, -1);
    QTest::newRow("left of the view") << -5.01f << 0.f << QPoint(-1, -1);
}

void PictureBoxTest::userPointLightsItsPixel() {
    QFETCH(float, x);
    QFETCH(float, y);
    QFETCH(QPoint, pixel);
    PictureBox box(nullptr, kBackground);
    box.setGeometry(0, 0, kViewSide, kViewSide);
    box.Scale(-5, 5, 5, -5);
    const QImage before = box.image().copy();

    box.PSet(x, y, kColour1);

    const QList<QPoint> changed = changedPixels(before, box.image());
    if (pixel.x() < 0) {
        QVERIFY(changed.isEmpty());
    } else {
        QCOMPARE(changed, QList<QPoint>{pixel});
    }
}

void PictureBoxTest::coloursComeBackExactly_data() {
    QTest::addColumn<int>("colour");
    QTest::addColumn<QString>("rgb");
    QTest::newRow("colour 1 is near-black red") << int(kColour1) << rgbText(1, 0, 0);
    QTest::newRow("erase") << int(kEraseColour) << rgbText(250, 250, 250);
    QTest::newRow("force y") << int(RGB(0, 0, 180)) << rgbText(0, 0, 180);
    QTest::newRow("moment green") << int(RGB(0, 230, 0)) << rgbText(0, 230, 0);
    QTest::newRow("mixed") << int(RGB(12, 34, 56)) << rgbText(12, 34, 56);
    QTest::newRow("black") << 0 << rgbText(0, 0, 0);
}

void PictureBoxTest::coloursComeBackExactly() {
    QFETCH(int, colour);
    QFETCH(QString, rgb);
    PictureBox box(nullptr, kBackground);
    box.setGeometry(0, 0, 20, 20);
    box.Scale(0, 0, 20, 20);
    box.PSet(3.5f, 4.5f, colour);
    box.Line(0, 10.5f, 20, 10.5f, colour);
    box.Circle(10.5f, 10.5f, 5, colour);
    QCOMPARE(at(box.image(), 3, 4), rgb);
    QCOMPARE(at(box.image(), 7, 10), rgb);
    QCOMPARE(at(box.image(), 15, 10), rgb);  // the circle's right end
}

void PictureBoxTest::segmentsLightBothEnds() {
    PictureBox box(nullptr, kBackground);
    box.setGeometry(0, 0, 40, 40);
    box.Scale(0, 0, 40, 40);  // one unit per pixel
    QImage before = box.image().copy();

    box.Line(10.5f, 20.5f, 15.5f, 20.5f, kColour1);
    QList<QPoint> expected;
    for (int x = 10; x <= 15; ++x) expected.append({x, 20});
    QCOMPARE(changedPixels(before, box.image()), expected);

    // a segment of zero length is one dot; a diagonal one pixel per step
    before = box.image().copy();
    box.Line(30.2f, 5.7f, 30.2f, 5.7f, kColour1);
    QCOMPARE(changedPixels(before, box.image()), QList<QPoint>{QPoint(30, 5)});
    before = box.image().copy();
    box.Line(2.5f, 30.5f, 8.5f, 36.5f, kColour1);
    QCOMPARE(changedPixels(before, box.image()).size(), 7);
}

// Every segment from two centres of the box, in every direction and of every length, lights the
// pixels of Bresenham's algorithm in its symmetric form, ties included.
void PictureBoxTest::segmentsInEveryDirection() {
    constexpr int kSide = 41;
    auto bresenham = [](int x0, int y0, int x1, int y1) {
        QList<QPoint> lit;
        const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
        const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
        for (int err = dx + dy;;) {
            lit.append({x0, y0});
            if (x0 == x1 && y0 == y1) break;
            const int e2 = 2 * err;
            if (e2 >= dy) { err += dy; x0 += sx; }
            if (e2 <= dx) { err += dx; y0 += sy; }
        }
        std::sort(lit.begin(), lit.end(), [](QPoint a, QPoint b) { return std::pair(a.y(), a.x()) < std::pair(b.y(), b.x()); });
        return lit;
    };
    PictureBox box(nullptr, kBackground);
    box.setGeometry(0, 0, kSide, kSide);
    box.Scale(0, 0, kSide, kSide);  // one unit per pixel
    for (const QPoint from : {QPoint(20, 20), QPoint(3, 37)}) {
        for (int x = 0; x < kSide; ++x) {
            for (int y = 0; y < kSide; ++y) {
                box.Cls();
                const QImage blank = box.image().copy();
                box.Line(from.x() + 0.5f, from.y() + 0.5f, x + 0.5f, y + 0.5f, kColour1);
                QVERIFY2(changedPixels(blank, box.image()) == bresenham(from.x(), from.y(), x, y),
                         qPrintable(QString("from %1, %2 to %3, %4").arg(from.x()).arg(from.y()).arg(x).arg(y)));
            }
        }
    }
}

// A segment reaching out of the box lights the pixels of its part inside: the same as the segment
// cut at the edge (the cuts fall on whole numbers here, so both are exact).
void PictureBoxTest::segmentsCutAtTheEdges() {
    const struct {
        const char* what;
        QLineF whole, inside;
    } cases[] = {
        {"over the left edge", {-10, 30, 30, 10}, {0, 25, 30, 10}},
        {"over the right edge", {10, 5, 50, 25}, {10, 5, 40, 20}},
        {"over the top edge", {8, -16, 24, 16}, {16, 0, 24, 16}},
        {"over the bottom edge", {4, 20, 12, 52}, {4, 20, 9, 40}},
        {"across the box", {-8, -4, 48, 24}, {0, 0, 40, 20}},
    };
    for (const auto& c : cases) {
        for (bool reversed : {false, true}) {  // and drawn from its other end
            PictureBox cut(nullptr, kBackground), drawn(nullptr, kBackground);
            for (PictureBox* box : {&cut, &drawn}) {
                box->setGeometry(0, 0, 40, 40);
                box->Scale(0, 0, 40, 40);  // one unit per pixel
            }
            auto line = [reversed](PictureBox& box, const QLineF& l) {
                const QLineF d = reversed ? QLineF(l.p2(), l.p1()) : l;
                box.Line(d.x1(), d.y1(), d.x2(), d.y2(), kColour1);
            };
            line(drawn, c.whole);
            line(cut, c.inside);
            QVERIFY2(drawn.image() == cut.image(), qPrintable(QString(c.what) + (reversed ? ", reversed" : "")));
        }
    }
}

void PictureBoxTest::mechanismGridColours() {
    Surfaces v;
    DrawMechanismGrid(v.s, v.picture1);
    const QImage& image = v.picture1.image();
    const QString nearBlack = rgbText(1, 0, 0), grey = rgbText(200, 200, 200);
    const int inCell = viewRow(2.5);  // a row halfway between two grid lines

    QCOMPARE(at(image, viewColumn(-5), inCell), nearBlack);  // the left edge line
    QCOMPARE(at(image, viewColumn(1), inCell), nearBlack);
    QCOMPARE(at(image, viewColumn(0), inCell), grey);        // the vertical axis
    QCOMPARE(at(image, viewColumn(2.5), viewRow(-1)), nearBlack);
    QCOMPARE(at(image, viewColumn(2.5), viewRow(0)), grey);  // the horizontal axis
    QCOMPARE(at(image, viewColumn(0), viewRow(-1)), grey);   // the axes lie over the grid
    QCOMPARE(at(image, viewColumn(2.5), inCell), rgbText(kBackground.rgb()));
    QCOMPARE(at(image, kViewSide - 1, inCell), rgbText(kBackground.rgb()));  // x = 5 lies outside
}

void PictureBoxTest::chartGridRunsToTheRightEdge() {
    Surfaces v;
    DrawChartGrid(v.picture2);
    const QImage& image = v.picture2.image();
    const QString nearBlack = rgbText(1, 0, 0), background = rgbText(kBackground.rgb());
    const int inCell = chartRow(3.5);

    for (int y : {-4, -1, 0, 4}) QCOMPARE(at(image, kChartWidth - 1, chartRow(y)), nearBlack);
    for (int x : {2, 8, 16}) QCOMPARE(at(image, chartColumn(x), inCell), nearBlack);
    QCOMPARE(at(image, 0, inCell), background);  // no line on the edges
    QCOMPARE(at(image, 10, 0), background);
    QCOMPARE(at(image, chartColumn(15), inCell), background);
}

// Default settings, fi1 = 0, the first update of a solution run: Start stored the unshifted pins.
void PictureBoxTest::defaultFirstUpdate() {
    Surfaces v;
    SimState& s = v.s;
    s.L1 = 1, s.Mx = 0.5, s.MF = 10;
    s.X1 = 1, s.X2 = 2, s.X3 = 3;
    s.x1s = 2, s.x2s = 4, s.x3s = 6;
    DrawMechanismGrid(v.s, v.picture1);
    DrawMechanism(v.s, v.picture1);
    const QImage& image = v.picture1.image();
    const QString red = rgbText(250, 0, 0), cyan = rgbText(0, 250, 250),
                  yellow = rgbText(250, 250, 0), green = rgbText(0, 200, 0),
                  forceY = rgbText(0, 0, 180), erase = rgbText(250, 250, 250),
                  background = rgbText(kBackground.rgb());
    const int axis = viewRow(0);
    const int ringTop = viewRow(0.1);  // the pin circles' outline, 0.1 cm above the axis

    // pivot (-2, 0), crank pin at the centre, rod centre (2, 0), piston pin (4, 0)
    for (double x : {-2.0, 0.0, 2.0, 4.0}) QCOMPARE(at(image, viewColumn(x), ringTop), red);
    QCOMPARE(at(image, viewColumn(-1), axis), green);   // the crank from the pivot to the pin
    QCOMPARE(at(image, viewColumn(1), axis), yellow);   // the rod from the pin to the piston
    QCOMPARE(at(image, viewColumn(3.75), axis), yellow);
    QCOMPARE(at(image, viewColumn(0), axis), forceY);   // zero forces: a dot on each pin
    QCOMPARE(at(image, viewColumn(4), axis), forceY);

    // the piston, 3.5 .. 4.5 by -0.3 .. 0.3
    const int top = viewRow(0.3), bottom = viewRow(-0.3);
    const int left = viewColumn(3.5), right = viewColumn(4.5);
    QCOMPARE(at(image, left, axis - 5), cyan);
    QCOMPARE(at(image, right, axis), cyan);
    QCOMPARE(at(image, viewColumn(4.2), top), cyan);
    QCOMPARE(at(image, viewColumn(4.2), bottom), cyan);
    QCOMPARE(at(image, left - 1, axis - 5), background);
    QCOMPARE(at(image, right + 1, axis - 5), background);
    QCOMPARE(at(image, viewColumn(4.2), top - 1), background);
    QCOMPARE(at(image, viewColumn(4.2), bottom + 1), background);

    // the erased rod of Start's coordinates (2 .. 6) cut a gap into the axis beyond the piston pin
    QCOMPARE(at(image, viewColumn(4.25), axis), erase);
    QCOMPARE(at(image, viewColumn(-3.5), axis), rgbText(200, 200, 200));
}

// The whole road: the window's load draws the grids, "Начать" runs the defaults, the first
// pump stops the run. The mechanism has hardly moved from fi1 = 0 under its own weight.
void PictureBoxTest::defaultRunThroughStart() {
    Surfaces v;
    v.s.Pi = 3.141592654, v.s.g = 9.81;
    DrawMechanismGrid(v.s, v.picture1);
    DrawChartGrid(v.picture2);
    v.win.onPump = [&](int) { Stop(v.sim); };
    Start(v.sim);
    QVERIFY(v.win.messages.empty());

    const QImage& view = v.picture1.image();
    for (double x : {-2.0, 0.0, 2.0, 4.0})
        QCOMPARE(at(view, viewColumn(x), viewRow(0.1)), rgbText(250, 0, 0));
    QCOMPARE(at(view, viewColumn(-1), viewRow(0)), rgbText(0, 200, 0));
    QCOMPARE(at(view, viewColumn(1), viewRow(0)), rgbText(250, 250, 0));
    QCOMPARE(at(view, viewColumn(3.5), viewRow(0.2)), rgbText(0, 250, 250));
    QCOMPARE(at(view, viewColumn(4.5), viewRow(-0.2)), rgbText(0, 250, 250));

    // fi1, w1, fi2 and w2 are ticked and all near zero: one pixel at the sweep's start, w2's green
    QCOMPARE(at(v.picture2.image(), 0, chartRow(0)), rgbText(0, 250, 0));
    QCOMPARE(at(v.picture2.image(), 1, chartRow(0)), rgbText(1, 0, 0));
}

void PictureBoxTest::gasBarHeights_data() {
    QTest::addColumn<double>("Fg");
    QTest::addColumn<int>("pixels");
    // 1 cm is 24.1 pixels; the bar starts on the bottom edge, which lies just outside
    QTest::newRow("no gas force") << 0.0 << 0;
    QTest::newRow("compression, 0.2 cm") << 200.0 << 5;
    QTest::newRow("working stroke, 1 cm") << 1000.0 << 25;
}

void PictureBoxTest::gasBarHeights() {
    QFETCH(double, Fg);
    QFETCH(int, pixels);
    Surfaces v;
    v.s.Fr = 1000, v.s.Fg = Fg, v.s.Tsw = 2.5, v.s.Mt = 0.5;
    for (auto& [box, value] : v.win.checks) value = 0;
    DrawChartGrid(v.picture2);
    v.picture2.Cls();
    PlotTraces(v.s, v.picture2, ReadTickedTraces(v.win));

    const QImage& image = v.picture2.image();
    const int column = chartColumn(5);
    int cyan = 0;
    for (int y = 0; y < kChartHeight; ++y) cyan += image.pixel(column, y) == qRgb(0, 250, 250);
    QCOMPARE(cyan, pixels);
    if (pixels > 0) QCOMPARE(at(image, column, kChartHeight - 1), rgbText(0, 250, 250));
}

// A test ring of radius 0.05 cm, about 1.24 pixels measured along x, centred on the curve.
void PictureBoxTest::testRingOnTheReferenceCurve() {
    Surfaces v;
    SimState& s = v.s;
    s.Mt = 0.5, s.Mfi1 = 5, s.w10 = 1, s.J1 = 1;  // M0 = 0: the exact angle is fi1 = t
    DrawChartGrid(v.picture2);
    v.picture2.Cls();
    DrawReferenceCurve(v.s, v.picture2, v.win.options[OptionButton::Option5]);
    const QImage curve = v.picture2.image().copy();

    s.Tsw = 16.5 * 0.5 * 600 / 2000;  // sample 600, x = 4.95 cm
    s.fi1 = s.Tsw;
    PlotTestPoint(v.s, v.picture2);

    const double cx = s.Tsw / s.Mt * kChartWidth / 16.5;
    const double cy = (5 - s.fi1 / s.Mfi1) * kChartHeight / 10;
    const double radius = 0.05 * kChartWidth / 16.5;
    QCOMPARE(at(curve, int(cx), int(cy)), rgbText(1, 0, 0));  // the curve passes the centre
    const QList<QPoint> ring = changedPixels(curve, v.picture2.image());
    QVERIFY(ring.size() >= 4);
    double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
    for (const QPoint& p : ring) {
        const double d = math::hypot(p.x() + 0.5 - cx, p.y() + 0.5 - cy);
        QVERIFY2(std::abs(d - radius) <= 0.75, qPrintable(QString("pixel %1,%2 at %3")
                                                              .arg(p.x()).arg(p.y()).arg(d)));
        minX = std::min(minX, p.x() + 0.5), maxX = std::max(maxX, p.x() + 0.5);
        minY = std::min(minY, p.y() + 0.5), maxY = std::max(maxY, p.y() + 0.5);
    }
    QVERIFY(minX < cx && maxX > cx && minY < cy && maxY > cy);  // all round the centre
}

// Figures far off the view but addressable: only their visible part is drawn, at no extra cost.
void PictureBoxTest::farFiguresAreClippedNotDrawnOut() {
    Surfaces v;
    PictureBox& chart = v.picture2;
    DrawChartGrid(v.picture2);
    chart.Cls();
    const QImage blank = chart.image().copy();

    chart.Line(0, 0, 1e7f, 0, kColour1);  // 2.5e8 pixels long
    QList<QPoint> lit = changedPixels(blank, chart.image());
    QCOMPARE(lit.size(), kChartWidth);
    QCOMPARE(lit.first(), QPoint(0, chartRow(0)));
    QCOMPARE(lit.last(), QPoint(kChartWidth - 1, chartRow(0)));

    chart.Cls();
    chart.Line(-1e7f, 1e6f, 1e7f, -1e6f, kColour1);  // through the left edge's mid-point, falling
    lit = changedPixels(blank, chart.image());
    QCOMPARE(lit.size(), kChartWidth);
    QVERIFY(lit.contains(QPoint(0, chartRow(0))));
    QCOMPARE(at(chart.image(), chartColumn(10), chartRow(-1)), rgbText(1, 0, 0));

    chart.Cls();
    chart.Line(-1e7f, 6, 1e7f, 6, kColour1);  // above the view
    chart.Circle(1e7f, 0, 1, kColour1);       // far to the right
    chart.Circle(8, 0, 1e7f, kColour1);       // round the whole view
    QVERIFY(changedPixels(blank, chart.image()).isEmpty());

    chart.Circle(-1e6f, 0, 1e6f + 5, kColour1);  // a huge circle whose arc crosses x = 5
    lit = changedPixels(blank, chart.image());
    QVERIFY(!lit.isEmpty());
    for (const QPoint& p : lit) QVERIFY(std::abs(p.x() - chartColumn(5)) <= 1);
}

void PictureBoxTest::unaddressableCoordinatesRaiseTheDrawingError() {
    Surfaces v;
    PictureBox& view = v.picture1;
    view.Scale(-5, 5, 5, -5);  // 29.3 pixels per cm: 1e12 cm lies beyond 2^31 pixels
    const QImage before = view.image().copy();

    QVERIFY(raisesDrawingError([&] { view.PSet(1e12f, 0, kColour1); }));
    QVERIFY(raisesDrawingError([&] { view.Line(0, 0, 0, -1e12f, kColour1); }));
    QVERIFY(raisesDrawingError([&] { view.Circle(-1e12f, 0, 1, kColour1); }));
    QVERIFY(raisesDrawingError([&] { view.Circle(0, 0, 1e12f, kColour1); }));
    QCOMPARE(view.image(), before);

    // through the routines: a coordinate no float holds fails at its first figure
    v.s.Mx = 1e-300, v.s.L1 = 0, v.s.X1 = 1;
    QVERIFY(raisesDrawingError([&] { DrawTestRotor(v.s, v.picture1); }));

    // corners that give no extent leave no pixel addressable
    view.Scale(1, 1, 1, 1);
    QVERIFY(raisesDrawingError([&] { view.PSet(0, 0, kColour1); }));
}

void PictureBoxTest::clsKeepsTheScale() {
    const QColor background(10, 20, 30);
    PictureBox box(nullptr, background);
    box.setGeometry(0, 0, kViewSide, kViewSide);
    box.Scale(-5, 5, 5, -5);
    box.Line(-5, 3, 5, 3, kColour1);

    box.Cls();
    QImage blank(kViewSide, kViewSide, QImage::Format_RGB32);
    blank.fill(background);
    QCOMPARE(box.image(), blank);

    box.PSet(0, 0, kColour1);
    QCOMPARE(changedPixels(blank, box.image()), QList<QPoint>{QPoint(146, 146)});
}

void PictureBoxTest::resizeKeepsTheDrawing() {
    PictureBox box(nullptr, kBackground);
    box.setGeometry(0, 0, 100, 100);
    box.Scale(0, 0, 10, 10);
    box.PSet(1, 1, kColour1);
    box.setGeometry(0, 0, 200, 100);
    box.PSet(5, 5, kColour1);  // the same corners now spread over the wider interior

    QCOMPARE(box.image().size(), QSize(200, 100));
    QCOMPARE(at(box.image(), 10, 10), rgbText(1, 0, 0));
    QCOMPARE(at(box.image(), 100, 50), rgbText(1, 0, 0));
}

void PictureBoxTest::widgetShowsTheImage() {
    Surfaces v;
    DrawMechanismGrid(v.s, v.picture1);
    QCOMPARE(v.picture1.grab().toImage().convertToFormat(QImage::Format_RGB32),
             v.picture1.image());
}

// A box in a shown window, with every region Qt paints of it collected.
struct PaintedBox : QObject {
    PaintedBox() : box(&window, kBackground) {
        window.resize(240, 140);
        box.setGeometry(20, 20, 200, 100);
        box.Scale(0, 0, 200, 100);  // one unit per pixel
        box.installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(e)->region();
        return false;
    }
    QWidget window;
    PictureBox box;
    QRegion painted;
};

// Only what a figure changed is repainted, but all of it, with the window's next paint: figures
// drawn between two paints, over an edge, or on both sides of a paint that another cause brought.
void PictureBoxTest::changedPixelsReachTheNextPaint() {
    const struct {
        const char* what;
        std::function<void(PictureBox&)> draw;
        bool whole;  // the whole box changes
    } cases[] = {
        {"a line", [](PictureBox& b) { b.Line(20, 30, 60, 70, kColour1); }, false},
        {"a circle", [](PictureBox& b) { b.Circle(100.5f, 50.5f, 20, RGB(0, 200, 0)); }, false},
        {"a point", [](PictureBox& b) { b.PSet(150, 20, RGB(250, 0, 0)); }, false},
        {"a line from outside", [](PictureBox& b) { b.Line(-50, 50, 30, 10, RGB(0, 0, 250)); }, false},
        {"a circle over the edge", [](PictureBox& b) { b.Circle(195, 90, 15, RGB(0, 0, 180)); }, false},
        {"three figures",
         [](PictureBox& b) {
             b.Line(120, 10, 180, 12, RGB(250, 250, 0));
             b.Circle(40, 80, 8, RGB(0, 250, 250));
             b.PSet(5, 95, kColour1);
         },
         false},
        {"figures around a repaint",
         [](PictureBox& b) {
             b.Line(60, 90, 90, 60, RGB(200, 200, 200));
             b.repaint(0, 0, 4, 4);
             b.Circle(170, 60, 6, RGB(250, 0, 0));
         },
         false},
        {"a cleared box", [](PictureBox& b) { b.Cls(); }, true},
    };
    PaintedBox p;
    p.box.Line(0, 0, 200, 100, kColour1);  // before the window is shown
    p.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&p.window));
    QTest::qWait(20);  // the first paint of the window
    for (const auto& c : cases) {
        p.painted = QRegion();
        const QImage before = p.box.image().copy();
        c.draw(p.box);
        const QList<QPoint> changed = changedPixels(before, p.box.image());
        QVERIFY2(!changed.isEmpty(), c.what);
        QTRY_VERIFY2(!p.painted.isEmpty(), c.what);
        QCoreApplication::processEvents();
        for (const QPoint& pixel : changed)
            QVERIFY2(p.painted.contains(pixel),
                     qPrintable(QString("%1: pixel %2, %3 not repainted").arg(c.what).arg(pixel.x()).arg(pixel.y())));
        QVERIFY2((QRegion(p.box.rect()) - p.painted).isEmpty() == c.whole, c.what);
    }
}

QTEST_MAIN(PictureBoxTest)
#include "PictureBoxTest.moc"
