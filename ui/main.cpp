// vendrimar: the slider-crank simulator. One main window; the program ends when no window is left.

#include <QApplication>

#include "ui/AppIcon.h"
#include "ui/Form1.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vendrimar"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.vendrimar.Vendrimar"));
    QApplication::setWindowIcon(vendrimar::ui::appIcon());
    QApplication::setQuitOnLastWindowClosed(true);  // an open About window keeps the program alive

    auto* form1 = new Form1;  // destroys itself when it is unloaded
    form1->show();
    const int status = QApplication::exec();
    // windows unloaded as the program ended are destroyed before it returns
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return status;
}
