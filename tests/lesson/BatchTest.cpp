// The run from the command line: its exit statuses and messages, where it ends, and its file.

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "core/NumberFormat.h"
#include "lesson/Batch.h"
#include "lesson/SetUpFile.h"

namespace vendrimar::lesson {
namespace {

namespace fs = std::filesystem;

struct Batch : ::testing::Test {
    Batch() : dir(fs::temp_directory_path() / ("vendrimar-batch-" + std::to_string(::getpid()))) {
        fs::create_directories(dir);
    }
    ~Batch() override { fs::remove_all(dir); }

    std::string setUpFile(const LessonSetUp& s) { return write("setup.txt", FormatSetUpFile(s)); }
    std::string write(const std::string& name, const std::string& bytes) {
        const fs::path p = dir / name;
        std::ofstream(p, std::ios::binary) << bytes;
        return p.string();
    }
    int run(const std::string& file, double seconds, std::optional<std::string> output = {}) {
        out.str({});
        err.str({});
        return RunBatch({file, seconds, output}, out, err, false);
    }
    static LessonSetUp with(std::size_t box, const char* text) {
        LessonSetUp s = DefaultSetUp();
        s.text[box] = text;
        return s;
    }
    std::vector<std::string> lines() const {
        std::vector<std::string> v;
        std::istringstream in(out.str());
        for (std::string l; std::getline(in, l);) v.push_back(l);
        return v;
    }

    fs::path dir;
    std::ostringstream out, err;
};

constexpr std::size_t kM1 = 0, kH = 15, kMx = 10, kNC0 = 20;

double timeOf(const std::string& row) { return *parseReal(row.substr(0, row.find(';'))); }

TEST_F(Batch, RunsUntilTheModelTimeAndWritesTheCsv) {
    ASSERT_EQ(run(setUpFile(DefaultSetUp()), 0.25), kBatchOk);
    EXPECT_EQ(err.str(), "");
    const auto l = lines();
    ASSERT_GE(l.size(), 4u);
    EXPECT_EQ(l[0].rfind("# Vendrimar, параметры запуска;m1=1;", 0), 0u);
    EXPECT_EQ(l[1].rfind("T, с;fi1, град;", 0), 0u);
    // the run ends at the first update at or past S: 250 updates of 100 steps of 1e-5 s
    EXPECT_GE(timeOf(l.back()), 0.25);
    EXPECT_LT(timeOf(l[l.size() - 2]), 0.25);
    EXPECT_EQ(l.size(), 2u + 250u);
}

// On a terminal the bar waits a second: a short run leaves standard error empty.
TEST_F(Batch, AShortRunDrawsNoProgressBar) {
    err.str({});
    ASSERT_EQ(RunBatch({setUpFile(DefaultSetUp()), 0.01, std::nullopt}, out, err, true), kBatchOk);
    EXPECT_EQ(err.str(), "");
}

TEST_F(Batch, TheAngleLimitEndsItSooner) {
    LessonSetUp s = DefaultSetUp();
    s.limit270 = true;  // the crank falls from rest past its lowest point, fi1 < -90°
    ASSERT_EQ(run(setUpFile(s), 100), kBatchOk);
    const auto l = lines();
    EXPECT_LT(timeOf(l.back()), 1.0);
    const std::string fi1 = l.back().substr(l.back().find(';') + 1, 3);
    EXPECT_EQ(fi1, "-89");
}

// The file begins with the byte-order mark a spreadsheet on Windows needs; the rest is the same.
TEST_F(Batch, WritesTheOutputFileWholeAndTheSameAsStandardOutput) {
    const std::string file = setUpFile(DefaultSetUp());
    ASSERT_EQ(run(file, 0.05), kBatchOk);
    const std::string printed = out.str();
    const std::string target = (dir / "run.csv").string();
    ASSERT_EQ(run(file, 0.05, target), kBatchOk);
    EXPECT_EQ(out.str(), "");
    std::ifstream in(target, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "\xEF\xBB\xBF" + printed);
    // nothing is left beside it
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2);
}

// --output onto an existing file replaces it whole, never rewriting it in place: a second hard link
// to the old file still holds the old bytes.
TEST_F(Batch, OutputOntoAnExistingFileReplacesIt) {
    const std::string target = write("old.csv", "old bytes");
    fs::create_hard_link(target, dir / "old-link.csv");
    ASSERT_EQ(run(setUpFile(DefaultSetUp()), 0.01, target), kBatchOk);
    std::ifstream in(target, std::ios::binary), link(dir / "old-link.csv", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}).rfind("\xEF\xBB\xBF# Vendrimar", 0), 0u);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(link), {}), "old bytes");
}

