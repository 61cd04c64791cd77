#pragma once
// The program's command line, read before any QApplication exists: --batch runs without a display,
// and --scale must reach Qt before its application object is made.
//
//   vendrimar [--scale F] [--pace P] [FILE]
//   vendrimar --batch FILE --seconds S [--output OUT.csv]
//   vendrimar --help | vendrimar --version

#include <QString>
#include <QStringList>
#include <optional>

#include "ui/Pace.h"

namespace vendrimar::ui {

// The enlargements --scale accepts.
inline constexpr double kMinScale = 0.5;
inline constexpr double kMaxScale = 5.0;

struct CommandLine {
    enum class Action { Window, Batch, Help, Version, UsageError };
    Action action = Action::Window;

    std::optional<double> scale;  // --scale F
    Pace pace = Pace::AsFastAsPossible;  // --pace P

    QString setUpFile;  // FILE: opened in the window at start, or run by --batch
    double seconds = 0;  // --seconds S: the model time a batch run ends at
    std::optional<QString> output;  // --output OUT.csv; standard output without it

    QString error;  // for a usage error: one line saying what is wrong
};

// Reads the arguments after the program's name.
CommandLine parseCommandLine(const QStringList& arguments);

// What --help prints; the usage line ends a usage error's message.
QString helpText();
QString usageLine();
QString versionText();

}  // namespace vendrimar::ui
