// vendrimar: the slider-crank simulator. One main window; the program ends when no window is left.
// The command line is read first: what it asks for may need no display at all (--batch runs a
// set-up without a window; FILE opens one in the window).

#include <unistd.h>

#include <QApplication>
#include <QScreen>
#include <cstdio>
#include <iostream>

#include "lesson/Batch.h"
#include "lesson/Compare.h"
#include "lesson/Convergence.h"
#include "lesson/Sweep.h"
#include "ui/CompareWindow.h"

#include "ui/AppIcon.h"
#include "ui/CommandLine.h"
#include "ui/DisplayCheck.h"
#include "ui/Form1.h"
#include "ui/LessonTools.h"
#include "ui/Preferences.h"
#include "ui/ScreenFit.h"
#include "ui/QtTranslations.h"

namespace {

using vendrimar::ui::CommandLine;

void print(std::FILE* stream, const QString& text) { std::fputs(text.toLocal8Bit().constData(), stream); }

// The largest enlargement the primary screen takes, asked of the display before the program's own
// application object exists (the factor must reach Qt before that).
double scaleThatFits(char* argv[]) {
    qunsetenv("QT_SCALE_FACTOR");
    int qtArgc = 1;
    vendrimar::ui::DisplayCheck displayCheck;
    QGuiApplication probe(qtArgc, argv);
    displayCheck.release();
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return 1;
    return vendrimar::ui::fittingScale(screen->availableGeometry().size(), vendrimar::ui::kMainWindowSize,
                                       vendrimar::ui::kWindowFrame);
}

int runWindow(char* argv[], const CommandLine& line, const vendrimar::ui::LanguageChoice& language) {
    // the enlargement: --scale, else QT_SCALE_FACTOR, else the one chosen last; then the pace and
    // the language
    const QString preferencesPath = vendrimar::ui::PreferencesPath();
    const vendrimar::ui::Preferences chosenBefore = vendrimar::ui::LoadPreferences(preferencesPath);
    if (!language.given && chosenBefore.language) vendrimar::SetCurrentLanguage(*chosenBefore.language);
    if (!language.given && !chosenBefore.unknownLanguage.isEmpty())
        print(stderr, vendrimar::ui::unknownLanguageLine(chosenBefore.unknownLanguage) + QLatin1Char('\n'));
    const bool scaleGiven = line.scale || line.scaleFit;
    std::optional<double> scale = line.scale;
    bool fit = line.scaleFit;
    if (!scaleGiven && qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR")) {
        scale = chosenBefore.scale;
        fit = chosenBefore.scaleFit;
    }
    if (fit) scale = scaleThatFits(argv);
    if (scale) qputenv("QT_SCALE_FACTOR", QByteArray::number(*scale));
    // Qt sees only the program's name: the options above are the program's, not Qt's
    int qtArgc = 1;
    vendrimar::ui::DisplayCheck displayCheck;
    QApplication app(qtArgc, argv);
    displayCheck.release();
    vendrimar::ui::installQtTranslations(app);  // without them Qt's own texts stay in English
    QApplication::setApplicationName(QStringLiteral("vendrimar"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.vendrimar.Vendrimar"));
    QApplication::setWindowIcon(vendrimar::ui::appIcon());
    QApplication::setQuitOnLastWindowClosed(true);  // an open About window keeps the program alive

    if (scaleGiven) vendrimar::ui::SaveScale(preferencesPath, line.scale, line.scaleFit);
    if (line.paceGiven) vendrimar::ui::SavePace(preferencesPath, line.pace);
    if (language.language) vendrimar::ui::SaveLanguage(preferencesPath, *language.language);

    auto* form1 = new Form1;  // destroys itself when it is unloaded
    form1->setPace(line.paceGiven ? line.pace : chosenBefore.pace.value_or(line.pace));
    form1->setPaceChosenHandler(
        [preferencesPath](vendrimar::ui::Pace pace) { vendrimar::ui::SavePace(preferencesPath, pace); });
    form1->show();
    vendrimar::ui::keepOnScreen(*form1);
    form1->lessonTools().setLanguageChosenHandler(
        [preferencesPath](vendrimar::Language chosen) { vendrimar::ui::SaveLanguage(preferencesPath, chosen); });
    if (line.allMethods) form1->lessonTools().setAllMethods(true);
    // a set-up named on the command line; a bad one is reported and the window keeps its defaults
    if (!line.setUpPath.empty()) {
        const bool opened = form1->lessonTools().openSetUpFile(line.setUpPath);
        if (opened && line.compareWindow) form1->lessonTools().openComparison().start();
    }
    const int status = QApplication::exec();
    // windows unloaded as the program ended are destroyed before it returns
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return status;
}

// No QApplication: a run without a window needs no display.
int runBatch(const CommandLine& line) {
    using vendrimar::lesson::Progress;
    vendrimar::lesson::BatchRequest request;
    request.setUpFile = line.setUpPath;
    request.seconds = line.seconds;
    request.output = line.outputPath;
    request.allMethods = line.allMethods;
    const bool terminal = ::isatty(STDERR_FILENO) == 1;
    const Progress progress = terminal ? Progress::Bar : line.progress ? Progress::Lines : Progress::Off;
    // standard output through a stream that keeps the error of a failed write
    vendrimar::lesson::FdStreamBuf standardOutput(STDOUT_FILENO);
    std::ostream out(&standardOutput);
    return vendrimar::lesson::RunBatch(request, out, std::cerr, progress);
}

// The four methods on one set-up: a table on standard output, the CSV where --output says.
int runCompare(const CommandLine& line) {
    vendrimar::lesson::CompareRequest request;
    request.setUpFile = line.setUpPath;
    request.seconds = line.seconds;
    request.output = line.outputPath;
    vendrimar::lesson::FdStreamBuf standardOutput(STDOUT_FILENO);
    std::ostream out(&standardOutput);
    return vendrimar::lesson::RunCompare(request, out, std::cerr);
}

// The experiments: a table on standard output as the runs complete, the CSV where --output says.
int runSweep(const CommandLine& line) {
    vendrimar::lesson::SweepRequest request;
    request.setUpFile = line.setUpPath;
    request.key = line.parameter.toStdString();
    request.from = line.from.toStdString();
    request.to = line.to.toStdString();
    request.runs = line.runs.toStdString();
    request.seconds = line.seconds;
    if (line.result) request.result = line.result->toStdString();
    request.output = line.outputPath;
    request.threads = line.threads;
    vendrimar::lesson::FdStreamBuf standardOutput(STDOUT_FILENO);
    std::ostream out(&standardOutput);
    return vendrimar::lesson::RunSweep(request, out, std::cerr);
}

int runConvergence(const CommandLine& line) {
    vendrimar::lesson::ConvergenceRequest request;
    request.setUpFile = line.setUpPath;
    request.seconds = line.seconds;
    if (line.steps) request.steps = line.steps->toStdString();
    request.halvings = line.halvings;
    request.output = line.outputPath;
    request.threads = line.threads;
    vendrimar::lesson::FdStreamBuf standardOutput(STDOUT_FILENO);
    std::ostream out(&standardOutput);
    return vendrimar::lesson::RunConvergence(request, out, std::cerr);
}

}  // namespace

int main(int argc, char* argv[]) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    // the language first: every message of the command line is written in it
    const vendrimar::ui::LanguageChoice language = vendrimar::ui::chosenLanguage(arguments);
    if (language.language) vendrimar::SetCurrentLanguage(*language.language);
    if (!language.unknown.isEmpty()) print(stderr, vendrimar::ui::unknownLanguageLine(language.unknown) + QLatin1Char('\n'));
    const CommandLine line = vendrimar::ui::parseCommandLine(arguments);
    switch (line.action) {
        case CommandLine::Action::Help:
            print(stdout, vendrimar::ui::helpText());
            return 0;
        case CommandLine::Action::Version:
            print(stdout, vendrimar::ui::versionText() + QLatin1Char('\n'));
            return 0;
        case CommandLine::Action::UsageError:
            print(stderr, line.error + QLatin1Char('\n') + vendrimar::ui::usageLine() + QLatin1Char('\n'));
            return 2;
        case CommandLine::Action::Batch:
            return runBatch(line);
        case CommandLine::Action::Compare:
            return runCompare(line);
        case CommandLine::Action::Sweep:
            return runSweep(line);
        case CommandLine::Action::Convergence:
            return runConvergence(line);
        case CommandLine::Action::Window:
            break;
    }
    return runWindow(argv, line, language);
}