struct Failure {
    const char* name;
    int status;
    const char* message;  // a part of what standard error says
    bool csv;             // whether the recording is still written
};

TEST_F(Batch, FailuresGiveTheirStatusAndTheProgramsMessage) {
    const std::string missing = (dir / "нет.txt").string();
    const std::string notASetUp = write("notes.txt", "Hello\n");
    const std::string badStart = write("bad-start.txt", FormatSetUpFile(with(kM1, "один")));
    const std::string massless = write("massless.txt", FormatSetUpFile([] {
        LessonSetUp s = DefaultSetUp();
        s.text[0] = s.text[1] = s.text[2] = "0";
        return s;
    }()));
    const std::string farOff = write("far.txt", FormatSetUpFile(with(kMx, "1E-9")));
    const std::string standing = write("standing.txt", FormatSetUpFile(with(kH, "0")));
    struct Case {
        Failure f;
        std::string file;
        std::optional<std::string> output;
    };
    const Case cases[] = {
        {{"missing file", kBatchBadInput, "Параметры не открыты из файла", false}, missing, {}},
        {{"not a set-up", kBatchBadInput, "строка 1: это не файл параметров", false}, notASetUp, {}},
        {{"bad box at Start", kBatchRunFailed, "Введите правильно данные", false}, badStart, {}},
        {{"fault before the first update", kBatchRunFailed, "Ошибка решения уравнений", true}, massless, {}},
        {{"drawing beyond the raster", kBatchRunFailed, "Несовместимость параметров", true}, farOff, {}},
        {{"model time that does not advance", kBatchRunFailed, "Модельное время не растёт", true}, standing, {}},
        {{"output folder missing", kBatchRunFailed, "Данные не сохранены", false}, setUpFile(DefaultSetUp()),
         (dir / "нет" / "run.csv").string()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.f.name);
        EXPECT_EQ(run(c.file, 1, c.output), c.f.status);
        EXPECT_NE(err.str().find(c.f.message), std::string::npos) << err.str();
        EXPECT_EQ(!out.str().empty(), c.f.csv);
        EXPECT_EQ(err.str().find('\r'), std::string::npos);  // the message's lines end as a terminal wants
    }
}

}  // namespace
}  // namespace vendrimar::lesson

