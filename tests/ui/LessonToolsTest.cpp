// The teacher's commands in the real window: pictures and data out through the clipboard and files,
// set-ups saved, opened (also during a run) and reset, and the run without a window giving the very
// file the window saves.

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QCheckBox>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "core/NumberFormat.h"

#include "WindowTestSupport.h"
#include "lesson/Batch.h"
#include "lesson/DataTable.h"
#include "lesson/HeadlessSurface.h"
#include "lesson/SetUpFile.h"
#include "graphics/ChartImage.h"
#include "graphics/TraceLegend.h"
#include "ui/LessonTools.h"

using namespace vendrimar;
using namespace vendrimar::uitest;
using Picture = vendrimar::ui::LessonTools::Picture;

namespace {

QAction* entry(QMenu* menu, const QString& text) {
    for (QAction* a : menu->actions())
        if (a->text() == text) return a;
    return nullptr;
}

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

std::string toStd(const QString& s) { return s.toStdString(); }

}  // namespace

class LessonToolsTest : public QObject {
    Q_OBJECT

    Form1* form = nullptr;
    std::shared_ptr<std::vector<Message>> messages;
    QTemporaryDir dir;
    QStringList suggested;  // the names the file dialogs were offered
    QString nextPath;       // what the user picks in the next dialog

    ui::LessonTools& tools() { return form->lessonTools(); }
    void press(int n) { form->controls().Command[n]->click(); }
    QString path(const QString& name) const { return dir.filePath(name); }
    // whether a part of an image holds a dark pixel: text on the white margin
    static bool hasInk(const QImage& image, const QRect& part) {
        for (int y = part.top(); y <= part.bottom(); ++y)
            for (int x = part.left(); x <= part.right(); ++x)
                if (qGray(image.pixel(x, y)) < 100) return true;
        return false;
    }

    // every box, option and check box the set-up covers, as the window shows them
    lesson::LessonSetUp shown() { return lesson::ReadSetUp(form->windowOps()); }

    // a default run stopped at the given update
    void runTo(int pump) {
        PumpScript script(*form);
        script.at(pump, [&] { press(2); });
        script.start();
        press(1);
        QVERIFY(!script.runaway());
    }

private slots:
    void initTestCase() { QVERIFY(dir.isValid()); }
    void init() {
        form = new Form1;
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        messages = recordMessages(*form);
        suggested.clear();
        tools().setFileChooser([this](ui::LessonTools::Dialog, const QString&, const QString& name, const QString&) {
            suggested << name;
            return nextPath;
        });
    }
    void cleanup() { delete form; }

    // the picture boxes are the sizes the run without a window draws on
    void headlessSurfacesHaveThePictureSizes() {
        QCOMPARE(form->controls().Picture1->image().size(),
                 QSize(lesson::kMechanismViewWidth, lesson::kMechanismViewHeight));
        QCOMPARE(form->controls().Picture2->image().size(), QSize(lesson::kOscillogramWidth, lesson::kOscillogramHeight));
    }

    void menusListTheCommandsWithTheirShortcuts() {
        const QStringList pictureCommands{QStringLiteral("Копировать изображение"), QStringLiteral("Сохранить изображение…")};
        QStringList keys;
        for (Picture p : {Picture::MechanismView, Picture::Oscillogram})
            for (const QString& text : pictureCommands) {
                QAction* a = entry(tools().pictureMenu(p), text);
                QVERIFY(a);
                keys << a->shortcut().toString();
            }
        QMenu* osc = tools().pictureMenu(Picture::Oscillogram);
        for (const char* text : {"Копировать данные", "Сохранить данные…"}) {
            QAction* a = entry(osc, QString::fromUtf8(text));
            QVERIFY(a);
            keys << a->shortcut().toString();
        }
        QMenu* free = form->contextMenu();
        QCOMPARE(entry(free, QStringLiteral("Сохранить параметры…"))->shortcut(), QKeySequence(QKeySequence::fromString("Ctrl+S")));
        QCOMPARE(entry(free, QStringLiteral("Открыть параметры…"))->shortcut(), QKeySequence(QKeySequence::fromString("Ctrl+O")));
        QVERIFY(entry(free, QStringLiteral("Значения по умолчанию")));
        keys << QStringLiteral("Ctrl+S") << QStringLiteral("Ctrl+O");
        // each shortcut is shown in the menus and names one command only
        for (QAction* a : form->actions()) QVERIFY(a->isShortcutVisibleInContextMenu());
        QCOMPARE(QSet<QString>(keys.begin(), keys.end()).size(), keys.size());
        QVERIFY(!keys.contains(QString()));
    }

