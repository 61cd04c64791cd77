// The experiments' command line: what --sweep and --convergence read, what they refuse, and the
// program itself running them without a display.

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#include "ui/CommandLine.h"

using namespace vendrimar::ui;
using Action = CommandLine::Action;

namespace {

// Checks the experiment options at two levels: parseCommandLine is called in-process for what it
// reads and refuses, then the built program is started as a child process for its statuses and its
// output. The parser tests look at the fields of the returned CommandLine, or at its error text.
// The process test goes through runProgram, which gathers exit code and both streams into an
// Outcome. A status of -1 with empty texts stands for a child that did not start, crashed or ran
// out of time, so it matches none of the statuses expected below.
struct Outcome {
    int status = -1;
    QString out, err;
};

// The program without a display, as a class's server runs it.
Outcome runProgram(const QStringList& arguments) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // With both display variables gone, xcb has nothing to connect to, so a child that tried to
    // open a window would fail here. Setting it also overrides an inherited platform such as
    // offscreen, under which that failure would go unnoticed.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(VENDRIMAR_PROGRAM), arguments);
    // False also when the program could not be started; a crash does finish, so the exit status is
    // asked separately.
    if (!program.waitForFinished(60000) || program.exitStatus() != QProcess::NormalExit) {
        program.kill();
        // Reaps the killed child before the QProcess is destroyed.
        program.waitForFinished();
        return {};
    }
    return {program.exitCode(), QString::fromUtf8(program.readAllStandardOutput()),
            QString::fromUtf8(program.readAllStandardError())};
}

// QStringLiteral needs a literal, so the build must define this macro, like VENDRIMAR_PROGRAM, as
// a quoted string.
const QString kSample = QStringLiteral(VENDRIMAR_SETUP_SAMPLE);

}  // namespace

