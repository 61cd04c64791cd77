// The icon theme's files kept in data/icons are the drawing of the window's own icon: a change to
// the drawing without scripts/make-icons, or a file missing from the theme, shows here.

#include <QtTest>

#include <QPainter>
#include <QSvgRenderer>

#include "ui/AppIcon.h"

namespace {

const QString kThemeDir = QStringLiteral(VENDRIMAR_ICON_THEME_DIR);
const QString kIconName = QStringLiteral("org.vendrimar.Vendrimar");

// The largest difference of one channel between two images of the same size, 0 to 255.
int largestChannelDifference(const QImage& a, const QImage& b) {
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    int largest = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row), q = y.pixel(col, row);
            for (int d : {qRed(p) - qRed(q), qGreen(p) - qGreen(q), qBlue(p) - qBlue(q), qAlpha(p) - qAlpha(q)})
                largest = std::max(largest, std::abs(d));
        }
    return largest;
}

}  // namespace

class IconFilesTest : public QObject {
    Q_OBJECT

private slots:
    void pngIsTheDrawing_data() {
        QTest::addColumn<int>("size");
        for (int size : {16, 24, 32, 48, 64, 128, 256}) QTest::newRow(qPrintable(QString::number(size))) << size;
    }

    // Drawn by the same raster engine, the files match the drawing pixel for pixel; a few levels of
    // slack allow another Qt release's antialiasing.
    void pngIsTheDrawing() {
        QFETCH(int, size);
        const QString path = QStringLiteral("%1/%2x%2/apps/%3.png").arg(kThemeDir).arg(size).arg(kIconName);
        QImage file(path);
        QVERIFY2(!file.isNull(), qPrintable(path + " cannot be read"));
        QCOMPARE(file.size(), QSize(size, size));
        QVERIFY(file.hasAlphaChannel());
        QCOMPARE_LE(largestChannelDifference(file, vendrimar::ui::drawAppIcon(size)), 8);
    }

    // The scalable icon is the same picture: rendered at 256 pixels it matches the 256-pixel drawing
    // up to the edges' antialiasing, and the size-dependent pens of small sizes are not in it.
    void svgIsTheDrawing() {
        const QString path = QStringLiteral("%1/scalable/apps/%2.svg").arg(kThemeDir, kIconName);
        QSvgRenderer renderer(path);
        QVERIFY2(renderer.isValid(), qPrintable(path + " is not a valid SVG"));
        QCOMPARE(renderer.viewBox(), QRect(0, 0, 256, 256));

        QImage rendered(256, 256, QImage::Format_ARGB32_Premultiplied);
        rendered.fill(Qt::transparent);
        QPainter painter(&rendered);
        renderer.render(&painter);
        painter.end();

        const QImage drawn = vendrimar::ui::drawAppIcon(256);
        int differing = 0;
        for (int row = 0; row < 256; ++row)
            for (int col = 0; col < 256; ++col) {
                const QRgb p = rendered.pixel(col, row), q = drawn.pixel(col, row);
                const int d = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                        std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
                if (d > 24) ++differing;
            }
        QCOMPARE_LE(differing, 256 * 256 / 100);
    }
};

QTEST_MAIN(IconFilesTest)
#include "IconFilesTest.moc"
