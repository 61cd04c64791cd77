#pragma once
// The program's command line, read before any QApplication exists: --batch runs without a display,
// and --scale must reach Qt before its application object is made.
//
//   vendrimar [--scale F] [--pace P] [--lang L] [FILE]
//   (--lang L with every form: ru, the default, or en)
//   vendrimar --batch FILE --seconds S [--output OUT.csv] [--progress]
//   vendrimar --compare FILE --seconds S [--output OUT.csv]
//   vendrimar --sweep FILE --parameter KEY --from A --to B --runs N --seconds S [--result R]
//             [--threads T] [--output OUT.csv]
//   vendrimar --convergence FILE --seconds S [--steps LIST | --halvings K] [--threads T] [--output OUT.csv]
//   vendrimar [--scale F] [--pace P] --compare FILE       the window on FILE, its comparison open
//   vendrimar --help | vendrimar --version
//
// File names are taken as the bytes they are: a name that is not UTF-8 reaches the file system
// unchanged (QString holds it for messages only).

#include <QString>
#include <QStringList>
#include <optional>
#include <string>
#include <vector>

#include "core/Language.h"
#include "ui/Pace.h"

namespace vendrimar::ui {

// The threads --threads accepts, and the halvings --halvings.
inline constexpr int kMaxThreads = 1024;
inline constexpr int kMaxHalvings = 12;

// The enlargements --scale accepts.
inline constexpr double kMinScale = 0.5;
inline constexpr double kMaxScale = 5.0;

struct CommandLine {
    enum class Action { Window, Batch, Compare, Sweep, Convergence, Help, Version, UsageError };
    Action action = Action::Window;

    std::optional<double> scale;  // --scale F
    bool scaleFit = false;        // --scale fit: the largest factor the screen takes
    Pace pace = Pace::AsFastAsPossible;  // --pace P
    bool paceGiven = false;              // whether --pace was given

    QString setUpFile;  // FILE: opened in the window at start, or run by --batch or --compare
    double seconds = 0;  // --seconds S: the model time a batch run ends at
    std::optional<QString> output;  // --output OUT.csv; standard output without it or with "-"
    bool progress = false;          // --progress: the batch run's progress on standard error
    bool allMethods = false;        // --all-methods: the four methods switched on
    bool compareWindow = false;     // --compare FILE without --seconds: the window and its comparison

    // --sweep: the key and the range as typed (the sweep checks them, naming the key)
    QString parameter, from, to, runs;
    std::optional<QString> result;  // --result R: the sweep's result on standard output
    std::optional<QString> steps;   // --convergence --steps LIST, as typed
    int halvings = 0;               // --convergence --halvings K; 0: not given
    unsigned threads = 0;           // --threads T; 0: every hardware thread

    // the same two names as the bytes given, for the file system
    std::string setUpPath;
    std::optional<std::string> outputPath;

    QString error;  // for a usage error: one line saying what is wrong
};

// Reads the arguments after the program's name.
CommandLine parseCommandLine(const QStringList& arguments);
// The same from the bytes of argv, the file names kept as bytes.
CommandLine parseCommandLine(const std::vector<std::string>& arguments);

// --lang L, found before the rest is read, so that every message of the command line is in it.
struct LanguageChoice {
    bool given = false;
    std::optional<Language> language;  // none when not given or not offered
    QString unknown;                   // the code given when it is not offered
};
LanguageChoice chosenLanguage(const std::vector<std::string>& arguments);
// The one line for a language not offered, naming those that are (the program goes on in Russian).
QString unknownLanguageLine(const QString& code);

// What --help prints; the usage line ends a usage error's message.
QString helpText();
QString usageLine();
QString versionText();

}  // namespace vendrimar::ui