// The slots share no state, so each can be run alone.
class ExperimentCommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void readsTheSweep() {
        // Mixes "--to=2,5" with the spaced form, and gives --from a value starting with a minus,
        // which must not be taken for an option.
        const CommandLine line = parseCommandLine(QStringList{"--sweep", "урок.txt", "--parameter", "kF", "--from", "-1e3",
                                                              "--to=2,5", "--runs", "7", "--seconds", "0.5", "--result",
                                                              "dE", "--threads", "3", "--output", "серия.csv"});
        QCOMPARE(line.action, Action::Sweep);
        QCOMPARE(line.setUpPath, std::string("урок.txt"));
        QCOMPARE(line.parameter, QStringLiteral("kF"));
        QCOMPARE(line.from, QStringLiteral("-1e3"));  // as typed: the sweep reads it, naming the key
        QCOMPARE(line.to, QStringLiteral("2,5"));
        QCOMPARE(line.runs, QStringLiteral("7"));
        QCOMPARE(line.seconds, 0.5);
        // An absent result becomes an empty string, so the comparison fails with both values
        // printed.
        QCOMPARE(line.result.value_or(QString()), QStringLiteral("dE"));
        QCOMPARE(line.threads, 3u);
        QCOMPARE(line.outputPath, std::optional<std::string>("серия.csv"));
    }

    void readsTheConvergence() {
        const CommandLine steps = parseCommandLine(QStringList{"--convergence", "a.txt", "--seconds", "2", "--steps",
                                                               "0,004 0,002"});
        QCOMPARE(steps.action, Action::Convergence);
        QCOMPARE(steps.steps.value_or(QString()), QStringLiteral("0,004 0,002"));
        // 0 means --halvings was not given.
        QCOMPARE(steps.halvings, 0);
        const CommandLine halved = parseCommandLine(QStringList{"--convergence=a.txt", "--seconds=2", "--halvings", "4"});
        QCOMPARE(halved.action, Action::Convergence);
        QCOMPARE(halved.setUpPath, std::string("a.txt"));
        QCOMPARE(halved.halvings, 4);
        // Steps stay unset, not merely empty, when halvings are asked for.
        QVERIFY(!halved.steps);
    }

    void refusesWrongArguments_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("named");
        // Holds the key, range, run count and seconds, so that in the rows appending to it the
        // added option is what gets refused. The + builds a new list and binds tighter than <<,
        // leaving this one unchanged for the next row.
        const QStringList sweep{"--sweep", "a.txt", "--parameter", "m3", "--from", "1", "--to", "2", "--runs", "3",
                                "--seconds", "1"};
        QTest::newRow("sweep without runs") << QStringList{"--sweep", "a.txt", "--parameter", "m3", "--from", "1", "--to",
                                                           "2", "--seconds", "1"}
                                            << "«--runs N»";
        QTest::newRow("sweep without a key") << QStringList{"--sweep", "a.txt", "--from", "1", "--to", "2", "--runs", "3",
                                                            "--seconds", "1"}
                                             << "«--parameter KEY»";
        QTest::newRow("sweep with steps") << sweep + QStringList{"--steps", "1 2"} << "--steps действует только вместе с --convergence";
        QTest::newRow("sweep with the batch") << sweep + QStringList{"--batch", "b.txt"} << "--batch не действует вместе с --sweep";
        QTest::newRow("sweep with a pace") << sweep + QStringList{"--pace", "real"} << "--pace";
        // For a bad value the message must quote what was typed, here 0 in guillemets.
        QTest::newRow("threads zero") << sweep + QStringList{"--threads", "0"} << "«0»";
        QTest::newRow("threads not a number") << sweep + QStringList{"--threads", "all"} << "«all»";
        QTest::newRow("both experiments") << sweep + QStringList{"--convergence", "b.txt"} << "--convergence";
        QTest::newRow("convergence without seconds") << QStringList{"--convergence", "a.txt"} << "«--seconds S»";
        QTest::newRow("convergence with a key") << QStringList{"--convergence", "a.txt", "--seconds", "1", "--parameter", "h"}
                                                << "--parameter действует только вместе с --sweep";
        QTest::newRow("steps and halvings") << QStringList{"--convergence", "a.txt", "--seconds", "1", "--steps", "1 2",
                                                           "--halvings", "2"}
                                            << "--steps и --halvings";
        QTest::newRow("halvings too many") << QStringList{"--convergence", "a.txt", "--seconds", "1", "--halvings", "13"}
                                           << "«13»";
        QTest::newRow("runs without sweep") << QStringList{"a.txt", "--runs", "3"} << "--runs действует только вместе с --sweep";
        QTest::newRow("threads alone") << QStringList{"--threads", "2"} << "--threads";
    }
    // Runs once for each row above. The second column is only a fragment of the message, so the
    // wording around it may change.
    void refusesWrongArguments() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, named);
        const CommandLine line = parseCommandLine(arguments);
        QCOMPARE(line.action, Action::UsageError);
        QVERIFY2(line.error.contains(named), qPrintable(line.error));
    }

    // no display: the table on standard output, the CSV written, the statuses of --batch
    void runsWithoutADisplay() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString csv = dir.filePath(QStringLiteral("серия.csv"));
        // The seconds use a decimal comma here, a point in readsTheSweep; both must be read.
        const Outcome sweep = runProgram({"--sweep", kSample, "--parameter", "m3", "--from", "1", "--to", "3", "--runs",
                                          "3", "--seconds", "0,02", "--output", csv});
        QVERIFY2(sweep.status == 0, qPrintable(sweep.err));
        QVERIFY2(sweep.out.contains(QStringLiteral("Серия расчётов: m3 от 1 до 3")), qPrintable(sweep.out));
        // 1 + 1 + 1 + 3 = 6, which also requires a newline after the last row.
        QCOMPARE(sweep.out.count(QLatin1Char('\n')), 6);  // the title, a blank line, the header, three rows
        QVERIFY(QFile::exists(csv));

        // Every option is present and readable; only the order of the range, 3 down to 1, is
        // wrong.
        const Outcome reversed = runProgram({"--sweep", kSample, "--parameter", "m3", "--from", "3", "--to", "1",
                                             "--runs", "3", "--seconds", "1"});
        QCOMPARE(reversed.status, 2);
        QVERIFY2(reversed.err.startsWith(QStringLiteral("vendrimar: ключ «m3»")), qPrintable(reversed.err));
        // A refusal leaves standard output empty, so a redirected table never holds an error
        // message.
        QVERIFY(reversed.out.isEmpty());

        const Outcome convergence = runProgram({"--convergence", kSample, "--seconds", "0,1", "--steps", "0,01 0,005"});
        QCOMPARE(convergence.status, 1);  // the stiff joints fail at such steps: a result, and said so
        // Unlike the refusal with status 2, status 1 still comes with the table and its slopes.
        QVERIFY2(convergence.out.contains(QStringLiteral("наклон")), qPrintable(convergence.out));

        const Outcome help = runProgram({"--help"});
        // A child that failed to run leaves this text empty, so the check fails then too.
        QVERIFY(help.out.contains(QStringLiteral("--sweep ФАЙЛ")) && help.out.contains(QStringLiteral("--convergence ФАЙЛ")));
    }
};

// Creates a QCoreApplication, enough for QProcess, so the test itself needs no display either.
QTEST_GUILESS_MAIN(ExperimentCommandLineTest)
#include "ExperimentCommandLineTest.moc"
