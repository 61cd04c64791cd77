// Writes the program's icon as PNG files for the desktop's icon theme: icon-tool DIR SIZE...
// puts DIR/SIZE/vendrimar.png for each size.

#include <QDir>
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>

#include "ui/AppIcon.h"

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
        const QString dir = root + QLatin1Char('/') + QString::number(size);
        if (size <= 0 || !QDir().mkpath(dir)
            || !vendrimar::ui::drawAppIcon(size).save(dir + QStringLiteral("/vendrimar.png"), "PNG")) {
            std::fprintf(stderr, "%s: cannot write the %s icon\n", argv[0], argv[i]);
            return 1;
        }
    }
    return 0;
}
