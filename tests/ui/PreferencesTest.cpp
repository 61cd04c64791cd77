// What the program remembers of a teacher's choices: stored and read back, nothing chosen is
// nothing stored, and a settings file that is not one (corrupt, a folder, a FIFO, too large) changes
// nothing and never blocks. Every file here is in a temporary folder; the user's settings are never
// touched (the test's environment points XDG_CONFIG_HOME into the build tree, and every path here is
// given explicitly).

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

#include "WindowTestSupport.h"
#include "ui/Preferences.h"
#include "ui/RunPacer.h"

using namespace vendrimar;
using namespace vendrimar::ui;

class PreferencesTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    QString file(const QString& name) const { return dir.filePath(name); }
    static void write(const QString& path, const QByteArray& bytes) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

private slots:
    void initTestCase() {
        QVERIFY(dir.isValid());
        QVERIFY(PreferencesPath().startsWith(qEnvironmentVariable("XDG_CONFIG_HOME")));
        QVERIFY(!qEnvironmentVariableIsEmpty("XDG_CONFIG_HOME"));
    }

    void theChoicesComeBack() {
        const QString path = file("new/vendrimar/vendrimar.conf");  // its folders are made
        Preferences none = LoadPreferences(path);
        QVERIFY(!none.pace && !none.scale && !none.scaleFit);
        QVERIFY(SavePace(path, Pace::SlowMotion));
        QVERIFY(SaveScale(path, 1.75, false));
        Preferences p = LoadPreferences(path);
        QCOMPARE(p.pace, std::optional<Pace>(Pace::SlowMotion));
        QCOMPARE(p.scale, std::optional<double>(1.75));
        QVERIFY(!p.scaleFit);
        QVERIFY(SaveScale(path, std::nullopt, true));
        QVERIFY(SavePace(path, Pace::RealTime));
        p = LoadPreferences(path);
        QVERIFY(p.scaleFit && !p.scale);
        QCOMPARE(p.pace, std::optional<Pace>(Pace::RealTime));
    }

    void aFileThatIsNotOneChangesNothing_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("garbage") << "garbage";
        QTest::newRow("values the program does not know") << "unknown";
        QTest::newRow("too large") << "large";
        QTest::newRow("a folder") << "folder";
        QTest::newRow("a FIFO") << "fifo";
    }
    void aFileThatIsNotOneChangesNothing() {
        QFETCH(QString, kind);
        const QString path = file(kind + QStringLiteral(".conf"));
        if (kind == "garbage") write(path, QByteArray("\x7f" "ELF\x02\x01\x01\0\0\0[[[=\n", 16));
        if (kind == "unknown") write(path, "pace=warp\nscale=9\n");
        if (kind == "large") write(path, "pace=slow\n" + QByteArray(100 * 1024, '#'));
        if (kind == "folder") QVERIFY(QDir().mkpath(path));
        if (kind == "fifo") QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        const Preferences p = LoadPreferences(path);  // a FIFO with no writer would block a read
        QVERIFY(!p.pace && !p.scale && !p.scaleFit);
        if (kind == "folder" || kind == "fifo" || kind == "large") {
            QVERIFY(!SavePace(path, Pace::RealTime));  // and is never replaced
            QVERIFY(!LoadPreferences(path).pace);
        }
    }

    // the values are text the program reads itself: what another reader would take for a serialised
    // value (and abort on) is a value the program does not know, and a save keeps the line as it was
    void aSerialisedValueIsOnlyText_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("scale, type A") << QByteArray("scale=@Variant(\\0\\0\\0A\\0\\0\\0\\0\\0)");
        QTest::newRow("pace, type A") << QByteArray("pace=@Variant(\\0\\0\\0A\\0\\0\\0\\0\\0)");
        QTest::newRow("scale, type E") << QByteArray("scale=@Variant(\\0\\0\\0E\\0\\0\\0\\0\\0)");
        QTest::newRow("pace, type J") << QByteArray("pace=@Variant(\\0\\0\\0J\\0\\0\\0\\0\\0)");
        QTest::newRow("language, a byte array") << QByteArray("language=@ByteArray(en)");
    }
    void aSerialisedValueIsOnlyText() {
        QFETCH(QByteArray, line);
        const QString path = file(QStringLiteral("serialised.conf"));
        write(path, "[General]\n" + line + "\n");
        const Preferences p = LoadPreferences(path);
        QVERIFY(!p.pace && !p.scale && !p.scaleFit && !p.language);
        QVERIFY(SaveScale(path, 2, false));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray kept = f.readAll();
        QVERIFY2(kept.contains(line.startsWith("scale") ? "scale=2" : line), kept.constData());
        QCOMPARE(LoadPreferences(path).scale, std::optional<double>(2));
    }

    // the pace chosen in the menu is told to the program, which stores it; a window left alone
    // tells nothing
    void thePaceChosenInTheMenuIsTold() {
        Form1 form;
        std::vector<Pace> told;
        form.setPaceChosenHandler([&](Pace pace) { told.push_back(pace); });
        QMenu* pace = form.contextMenu()->findChild<QMenu*>(QStringLiteral("paceMenu"));
        QVERIFY(pace);
        QAction* real = pace->findChild<QAction*>(QStringLiteral("pace_real"));
        QVERIFY(real);
        real->trigger();
        QCOMPARE(form.pace(), Pace::RealTime);
        QCOMPARE(told, std::vector<Pace>{Pace::RealTime});
        form.setPace(Pace::SlowMotion);  // as the command line sets it: not a choice in the menu
        QCOMPARE(told.size(), size_t(1));
    }
};

QTEST_MAIN(PreferencesTest)
#include "PreferencesTest.moc"
