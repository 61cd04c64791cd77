// The command line: what each argument list asks for, and the program's answers and exit status
// when it is run for help, its version, with a wrong argument and without a display.

#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QDir>
#include <QTest>

#include "ui/CommandLine.h"
#include "ui/DisplayCheck.h"

using namespace vendrimar::ui;
using Action = CommandLine::Action;

Q_DECLARE_METATYPE(Action)
Q_DECLARE_METATYPE(Pace)

namespace {

struct Outcome {
    int status = -1;
    QString out, err;
};

// Runs the program with `arguments` in `environment`, and waits for it to end.
Outcome runProgram(const QStringList& arguments, const QProcessEnvironment& environment) {
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(VENDRIMAR_PROGRAM), arguments);
    if (!program.waitForFinished(30000)) {
        program.kill();
        program.waitForFinished();
        return {};
    }
    if (program.exitStatus() != QProcess::NormalExit) return {};
    return {program.exitCode(), QString::fromUtf8(program.readAllStandardOutput()),
            QString::fromUtf8(program.readAllStandardError())};
}

QProcessEnvironment withoutDisplay() {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    return env;
}

}  // namespace

class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void readsTheWindowsOptions_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<double>("scale");  // 0: none given
        QTest::addColumn<Pace>("pace");
        QTest::newRow("nothing") << QStringList{} << 0.0 << Pace::AsFastAsPossible;
        QTest::newRow("scale 2") << QStringList{"--scale", "2"} << 2.0 << Pace::AsFastAsPossible;
        QTest::newRow("scale with =") << QStringList{"--scale=1.5"} << 1.5 << Pace::AsFastAsPossible;
        QTest::newRow("scale with a comma") << QStringList{"--scale", "1,25"} << 1.25 << Pace::AsFastAsPossible;
        QTest::newRow("smallest scale") << QStringList{"--scale", "0.5"} << 0.5 << Pace::AsFastAsPossible;
        QTest::newRow("largest scale") << QStringList{"--scale", "5"} << 5.0 << Pace::AsFastAsPossible;
        QTest::newRow("pace real") << QStringList{"--pace", "real"} << 0.0 << Pace::RealTime;
        QTest::newRow("pace slow") << QStringList{"--pace=slow"} << 0.0 << Pace::SlowMotion;
        QTest::newRow("pace max") << QStringList{"--pace", "max"} << 0.0 << Pace::AsFastAsPossible;
        QTest::newRow("both, single dashes") << QStringList{"-pace", "real", "-scale", "3"} << 3.0 << Pace::RealTime;
    }
    void readsTheWindowsOptions() {
        QFETCH(QStringList, arguments);
        QFETCH(double, scale);
        QFETCH(Pace, pace);
        const CommandLine line = parseCommandLine(arguments);
        QCOMPARE(line.action, Action::Window);
        QVERIFY(line.error.isEmpty());
        QCOMPARE(line.scale.has_value(), scale != 0);
        if (scale != 0) QCOMPARE(*line.scale, scale);
        QCOMPARE(line.pace, pace);
    }

    void readsTheSetUpFileAndTheBatchRun_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Action>("action");
        QTest::addColumn<QString>("file");
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("output");  // empty: none
        QTest::newRow("a set-up for the window") << QStringList{"урок 1.txt"} << Action::Window << "урок 1.txt" << 0.0 << "";
        QTest::newRow("with the window's options")
            << QStringList{"--scale", "2", "урок.txt", "--pace", "real"} << Action::Window << "урок.txt" << 0.0 << "";
        QTest::newRow("batch to standard output")
            << QStringList{"--batch", "a.txt", "--seconds", "2,5"} << Action::Batch << "a.txt" << 2.5 << "";
        QTest::newRow("batch to a file, any order")
            << QStringList{"--output=o.csv", "--seconds", "0.01", "--batch", "a.txt"} << Action::Batch << "a.txt"
            << 0.01 << "o.csv";
    }
    void readsTheSetUpFileAndTheBatchRun() {
        QFETCH(QStringList, arguments);
        QFETCH(Action, action);
        QFETCH(QString, file);
        QFETCH(double, seconds);
        QFETCH(QString, output);
        const CommandLine line = parseCommandLine(arguments);
        QCOMPARE(line.action, action);
        QCOMPARE(line.setUpFile, file);
        QCOMPARE(line.seconds, seconds);
        QCOMPARE(line.output.value_or(QString()), output);
    }

    // the file names as the bytes given, whatever their encoding; "-" for standard output
    void keepsTheFileNamesAsBytes_data() {
        QTest::addColumn<QByteArrayList>("arguments");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("output");  // empty: none
        QTest::addColumn<bool>("progress");
        QTest::newRow("Latin-1 names") << QByteArrayList{"--batch", "lat\xe9.txt", "--seconds", "1", "--output", "out\xe9.csv"}
                                       << QByteArray("lat\xe9.txt") << QByteArray("out\xe9.csv") << false;
        QTest::newRow("= and one dash") << QByteArrayList{"-output=\xff.csv", "--progress", "-batch=\xfe", "--seconds=1"}
                                        << QByteArray("\xfe") << QByteArray("\xff.csv") << true;
        QTest::newRow("standard output") << QByteArrayList{"--batch", "урок.txt", "--seconds", "1", "--output", "-"}
                                         << QByteArray("урок.txt") << QByteArray("-") << false;
        QTest::newRow("window, after --") << QByteArrayList{"--scale", "2", "--", "-\xe9.txt"} << QByteArray("-\xe9.txt")
                                          << QByteArray() << false;
    }
    void keepsTheFileNamesAsBytes() {
        QFETCH(QByteArrayList, arguments);
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, output);
        QFETCH(bool, progress);
        std::vector<std::string> raw;
        for (const QByteArray& a : arguments) raw.push_back(a.toStdString());
        const CommandLine line = parseCommandLine(raw);
        QVERIFY2(line.action != Action::UsageError, qPrintable(line.error));
        QCOMPARE(QByteArray::fromStdString(line.setUpPath), file);
        QCOMPARE(QByteArray::fromStdString(line.outputPath.value_or(std::string())), output);
        QCOMPARE(line.progress, progress);
    }

    // bytes the decoder could take for something else are refused as they are, not read as an option
    // by one reader and as a name by the other (a run that wrote elsewhere and reported success)
    void oddBytesAreTakenAlikeByBothReaders_data() {
        QTest::addColumn<QByteArrayList>("arguments");
        QTest::addColumn<QString>("named");
        QTest::newRow("a byte-order mark before an option")
            << QByteArrayList{"--batch", "s.txt", "--seconds", "0.01", "ï»¿--output", "out.csv"}
            << QString::fromUtf8("лишний аргумент");
        QTest::newRow("an incomplete sequence ending an option")
            << QByteArrayList{"-batch=-", "-seconds=2", "-outputÈ", "-"} << QString::fromUtf8("неизвестный параметр");
    }
    void oddBytesAreTakenAlikeByBothReaders() {
        QFETCH(QByteArrayList, arguments);
        QFETCH(QString, named);
        std::vector<std::string> raw;
        for (const QByteArray& a : arguments) raw.push_back(a.toStdString());
        const CommandLine line = parseCommandLine(raw);
        QCOMPARE(line.action, Action::UsageError);
        QVERIFY2(line.error.contains(named), qPrintable(line.error));
    }

    void helpAndVersionWinOverTheRest_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Action>("action");
        QTest::newRow("--help") << QStringList{"--help"} << Action::Help;
        QTest::newRow("-h") << QStringList{"-h"} << Action::Help;
        QTest::newRow("help after a bad scale") << QStringList{"--scale", "9", "--help"} << Action::Help;
        QTest::newRow("--version") << QStringList{"--version"} << Action::Version;
        QTest::newRow("version with a pace") << QStringList{"--pace", "real", "--version"} << Action::Version;
    }
    void helpAndVersionWinOverTheRest() {
        QFETCH(QStringList, arguments);
        QFETCH(Action, action);
        QCOMPARE(parseCommandLine(arguments).action, action);
    }

    // each wrong argument list is refused with a line that names what is wrong
    void refusesWrongArguments_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("named");
        QTest::newRow("unknown option") << QStringList{"--fast"} << "«--fast»";
        QTest::newRow("unknown short option") << QStringList{"-x"} << "«-x»";
        QTest::newRow("scale without a value") << QStringList{"--scale"} << "«--scale»";
        QTest::newRow("pace without a value") << QStringList{"--scale", "2", "--pace"} << "«--pace»";
        QTest::newRow("scale not a number") << QStringList{"--scale", "big"} << "«big»";
        QTest::newRow("scale too small") << QStringList{"--scale", "0.49"} << "«0.49»";
        QTest::newRow("scale too large") << QStringList{"--scale", "5.01"} << "«5.01»";
        QTest::newRow("scale zero") << QStringList{"--scale", "0"} << "«0»";
        QTest::newRow("scale negative") << QStringList{"--scale=-2"} << "«-2»";
        QTest::newRow("scale infinite") << QStringList{"--scale", "inf"} << "«inf»";
        QTest::newRow("scale not a number at all") << QStringList{"--scale", "nan"} << "«nan»";
        QTest::newRow("scale with a unit") << QStringList{"--scale", "2x"} << "«2x»";
        QTest::newRow("unknown pace") << QStringList{"--pace", "fast"} << "«fast»";
        QTest::newRow("pace in capitals") << QStringList{"--pace", "REAL"} << "«REAL»";
        QTest::newRow("stray argument") << QStringList{"--pace", "real", "lesson.txt", "extra"} << "«extra»";
        QTest::newRow("batch without seconds") << QStringList{"--batch", "lesson.txt"} << "«--seconds";
        QTest::newRow("batch without its file") << QStringList{"--seconds", "2", "--batch"} << "«--batch»";
        QTest::newRow("seconds not a number") << QStringList{"--batch", "a.txt", "--seconds", "2s"} << "«2s»";
        QTest::newRow("seconds zero") << QStringList{"--batch", "a.txt", "--seconds", "0"} << "«0»";
        QTest::newRow("seconds negative") << QStringList{"--batch", "a.txt", "--seconds=-1"} << "«-1»";
        QTest::newRow("seconds infinite") << QStringList{"--batch", "a.txt", "--seconds", "inf"} << "«inf»";
        QTest::newRow("batch and a file") << QStringList{"--batch", "a.txt", "--seconds", "1", "b.txt"} << "«b.txt»";
        QTest::newRow("batch with a window option") << QStringList{"--batch", "a.txt", "--seconds", "1", "--pace", "real"}
                                                    << "--pace";
        QTest::newRow("seconds without batch") << QStringList{"--seconds", "1"} << "--seconds";
        QTest::newRow("output without batch") << QStringList{"lesson.txt", "--output", "o.csv"} << "--output";
        QTest::newRow("progress without batch") << QStringList{"lesson.txt", "--progress"} << "--progress";
        QTest::newRow("batch twice") << QStringList{"--batch", "a.txt", "--batch", "b.txt", "--seconds", "1"}
                                     << "--batch задан больше одного раза";
        QTest::newRow("output twice, one with =")
            << QStringList{"--batch", "a.txt", "--seconds", "1", "--output=o.csv", "-output", "p.csv"} << "--output";
        QTest::newRow("scale twice") << QStringList{"--scale", "2", "--scale", "3"} << "--scale";
    }
    void refusesWrongArguments() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, named);
        const CommandLine line = parseCommandLine(arguments);
        QCOMPARE(line.action, Action::UsageError);
        QVERIFY2(line.error.startsWith(QStringLiteral("vendrimar: ")), qPrintable(line.error));
        QVERIFY2(line.error.contains(named), qPrintable(line.error));
        QVERIFY(!line.error.contains(QLatin1Char('\n')));
    }

    // the program itself: standard output, standard error and the exit status, with no display at all
    void theProgramAnswers_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("out");  // a line the output begins with
        QTest::addColumn<QString>("err");  // a line standard error begins with
        QTest::newRow("help") << QStringList{"--help"} << 0 << QString::fromUtf8("Использование:") << QString();
        QTest::newRow("version") << QStringList{"--version"} << 0 << "vendrimar " VENDRIMAR_VERSION << QString();
        QTest::newRow("usage error")
            << QStringList{"--pace", "fast"} << 2 << QString()
            << QString::fromUtf8("vendrimar: --pace: нужно max, real или slow, а не «fast»");
        QTest::newRow("no display") << QStringList{} << 1 << QString()
                                    << QString::fromUtf8("vendrimar: нет дисплея для окна: переменная DISPLAY не задана");
        QTest::newRow("batch without a display")
            << QStringList{"--batch", QStringLiteral(VENDRIMAR_SETUP_SAMPLE), "--seconds", "0,002"} << 0
            << QString::fromUtf8("# Vendrimar, параметры запуска;m1=1;m2=2;m3=3;L1=1;L2=2;MF=10;w10=0;M0=0;w0=10;"
                                 "Mt=0,5;Mx=0,5;Mfi2=0,5;Mw=1;Mfi1=1;Fr=0;h=0,00001;kF=1000000;kj=10;Yoff=0;J4=0;"
                                 "NC0=100;fi10=0;mode=solution;method=elastic;moment=constant;plot=fi1 w1 fi2 w2;"
                                 "limit270=1\r")  // CSV lines end in CR LF
            << QString();
        QTest::newRow("batch of a missing file")
            << QStringList{"--batch", "/nonexistent/урок.txt", "--seconds", "1"} << 2 << QString()
            << QString::fromUtf8("vendrimar: Параметры не открыты из файла «/nonexistent/урок.txt»: файла нет");
        QTest::newRow("no display, paced and scaled")
            << QStringList{"--pace", "slow", "--scale", "2"} << 1 << QString()
            << QString::fromUtf8("vendrimar: нет дисплея для окна: переменная DISPLAY не задана");
    }
    void theProgramAnswers() {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, out);
        QFETCH(QString, err);
        const Outcome got = runProgram(arguments, withoutDisplay());
        QCOMPARE(got.status, status);
        const QStringList outLines = got.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        const QStringList errLines = got.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        if (out.isEmpty()) QVERIFY2(got.out.isEmpty(), qPrintable(got.out));
        else QCOMPARE(outLines.value(0), out);
        if (err.isEmpty()) QVERIFY2(got.err.isEmpty(), qPrintable(got.err));
        else QCOMPARE(errLines.value(0), err);
        if (status == 1) QCOMPARE(errLines.size(), 1);  // Qt's own complaints are held back
        if (status == 2 && !arguments.contains(QStringLiteral("--batch"))) QCOMPARE(errLines.value(1), usageLine());
        if (arguments.contains(QStringLiteral("--batch"))) QVERIFY(errLines.size() <= 1);  // one line, no usage
    }

    // a settings file crafted to hold serialised values is read before any application object exists:
    // the program still starts (and says there is no display), whatever the value's type
    void aCraftedSettingsFileDoesNotStopTheStart_data() {
        QTest::addColumn<QByteArray>("line");
        for (const char* key : {"scale", "pace"})
            for (const char type : {'A', 'E', 'J'})
                QTest::addRow("%s, type %c", key, type)
                    << QByteArray(key) + "=@Variant(\\0\\0\\0" + type + "\\0\\0\\0\\0\\0)";
    }
    void aCraftedSettingsFileDoesNotStopTheStart() {
        QFETCH(QByteArray, line);
        QTemporaryDir config;
        QVERIFY(QDir().mkpath(config.filePath(QStringLiteral("vendrimar"))));
        QFile file(config.filePath(QStringLiteral("vendrimar/vendrimar.conf")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[General]\n" + line + "\n");
        file.close();
        QProcessEnvironment env = withoutDisplay();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
        const Outcome got = runProgram({}, env);
        QCOMPARE(got.status, 1);
        QVERIFY2(got.err.startsWith(QString::fromUtf8("vendrimar: нет дисплея для окна")), qPrintable(got.err));
    }

    void versionIsTheProjects() {
        QCOMPARE(versionText(), QStringLiteral("vendrimar 1.1.0"));
    }

    void noDisplayNamesWhatIsMissing_data() {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("message");
        QTest::newRow("no DISPLAY") << "" << "" << QString::fromUtf8("vendrimar: нет дисплея для окна: переменная DISPLAY не задана");
        QTest::newRow("dead DISPLAY") << "xcb" << ":77"
                                      << QString::fromUtf8("vendrimar: нет дисплея для окна: не удалось подключиться к дисплею «:77»");
        QTest::newRow("another platform") << "wayland" << ":0"
                                          << QString::fromUtf8("vendrimar: не удалось открыть окно на платформе «wayland»");
    }
    void noDisplayNamesWhatIsMissing() {
        QFETCH(QString, platform);
        QFETCH(QString, display);
        QFETCH(QString, message);
        QCOMPARE(noDisplayMessage(platform, display), message);
    }

    // a display that does not answer gives the same one line, naming it
    void deadDisplay() {
        const QString display = unusedDisplay();
        QProcessEnvironment env = withoutDisplay();
        env.insert(QStringLiteral("DISPLAY"), display);
        const Outcome got = runProgram({}, env);
        QCOMPARE(got.status, 1);
        QCOMPARE(got.err, noDisplayMessage(QStringLiteral("xcb"), display) + QLatin1Char('\n'));
    }

    // a display number that no X server on this machine holds (no lock file, no socket),
    // so that an Xvfb of another test running alongside cannot answer
    static QString unusedDisplay() {
        for (int n = 77;; ++n) {
            const QString lock = QStringLiteral("/tmp/.X%1-lock").arg(n);
            const QString socket = QStringLiteral("/tmp/.X11-unix/X%1").arg(n);
            if (!QFileInfo::exists(lock) && !QFileInfo::exists(socket)) return QStringLiteral(":%1").arg(n);
        }
    }
};

QTEST_GUILESS_MAIN(CommandLineTest)
#include "CommandLineTest.moc"