    void picturesGoOutWithTheirExactPixels() {
        runTo(30);
        for (Picture p : {Picture::MechanismView, Picture::Oscillogram}) {
            const QImage& image = p == Picture::MechanismView ? form->controls().Picture1->image()
                                                              : form->controls().Picture2->image();
            QGuiApplication::clipboard()->clear();
            entry(tools().pictureMenu(p), QStringLiteral("Копировать изображение"))->trigger();
            QCOMPARE(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), image);

            nextPath = path(p == Picture::MechanismView ? "m.png" : "o.png");
            entry(tools().pictureMenu(p), QStringLiteral("Сохранить изображение…"))->trigger();
            const QImage saved = QImage(nextPath).convertToFormat(QImage::Format_RGB32);
            if (p == Picture::MechanismView) {
                QCOMPARE(saved, image);
            } else {  // the exact pixels inside a margin of axis numbers
                QCOMPARE(saved.size(), QSize(ChartImageWidth(image.width()), ChartImageHeight(image.height())));
                QCOMPARE(saved.copy(kChartMargin.left, kChartMargin.top, image.width(), image.height()), image);
                QVERIFY(hasInk(saved, QRect(0, kChartMargin.top, kChartMargin.left, image.height())));
                QVERIFY(hasInk(saved, QRect(0, kChartMargin.top + image.height(), saved.width(), kChartMargin.bottom)));
            }
            // the name offered says what and when
            const QString name = QFileInfo(suggested.last()).fileName();
            const QString what = p == Picture::MechanismView ? QStringLiteral("механизм") : QStringLiteral("осциллограмма");
            QVERIFY2(QRegularExpression("^" + what + R"( \d{4}-\d\d-\d\d \d\d-\d\d-\d\d\.png$)").match(name).hasMatch(),
                     qPrintable(name));
        }
        // the oscillogram's keys copy it wherever the focus is
        form->controls().text(TextBox::Text1)->setFocus();
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(form, Qt::Key_2, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
                 form->controls().Picture2->image());
        QVERIFY(messages->empty());
    }

    // the oscillogram's legend: off as the window opens; switched on from the menu it shows a swatch
    // of each ticked trace's colour from the read-out table and goes into the copied and saved
    // image, the run's pixels elsewhere unchanged; off again, the image is the pixels alone
    void theLegendOfTraceColoursIsOnlyThereWhenAsked() {
        QMenu* menu = tools().pictureMenu(Picture::Oscillogram);
        QAction* legend = entry(menu, ui::kLegendCommand);
        QVERIFY(legend && legend->isCheckable() && !legend->isChecked());
        for (CheckBox c : {CheckBox::Check1, CheckBox::Check17, CheckBox::Check20}) form->controls().check(c)->setChecked(true);
        runTo(60);
        // each trace's name at its end, a column of names beside the sweep's place
        const double endX = form->sim().s.Tsw / form->sim().s.Mt / kSweepWidth * 409;
        const QRect names(int(endX) - 1, 0, 36, 241);
        const QImage pixels = form->controls().Picture2->image().convertToFormat(QImage::Format_RGB32);
        QTest::keyClick(form, Qt::Key_2, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), pixels);

        legend->trigger();
        QVERIFY(legend->isChecked());
        QWidget* overlay = form->controls().Picture2->findChild<QWidget*>(QStringLiteral("traceLegend"));
        QVERIFY(overlay && overlay->isVisible());
        nextPath = path("legend.png");
        tools().savePicture(Picture::Oscillogram);
        const QImage savedWhole = QImage(nextPath).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(savedWhole.size(), QSize(ChartImageWidth(pixels.width()), ChartImageHeight(pixels.height())));
        const QImage saved = savedWhole.copy(kChartMargin.left, kChartMargin.top, pixels.width(), pixels.height());
        // the legend stands in the upper right corner, the names at the traces' ends; elsewhere the
        // run's pixels
        const QRect area(saved.width() - int(kTraceLegendWidth) - 3, 0, int(kTraceLegendWidth) + 3,
                         int(TraceLegendHeight(1 + 4 + 3)) + 4);
        QSet<QRgb> inLegend;
        for (int y = 0; y < saved.height(); ++y)
            for (int x = 0; x < saved.width(); ++x) {
                if (area.contains(x, y)) inLegend.insert(saved.pixel(x, y) & 0xffffff);
                else if (!names.contains(x, y) && saved.pixel(x, y) != pixels.pixel(x, y))
                    QFAIL(qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
            }
        QVERIFY(saved != pixels);
        QVERIFY(saved.copy(names) != pixels.copy(names));
        int swatches = 0;
        for (const Readout& r : kReadouts) {
            if (!r.hasTrace() || !form->controls().check(r.trace.check)->isChecked()) continue;
            const Colour c = r.trace.colour.rgb;
            QVERIFY2(inLegend.contains(qRgb(c & 255, (c >> 8) & 255, (c >> 16) & 255) & 0xffffff), r.label.data());
            ++swatches;
        }
        QCOMPARE(swatches, 4 + 3);  // fi1, w1, fi2, w2 ticked as the window opens, and the three
        QTest::keyClick(form, Qt::Key_2, Qt::ControlModifier);  // the copy: the picture with the legend, no margin
        QCOMPARE(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), saved);

        legend->trigger();
        QVERIFY(!overlay->isVisible());
        QTest::keyClick(form, Qt::Key_2, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), pixels);
        QVERIFY(messages->empty());
    }

    // a save that cannot be made is reported and leaves the old file as it was
    void aFailedSaveIsReportedAndKeepsTheOldFile() {
        nextPath = path("missing/folder/o.png");
        tools().savePicture(Picture::Oscillogram);
        QCOMPARE(messages->size(), size_t(1));
        QVERIFY(messages->back().text.contains(QStringLiteral("Файл не сохранён")));
        QVERIFY(messages->back().text.contains(QStringLiteral("missing/folder/o.png")));
        QVERIFY(!QFile::exists(nextPath));
    }

    // a save by the kind of path picked: a regular file replaced atomically with its mode (a hard
    // link to the old one keeps the old bytes), a link's target written and the link kept, a device
    // written in place; failures named in Russian, nothing left beside the target
    void savesByTheKindOfPath_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("failure");  // empty: saved
        for (const char* command : {"setup", "data"}) {
            const QString c = QString::fromLatin1(command);
            const QByteArray name(command);
            QTest::newRow((name + ": existing 0600 file with a hard link").constData()) << QStringLiteral("regular") << c << QString();
            QTest::newRow((name + ": symbolic link").constData()) << QStringLiteral("link") << c << QString();
            QTest::newRow((name + ": null device node").constData()) << QStringLiteral("null") << c << QString();
        }
        QTest::newRow("full device node") << QStringLiteral("full") << QStringLiteral("data")
                                          << QStringLiteral("на устройстве не осталось места");
        QTest::newRow("FIFO without a reader") << QStringLiteral("fifo") << QStringLiteral("setup")
                                               << QStringLiteral("у канала нет читающей стороны");
        QTest::newRow("a file in place of the folder") << QStringLiteral("notdir") << QStringLiteral("setup")
                                                       << QStringLiteral("часть пути - не папка");
    }
    void savesByTheKindOfPath() {
        QFETCH(QString, kind);
        QFETCH(QString, command);
        QFETCH(QString, failure);
        QTemporaryDir here;
        const QString target = here.filePath(QStringLiteral("saved.txt"));
        const QByteArray t = QFile::encodeName(target);
        auto write = [](const QString& p, const QByteArray& bytes) {
            QFile f(p);
            return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
        };
        nextPath = target;
        if (kind == "regular" || kind == "link") {
            const QString real = kind == "link" ? here.filePath(QStringLiteral("real.txt")) : target;
            QVERIFY(write(real, "old"));
            QVERIFY(QFile::setPermissions(real, QFile::ReadOwner | QFile::WriteOwner));
            QCOMPARE(::link(QFile::encodeName(real).constData(), QFile::encodeName(here.filePath(QStringLiteral("hard.txt"))).constData()), 0);
            if (kind == "link") QVERIFY(QFile::link(QStringLiteral("real.txt"), target));
        } else if (kind == "null" || kind == "full") {
            if (::mknod(t.constData(), S_IFCHR | 0666, makedev(1, kind == "null" ? 3 : 7)) != 0)
                QSKIP("mknod is not permitted here");
        } else if (kind == "fifo") {
            QVERIFY(::mkfifo(t.constData(), 0644) == 0);
        } else if (kind == "notdir") {
            QVERIFY(write(target, "keep"));
            nextPath = target + QStringLiteral("/inside.txt");
        }
        QElapsedTimer clock;
        clock.start();
        if (command == "setup") tools().saveSetUp();
        else tools().saveData();
        QVERIFY(clock.elapsed() < 1000);
        if (failure.isEmpty()) {
            QVERIFY2(messages->empty(), messages->empty() ? "" : qPrintable(messages->back().text));
        } else {
            QCOMPARE(messages->size(), size_t(1));
            QVERIFY2(messages->back().text.contains(failure) && messages->back().text.contains(nextPath),
                     qPrintable(messages->back().text));
        }
        struct stat st {};
        QCOMPARE(::lstat(t.constData(), &st), 0);
        if (kind == "regular" || kind == "link") {
            const QString real = kind == "link" ? here.filePath(QStringLiteral("real.txt")) : target;
            QVERIFY(kind != "link" || S_ISLNK(st.st_mode));
            QVERIFY(readAll(real).contains(command == "setup" ? "vendrimar-setup 1\n" : "# Vendrimar, "));
            struct stat realSt {};
            QCOMPARE(::stat(QFile::encodeName(real).constData(), &realSt), 0);
            QCOMPARE(realSt.st_mode & 07777, 0600u);
            QCOMPARE(readAll(here.filePath(QStringLiteral("hard.txt"))), QByteArray("old"));
        }
        if (kind == "null" || kind == "full") QVERIFY(S_ISCHR(st.st_mode));
        if (kind == "fifo") QVERIFY(S_ISFIFO(st.st_mode));
        if (kind == "notdir") QCOMPARE(readAll(target), QByteArray("keep"));
        const QStringList left = QDir(here.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        QVERIFY2(left.filter(QStringLiteral(".vendrimar-")).isEmpty(), qPrintable(left.join(' ')));
    }

    // a set-up is opened from a regular file (by a name of any bytes) or a pipe; nothing else, and
    // nothing waits for long
    void opensOnlyWhatIsASetUpWithoutWaiting_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("failure");  // empty: opened
        QTest::newRow("a name that is not UTF-8") << QStringLiteral("latin") << QString();
        QTest::newRow("FIFO nobody writes") << QStringLiteral("fifo") << QStringLiteral("канал не закрылся за 1 с");
        QTest::newRow("device node") << QStringLiteral("null") << QStringLiteral("это устройство, а не файл");
        QTest::newRow("folder") << QStringLiteral("folder") << QStringLiteral("это папка, а не файл");
        QTest::newRow("the program itself") << QStringLiteral("elf") << QStringLiteral("это не файл параметров");
    }
    void opensOnlyWhatIsASetUpWithoutWaiting() {
        QFETCH(QString, kind);
        QFETCH(QString, failure);
        QTemporaryDir here;
        lesson::LessonSetUp s = lesson::DefaultSetUp();
        s.text[0] = "7";
        std::string file = QFile::encodeName(here.filePath(QStringLiteral("x"))).toStdString();
        if (kind == "latin") {
            file += "lat\xe9.txt";
            std::ofstream(file, std::ios::binary) << lesson::FormatSetUpFile(s);
        } else if (kind == "fifo") {
            QVERIFY(::mkfifo(file.c_str(), 0644) == 0);
        } else if (kind == "null") {
            if (::mknod(file.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0) QSKIP("mknod is not permitted here");
        } else if (kind == "folder") {
            file = QFile::encodeName(here.path()).toStdString();
        } else {
            file = QFile::encodeName(QCoreApplication::applicationFilePath()).toStdString();
        }
        const lesson::LessonSetUp before = shown();
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(tools().openSetUpFile(file), failure.isEmpty());
        QVERIFY(clock.elapsed() < 1500);
        if (failure.isEmpty()) {
            QVERIFY(messages->empty());
            QCOMPARE(form->controls().text(TextBox::Text1)->text(), QStringLiteral("7"));
        } else {
            QCOMPARE(messages->size(), size_t(1));
            QVERIFY2(messages->back().text.contains(failure), qPrintable(messages->back().text));
            QVERIFY(shown() == before);
        }
    }

    // the rows on the clipboard and in the file are what the read-outs showed at each update
    void dataGoOutAsTheReadoutsShowedThem() {
        std::vector<QStringList> shownAtUpdate;
        auto noteReadouts = [&] {
            QStringList row;
            for (TextBox box : kReadoutBoxes) row << QString::fromStdString(std::string(form->windowOps().text(box)));
            shownAtUpdate.push_back(row);
        };
        PumpScript script(*form);
        for (int pump = 1; pump <= 40; ++pump)
            script.at(pump, [&, pump] {
                noteReadouts();
                if (pump == 40) press(2);
            });
        script.start();
        press(1);
        noteReadouts();  // the update after Stop, whose pump is not turned
        QCOMPARE(shownAtUpdate.size(), size_t(41));

        entry(tools().pictureMenu(Picture::Oscillogram), QStringLiteral("Копировать данные"))->trigger();
        const QStringList pasted = QGuiApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
        QCOMPARE(pasted.size(), 1 + 41);
        QVERIFY(pasted[0].startsWith(QStringLiteral("T, с\tfi1, град\tw1, рад/с\t")));
        for (int r = 0; r < 41; ++r) {
            const QStringList cells = pasted[1 + r].split('\t');
            QCOMPARE(cells.mid(0, kReadoutCount), shownAtUpdate[r]);
            QCOMPARE(cells[kReadoutCount], QStringLiteral("Даламбера (модифицированный)"));
        }

        nextPath = path("run.csv");
        entry(tools().pictureMenu(Picture::Oscillogram), QStringLiteral("Сохранить данные…"))->trigger();
        std::ostringstream expected;
        lesson::WriteCsv(expected, tools().recording());
        QCOMPARE(readAll(nextPath).toStdString(), expected.str());
        QVERIFY(QFileInfo(suggested.last()).fileName().endsWith(QStringLiteral(".csv")));

        // "Очистить графики" starts the recording afresh
        press(5);
        entry(tools().pictureMenu(Picture::Oscillogram), QStringLiteral("Копировать данные"))->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text().count('\n'), 1);
        QVERIFY(messages->empty());
    }

    void setUpRoundTripCoversEveryControl_data() {
        QTest::addColumn<bool>("testMode");
        QTest::newRow("solution, Lagrange, sine law") << false;
        QTest::newRow("test mode") << true;
    }
    void setUpRoundTripCoversEveryControl() {
        QFETCH(bool, testMode);
        const lesson::LessonSetUp defaults = shown();
        QVERIFY(defaults == lesson::DefaultSetUp());

        // everything changed, as a user types and clicks
        for (std::size_t i = 0; i < kParameters.size(); ++i)
            form->controls().text(kParameters[i].box)->setText(QStringLiteral(" %1,5").arg(i));
        if (testMode) {
            QTest::mouseClick(form->controls().Option[1], Qt::LeftButton);
        } else {
            QTest::mouseClick(form->controls().Option[9], Qt::LeftButton);
        }
        QTest::mouseClick(form->controls().Option[4], Qt::LeftButton);
        for (int n = 1; n <= 21; ++n) form->controls().Check[n]->setChecked(n % 3 == 0);
        const lesson::LessonSetUp changed = shown();

        nextPath = path("lesson.txt");
        QTest::keyClick(form, Qt::Key_S, Qt::ControlModifier);
        QVERIFY(QFile::exists(nextPath));

        tools().restoreDefaults();
        QVERIFY(shown() == defaults);
        QVERIFY(form->controls().Option[9]->isEnabled());
        QVERIFY(form->controls().text(TextBox::Text41)->isVisible());

        QTest::keyClick(form, Qt::Key_O, Qt::ControlModifier);
        QVERIFY(shown() == changed);
        for (std::size_t i = 0; i < kParameters.size(); ++i)
            QCOMPARE(form->controls().text(kParameters[i].box)->text(), QStringLiteral(" %1,5").arg(i));
        // the option handlers ran: the Lagrange method hides the elastic boxes, the test mode locks it
        QCOMPARE(form->controls().text(TextBox::Text41)->isVisible(), testMode);
        QCOMPARE(form->controls().Option[9]->isEnabled(), !testMode);
        QVERIFY(messages->empty());
    }

    void aBadSetUpChangesNothingAndNamesTheLine_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("where");
        const std::string good = lesson::FormatSetUpFile(lesson::DefaultSetUp());
        auto replaced = [&](const std::string& from, const std::string& to) {
            std::string f = good;
            return QByteArray::fromStdString(f.replace(f.find(from), from.size(), to));
        };
        QTest::newRow("not a set-up") << QByteArray("\x89PNG\r\n") << QStringLiteral("строка 1: ");
        QTest::newRow("unknown key") << replaced("m2 = 2", "mass2 = 2") << QStringLiteral("строка 6: неизвестный ключ «mass2»");
        QTest::newRow("a key twice") << replaced("mode = solution\n", "mode = solution\nmode = test\n")
                                     << QStringLiteral("ключ «mode» уже задан в строке");
        QTest::newRow("empty") << QByteArray() << QStringLiteral("пуст");
    }
    void aBadSetUpChangesNothingAndNamesTheLine() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, where);
        QTest::mouseClick(form->controls().Option[9], Qt::LeftButton);
        form->controls().text(TextBox::Text1)->setText(QStringLiteral("7"));
        const lesson::LessonSetUp before = shown();
        nextPath = path("bad.txt");
        QFile f(nextPath);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        tools().openSetUp();
        QCOMPARE(messages->size(), size_t(1));
        QVERIFY2(messages->back().text.contains(nextPath) && messages->back().text.contains(where),
                 qPrintable(messages->back().text));
        QCOMPARE(messages->back().title, QStringLiteral("Vendrimar"));
        QVERIFY(shown() == before);
        QVERIFY(!form->controls().text(TextBox::Text41)->isVisible());
    }

    // opened during a run, the set-up acts as clicks in the pump do: the run goes on with the new method
    void aSetUpOpenedDuringARunActsAtOnce() {
        lesson::LessonSetUp lagrange = lesson::DefaultSetUp();
        lagrange.method = lesson::Method::Lagrange;
        nextPath = path("lagrange.txt");
        QFile f(nextPath);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray::fromStdString(lesson::FormatSetUpFile(lagrange)));
        f.close();

        PumpScript script(*form);
        script.at(5, [&] { tools().openSetUp(); });
        script.at(10, [&] { press(2); });
        script.start();
        press(1);
        QVERIFY(!script.runaway());
        QVERIFY(messages->empty());
        QVERIFY(!form->controls().text(TextBox::Text41)->isVisible());
        const lesson::RunRecording& rec = tools().recording();
        QCOMPARE(rec.size(), size_t(11));
        QCOMPARE(rec.row(4).model, RunModel::Elastic);
        QCOMPARE(rec.row(5).model, RunModel::Lagrange);
    }

    // a set-up of the solution mode with the Lagrange method opened while the window is in the test
    // mode: the mode first, so that the Lagrange option is enabled when the method is clicked
    void aLagrangeSetUpOpensFromTheTestMode() {
        QTest::mouseClick(form->controls().Option[1], Qt::LeftButton);
        QVERIFY(!form->controls().Option[9]->isEnabled());
        lesson::LessonSetUp lagrange = lesson::DefaultSetUp();
        lagrange.method = lesson::Method::Lagrange;
        nextPath = path("lagrange-from-test.txt");
        QFile f(nextPath);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray::fromStdString(lesson::FormatSetUpFile(lagrange)));
        f.close();
        QTest::keyClick(form, Qt::Key_O, Qt::ControlModifier);
        QVERIFY(messages->empty());
        QVERIFY(shown() == lagrange);
        QVERIFY(form->controls().Option[2]->isChecked() && form->controls().Option[9]->isChecked());
        QVERIFY(form->controls().Option[9]->isEnabled());
        QVERIFY(!form->controls().text(TextBox::Text41)->isVisible());
        runTo(3);
        QCOMPARE(tools().recording().row(0).model, RunModel::Lagrange);
    }

    // a set-up opened during a run is noted in the saved table before the first row run with it
    void aSetUpOpenedDuringARunStandsInTheTable() {
        lesson::LessonSetUp changed = lesson::DefaultSetUp();
        changed.method = lesson::Method::Lagrange;
        changed.text[15] = "0,00002";  // h
        QCOMPARE(kParameters[15].key, std::string_view("h"));
        const QString setUp = path("changed.txt");
        QFile f(setUp);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray::fromStdString(lesson::FormatSetUpFile(changed)));
        f.close();
        PumpScript script(*form);
        script.at(5, [&] { QVERIFY(tools().openSetUpFile(setUp)); });
        script.at(10, [&] { press(2); });
        script.start();
        press(1);
        QVERIFY(messages->empty());

        nextPath = path("changed.csv");
        tools().saveData();
        const QStringList lines = QString::fromUtf8(readAll(nextPath)).split(QStringLiteral("\r\n"));
        const lesson::RunRecording& rec = tools().recording();
        char buf[kRealTextSize];
        const QString at = QString::fromUtf8(std::string(formatReal(rec.row(5).value[0], buf)).c_str());
        // the set-up line, the header, five rows, then the changes, before the sixth row
        QCOMPARE(lines[7], QStringLiteral("# изменено при T=%1: method = lagrange (было elastic)").arg(at));
        QCOMPARE(lines[8], QStringLiteral("# изменено при T=%1: h = 0,00002 (было 0,00001)").arg(at));
        QVERIFY(lines[9].startsWith(at + QLatin1Char(';')));
    }

    // a save onto an existing file replaces it whole, never rewriting it in place: a second hard
    // link to the old file still holds the old bytes
    void aSaveReplacesTheOldFile_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QByteArray>("begins");
        QTest::newRow("data") << QStringLiteral("Сохранить данные…") << QByteArray("\xEF\xBB\xBF# Vendrimar");
        QTest::newRow("picture") << QStringLiteral("Сохранить изображение…") << QByteArray("\x89PNG");
        QTest::newRow("set-up") << QStringLiteral("Сохранить параметры…") << QByteArray("vendrimar-setup 1");
    }
    void aSaveReplacesTheOldFile() {
        QFETCH(QString, command);
        QFETCH(QByteArray, begins);
        runTo(3);
        const QString name = QString::fromLatin1(QTest::currentDataTag());
        nextPath = path(name + QStringLiteral(".old"));
        QFile old(nextPath);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old bytes");
        old.close();
        const QString link = path(name + QStringLiteral(".link"));
        QCOMPARE(::link(QFile::encodeName(nextPath).constData(), QFile::encodeName(link).constData()), 0);
        QVERIFY(QFileInfo(link).isFile() && !QFileInfo(link).isSymLink());
        QAction* action = tools().action(command);
        QVERIFY(action);
        action->trigger();
        QVERIFY(messages->empty());
        QVERIFY(readAll(nextPath).startsWith(begins));
        QCOMPARE(readAll(link), QByteArray("old bytes"));
    }

    // the run without a window writes, bit for bit, the file the window saves of the same run
    void batchRunMatchesTheWindow_data() {
        QTest::addColumn<QString>("setUpChange");
        QTest::addColumn<QString>("message");
        QTest::newRow("elastic, to the angle limit") << QString() << QString();
        QTest::newRow("Lagrange, sine law, to the angle limit") << QStringLiteral("lagrange") << QString();
        QTest::newRow("drawing beyond the raster") << QStringLiteral("far") << QStringLiteral("Несовместимость параметров");
        QTest::newRow("a trace leaving the raster's reach") << QStringLiteral("trace")
                                                            << QStringLiteral("Несовместимость параметров");
    }
    void batchRunMatchesTheWindow() {
        QFETCH(QString, setUpChange);
        QFETCH(QString, message);
        lesson::LessonSetUp s = lesson::DefaultSetUp();
        s.limit270 = true;
        s.text[20] = "10";  // NC0: ten times the rows
        if (setUpChange == "lagrange") {
            s.method = lesson::Method::Lagrange;
            s.moment = lesson::Moment::Sine;
            s.text[7] = "0,5";  // M0
        }
        if (setUpChange == "far") s.text[10] = "1E-9";  // Mx: the crank pin lies beyond the raster's reach
        if (setUpChange == "trace") s.text[13] = "1E-9";  // Mfi1: fi1's dot leaves it as the crank falls
        const QString setUpPath = path("same.txt");
        QFile f(setUpPath);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray::fromStdString(lesson::FormatSetUpFile(s)));
        f.close();

        QVERIFY(tools().openSetUpFile(setUpPath));
        press(1);
        nextPath = path("window.csv");
        tools().saveData();
        QCOMPARE(messages->size(), size_t(message.isEmpty() ? 0 : 1));
        if (!message.isEmpty()) QVERIFY(messages->front().text.contains(message));
        QVERIFY(tools().recording().size() > (message.isEmpty() ? 50u : 0u));

        std::ostringstream out, err;
        const int status = lesson::RunBatch({toStd(setUpPath), 1000, toStd(path("batch.csv"))}, out, err, false);
        QCOMPARE(status, message.isEmpty() ? lesson::kBatchOk : lesson::kBatchRunFailed);
        if (!message.isEmpty()) {
            // the window's message on one line after the program's name: its lines trimmed, joined by a blank
            QStringList shownLines = messages->front().text.split(QStringLiteral("\r\n"));
            for (QString& l : shownLines) l = l.trimmed();
            QCOMPARE(QString::fromStdString(err.str()), QStringLiteral("vendrimar: ") + shownLines.join(' ') + '\n');
        }
        QCOMPARE(readAll(path("batch.csv")), readAll(nextPath));
    }

    // a run without a window that ends at the model time: its rows are the window's rows of the same
    // run up to that update, and the lines before them the same
    void batchRunToTheModelTimeMatchesTheWindow_data() {
        QTest::addColumn<bool>("testMode");
        QTest::newRow("elastic") << false;
        QTest::newRow("test mode") << true;
    }
    void batchRunToTheModelTimeMatchesTheWindow() {
        QFETCH(bool, testMode);
        lesson::LessonSetUp s = lesson::DefaultSetUp();
        s.mode = testMode ? lesson::Mode::Test : lesson::Mode::Solution;
        s.moment = lesson::Moment::Sine;
        s.text[7] = "0,5";  // M0
        const QString setUpPath = path("timed.txt");
        QFile f(setUpPath);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray::fromStdString(lesson::FormatSetUpFile(s)));
        f.close();

        std::ostringstream batchCsv, err;
        QCOMPARE(lesson::RunBatch({toStd(setUpPath), 0.05, std::nullopt}, batchCsv, err, false), lesson::kBatchOk);
        const QStringList batch = QString::fromStdString(batchCsv.str()).split(QStringLiteral("\r\n"));
        const qsizetype rows = batch.size() - 3;  // the set-up line, the header, a last empty piece
        QCOMPARE(rows, qsizetype(50));            // 0,05 s at 100 steps of 0,00001 s an update

        QVERIFY(tools().openSetUpFile(setUpPath));
        runTo(static_cast<int>(rows) + 5);
        nextPath = path("window-timed.csv");
        tools().saveData();
        QVERIFY(messages->empty());
        const QStringList window = QString::fromUtf8(readAll(nextPath)).split(QStringLiteral("\r\n"));
        QVERIFY(window.size() > batch.size());
        QCOMPARE(window.mid(0, batch.size() - 1), batch.mid(0, batch.size() - 1));
        QCOMPARE(batch[2].split(';').at(kReadoutCount),
                 testMode ? QStringLiteral("Тест") : QStringLiteral("Даламбера (модифицированный)"));
        QCOMPARE(batch[2].split(';').at(kReadoutCount + 1), QStringLiteral("Ms=M0*Sin(w0*T)"));
    }
};

QTEST_MAIN(LessonToolsTest)
#include "LessonToolsTest.moc"