namespace vendrimar::lesson {
namespace {

// Refused before anything runs: the output that is the set-up itself (by any name), and a run of
// more steps than the bound. Nothing is written, the set-up is left as it was.
TEST_F(Batch, RefusesBeforeTheRunWhatWouldLoseDataOrNeverEnd) {
    const std::string file = setUpFile(DefaultSetUp());
    const std::string before = FormatSetUpFile(DefaultSetUp());
    fs::create_symlink(file, dir / "link.txt");
    fs::create_hard_link(file, dir / "hard.txt");
    LessonSetUp tinyStep = DefaultSetUp();
    tinyStep.text[kH] = "1E-30";
    const std::string tiny = write("tiny.txt", FormatSetUpFile(tinyStep));
    struct Case {
        const char* name;
        std::string file;
        double seconds;
        std::string output;
        const char* message;
    };
    const Case cases[] = {
        {"output is the set-up", file, 1, file, "это сам файл параметров"},
        {"through a symbolic link", file, 1, (dir / "link.txt").string(), "это сам файл параметров"},
        {"through a hard link and a dotted path", file, 1, (dir / "." / "hard.txt").string(), "это сам файл параметров"},
        {"h = 1E-30 to 0,01 s", tiny, 0.01, (dir / "run.csv").string(), "(ключ «h») - это 1E+28 шагов, больше предела 2^31"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto begun = std::chrono::steady_clock::now();
        EXPECT_EQ(run(c.file, c.seconds, c.output), kBatchBadInput);
        EXPECT_LT(std::chrono::steady_clock::now() - begun, std::chrono::seconds(1));
        EXPECT_EQ(err.str().rfind("vendrimar: ", 0), 0u) << err.str();
        EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
        const std::string said = err.str();
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1);
        EXPECT_EQ(out.str(), "");
    }
    std::ifstream in(file, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), before);
    EXPECT_FALSE(fs::exists(dir / "run.csv"));
    // the bound is on the step count, not on the step: 1E-30 s steps to 1E-25 s run
    EXPECT_EQ(run(tiny, 1e-25), kBatchOk);
}

// A number Start's arithmetic refuses (not a text that is no number): the batch's message names
// its box and key, the window's stays "Введите правильно данные".
TEST_F(Batch, AValueStartRefusesIsNamed) {
    const struct {
        const char* key;
        const char* text;
    } cases[] = {{"m1", "1E308"}, {"L2", "0"},    {"L2", "1E-300"}, {"kF", "1E308"},
                 {"kj", "-1E308"}, {"fi10", "1E308"}, {"Mx", "0"},    {"Mx", "1E-308"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.text);
        LessonSetUp s = DefaultSetUp();
        for (std::size_t i = 0; i < kParameters.size(); ++i)
            if (kParameters[i].key == c.key) s.text[i] = c.text;
        EXPECT_EQ(run(setUpFile(s), 1), kBatchRunFailed);
        EXPECT_NE(err.str().find(std::string("vendrimar: Введите правильно данные: поле «")), std::string::npos) << err.str();
        EXPECT_NE(err.str().find(std::string("(ключ «") + c.key + "») = «" + c.text + "»\n"), std::string::npos)
            << err.str();
    }
}

// A set-up one byte over the bound is refused as too large, not read up to the bound and run.
TEST_F(Batch, ASetUpOneByteOverTheBoundIsRefused) {
    std::string bytes = FormatSetUpFile(DefaultSetUp());
    const std::string comment = "# " + std::string(98, 'x') + "\n";
    while (bytes.size() + comment.size() <= kMaxSetUpFileBytes) bytes += comment;
    bytes += "#" + std::string(kMaxSetUpFileBytes - bytes.size() - 2, 'x') + "\n";
    ASSERT_EQ(bytes.size(), kMaxSetUpFileBytes);  // a set-up of exactly the bound runs
    EXPECT_EQ(run(write("whole.txt", bytes), 0.001), kBatchOk) << err.str();
    EXPECT_EQ(run(write("over.txt", bytes + "\n"), 0.001), kBatchBadInput);
    EXPECT_NE(err.str().find("больше 1 МБ"), std::string::npos) << err.str();
}

// Each message one line after the program's name, naming what is at fault.
TEST_F(Batch, MessagesAreOneLineNamingTheCulprit) {
    const struct {
        const char* name;
        std::string file;
        const char* message;
    } cases[] = {
        {"bad box", write("bad.txt", FormatSetUpFile(with(kMx, "0.5"))),
         "vendrimar: Введите правильно данные: поле «Mx, м/см» (ключ «Mx») = «0.5»\n"},
        {"an executable", "/proc/self/exe", "строка 1: недопустимые байты: это не файл параметров Vendrimar\n"},
        {"a text, not a set-up", write("notes.txt", std::string(3000, 'a') + "\n"),
         "строка 1: это не файл параметров Vendrimar: первая строка не «vendrimar-setup 1»\n"},
        {"the message of three lines", write("far.txt", FormatSetUpFile(with(kMx, "1E-9"))),
         "vendrimar: Несовместимость параметров Быстрее всего получились"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        run(c.file, 1);
        EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
        EXPECT_EQ(err.str().rfind("vendrimar: ", 0), 0u) << err.str();
        const std::string said = err.str();
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    }
}

// Standard output is checked to its end: a closed one is a failed run with a message.
TEST_F(Batch, AFailedStandardOutputIsAFailedRun) {
    const std::string file = setUpFile(DefaultSetUp());
    const int fd = ::open("/dev/null", O_RDONLY);  // a descriptor that cannot be written
    FdStreamBuf closed(fd);
    std::ostream stdOut(&closed);
    EXPECT_EQ(RunBatch({file, 0.05, std::nullopt}, stdOut, err, false), kBatchRunFailed);
    EXPECT_EQ(err.str(), "vendrimar: Данные не выведены в стандартный вывод: поток закрыт\n");
    ::close(fd);
    // "-" is standard output too, not a file named "-"
    err.str({});
    EXPECT_EQ(RunBatch({file, 0.05, "-"}, out, err, false), kBatchOk);
    EXPECT_NE(out.str().find("T, с;"), std::string::npos);
    EXPECT_FALSE(fs::exists("-"));
}

// SIGTERM in mid-run ends it at the next update, and what was computed is written, as after a
// failure; --progress without a terminal writes a line a second.
TEST_F(Batch, ASignalEndsTheRunAndTheRowsSoFarAreWritten) {
    const std::string file = setUpFile(DefaultSetUp());
    const std::string csv = (dir / "run.csv").string();
    const std::string errFile = (dir / "err.txt").string();
    const pid_t pid = ::fork();
    if (pid == 0) {
        std::ofstream errOut(errFile);
        std::ostringstream o;
        const int status = RunBatch({file, 1000, csv}, o, errOut, Progress::Lines);
        ::_exit(status);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2500));
    ::kill(pid, SIGTERM);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), kBatchRunFailed);
    std::ifstream e(errFile);
    const std::string said(std::istreambuf_iterator<char>(e), {});
    EXPECT_NE(said.find("vendrimar: расчёт: "), std::string::npos) << said;
    EXPECT_NE(said.find("vendrimar: Расчёт прерван сигналом SIGTERM при T = "), std::string::npos) << said;
    EXPECT_NE(said.find(": записано то, что рассчитано\n"), std::string::npos) << said;
    std::ifstream in(csv, std::ios::binary);
    const std::string rows(std::istreambuf_iterator<char>(in), {});
    EXPECT_GT(std::count(rows.begin(), rows.end(), '\n'), 100) << said;
}

}  // namespace
}  // namespace vendrimar::lesson

