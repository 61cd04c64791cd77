#pragma once
// Without a display Qt cannot make its application object: the platform plugin reports a fatal
// error and the program aborts with advice about reinstalling it. While the application object is
// being made, this guard holds Qt's messages back; on a fatal one it prints one line saying that
// there is no display and ends the program with status 1, otherwise it passes the held messages on.

#include <QString>
#include <QtGlobal>

namespace vendrimar::ui {

class DisplayCheck {
public:
    DisplayCheck();   // installs the guard: construct it just before the QApplication
    ~DisplayCheck();  // removes it, passing on what was held back
    DisplayCheck(const DisplayCheck&) = delete;
    DisplayCheck& operator=(const DisplayCheck&) = delete;

    void release();  // the application object is made: pass the held messages on now
};

// The line printed when no window can be opened, from the platform asked for and DISPLAY.
QString noDisplayMessage(const QString& platform, const QString& display);

}  // namespace vendrimar::ui
