// Writes the program's icon into an icon theme's folders: icon-tool DIR SIZE... puts
// DIR/SIZExSIZE/apps/org.vendrimar.Vendrimar.png for each size and the scalable
// DIR/scalable/apps/org.vendrimar.Vendrimar.svg, all drawn by the code of the window's icon.
// scripts/make-icons runs it; the build installs the files it made, kept in data/icons.

#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QSvgGenerator>
#include <cstdio>
#include <cstdlib>

#include "ui/AppIcon.h"

namespace {

const QString kIconName = QStringLiteral("org.vendrimar.Vendrimar");

bool writePng(const QString& root, int size) {
    const QString dir = QStringLiteral("%1/%2x%2/apps").arg(root).arg(size);
    return QDir().mkpath(dir) && vendrimar::ui::drawAppIcon(size).save(dir + '/' + kIconName + ".png", "PNG");
}

// The drawing at 256 units, as vector paths: its pens and curves scale with the picture.
bool writeSvg(const QString& root) {
    const QString dir = root + QStringLiteral("/scalable/apps");
    if (!QDir().mkpath(dir)) return false;
    constexpr int size = 256;
    QSvgGenerator svg;
    svg.setFileName(dir + '/' + kIconName + ".svg");
    svg.setSize(QSize(size, size));
    svg.setViewBox(QRect(0, 0, size, size));
    svg.setTitle(QStringLiteral("Vendrimar"));
    svg.setDescription(QStringLiteral("An oscilloscope screen"));
    QPainter painter;
    if (!painter.begin(&svg)) return false;
    vendrimar::ui::paintAppIcon(painter, size);
    return painter.end();
}

}  // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s DIR SIZE...\n", argv[0]);
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);
    for (int i = 2; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        if (size <= 0 || !writePng(root, size)) {
            std::fprintf(stderr, "%s: cannot write the %s icon\n", argv[0], argv[i]);
            return 1;
        }
    }
    if (!writeSvg(root)) {
        std::fprintf(stderr, "%s: cannot write the scalable icon\n", argv[0]);
        return 1;
    }
    return 0;
}