namespace vendrimar::lesson {
namespace {

// --output by the kind of path: an existing 0600 file replaced whole (its second hard link keeps the
// old bytes) with its mode, a link's target written and the link kept, a device node written in place.
TEST_F(Batch, TheOutputByKindOfPath) {
    const std::string file = setUpFile(DefaultSetUp());
    ASSERT_EQ(run(file, 0.05), kBatchOk);
    const std::string csv = out.str();
    auto readAll = [](const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const fs::path old = dir / "old.csv", real = dir / "real.csv", link = dir / "link.csv", null = dir / "null";
    write("old.csv", "old");
    fs::permissions(old, fs::perms::owner_read | fs::perms::owner_write);
    fs::create_hard_link(old, dir / "old-link.csv");
    write("real.csv", "old");
    fs::create_symlink("real.csv", link);
    const bool device = ::mknod(null.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;

    EXPECT_EQ(run(file, 0.05, old.string()), kBatchOk) << err.str();
    EXPECT_NE(readAll(old).find(csv.substr(0, 40)), std::string::npos);
    EXPECT_EQ(fs::status(old).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(readAll(dir / "old-link.csv"), "old");

    EXPECT_EQ(run(file, 0.05, link.string()), kBatchOk) << err.str();
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_NE(readAll(real).find(csv.substr(0, 40)), std::string::npos);

    if (device) {
        EXPECT_EQ(run(file, 0.05, null.string()), kBatchOk) << err.str();
        EXPECT_TRUE(fs::is_character_file(null));
    }
    for (const auto& e : fs::directory_iterator(dir))
        EXPECT_EQ(e.path().filename().string().find(".vendrimar-"), std::string::npos) << e.path();
}

}  // namespace
}  // namespace vendrimar::lesson
