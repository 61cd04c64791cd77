// The sweep and the convergence study without a window: bad input refused before anything runs,
// naming the key; a run that fails inside a sweep kept as a result; the same bytes whatever the
// threads; the orders of the methods as the convergence study measures them.

#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <streambuf>
#include <string>
#include <variant>

#include "lesson/Batch.h"
#include "lesson/Convergence.h"
#include "lesson/SetUpFile.h"
#include "lesson/Sweep.h"

namespace vendrimar::lesson {
namespace {

namespace fs = std::filesystem;

struct TemporaryFolder {
    fs::path path;
    TemporaryFolder() {
        std::string pattern = (fs::temp_directory_path() / "vendrimar-experiments-XXXXXX").string();
        path = ::mkdtemp(pattern.data());
    }
    ~TemporaryFolder() { fs::remove_all(path); }
    std::string write(const std::string& name, const LessonSetUp& s) const {
        const fs::path file = path / name;
        std::ofstream(file, std::ios::binary) << FormatSetUpFile(s);
        return file.string();
    }
};

std::string Slurp(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::size_t IndexOf(std::string_view key) {
    for (std::size_t i = 0; i < kParameters.size(); ++i)
        if (kParameters[i].key == key) return i;
    return kParameters.size();
}

LessonSetUp WithText(LessonSetUp s, std::string_view key, std::string text) {
    s.text[IndexOf(key)] = std::move(text);
    return s;
}

struct BadSweep {
    const char* what;
    const char* key;
    const char* from;
    const char* to;
    const char* runs;
    double seconds;
    const char* says;
};

// Each is refused with one message that names the key, and no run is made.
TEST(SweepPlan, RefusesBadInputNamingTheKey) {
    const BadSweep cases[] = {
        {"unknown key", "k", "1", "2", "3", 1, "нет ключа «k»"},
        {"from not a number", "kF", "много", "2", "3", 1, "--from для ключа «kF»: нужно число, а не «много»"},
        {"to not a number", "kF", "1", "1,2,3", "3", 1, "--to для ключа «kF»"},
        {"to infinite", "m3", "1", "inf", "3", 1, "--to для ключа «m3»"},
        {"runs not a count", "m3", "1", "2", "3,5", 1, "--runs для ключа «m3»"},
        {"one run", "m3", "1", "2", "1", 1, "--runs для ключа «m3»: нужно целое число от 2 до 1000"},
        {"too many runs", "m3", "1", "2", "1001", 1, "«1001»"},
        {"empty range", "w10", "5", "5,0", "3", 1, "ключ «w10»: диапазон от 5 до 5 пуст"},
        {"reversed range", "J4", "2", "-1", "3", 1, "ключ «J4»: диапазон от 2 до -1 обратный"},
        {"too many steps", "m3", "1", "2", "1000", 30, "ключ «m3»: число расчётов 1000 до 30 с - это 3000000000 шагов"},
        {"too many steps, the step swept", "h", "1E-9", "1E-8", "2", 3, "ключ «h»"},
        {"a step that is no positive number", "h", "-0,00001", "0,00001", "3", 1,
         "ключ «h» = -1E-05: Модельное время не растёт"},
    };
    for (const BadSweep& c : cases) {
        const auto plan = PlanSweep(DefaultSetUp(), c.key, c.from, c.to, c.runs, c.seconds);
        ASSERT_TRUE(std::holds_alternative<std::string>(plan)) << c.what;
        EXPECT_NE(std::get<std::string>(plan).find(c.says), std::string::npos) << c.what << ": " << std::get<std::string>(plan);
    }
    const auto noL1 = PlanSweep(WithText(DefaultSetUp(), "L1", "x"), "L2/L1", "2", "4", "3", 1);
    ASSERT_TRUE(std::holds_alternative<std::string>(noL1));
    EXPECT_NE(std::get<std::string>(noL1).find("ключ «L2/L1»"), std::string::npos);
}

TEST(SweepPlan, ValuesRunEvenlyFromAToBAndTheRatioSetsL2) {
    const auto plan = PlanSweep(WithText(DefaultSetUp(), "L1", "0,5"), "L2/L1", "2", "4.5", "6", 1);
    ASSERT_TRUE(std::holds_alternative<SweepPlan>(plan));
    const SweepPlan& p = std::get<SweepPlan>(plan);
    EXPECT_EQ(p.values, (std::vector<std::string>{"2", "2,5", "3", "3,5", "4", "4,5"}));
    EXPECT_EQ(SweepSetUp(p, 1).text[IndexOf("L2")], "1,25");
    EXPECT_EQ(SweepSetUp(p, 5).text[IndexOf("L1")], "0,5");

    const auto steps = PlanSweep(DefaultSetUp(), "h", "0,00001", "0,0001", "3", 1);
    ASSERT_TRUE(std::holds_alternative<SweepPlan>(steps));
    EXPECT_EQ(SweepSetUp(std::get<SweepPlan>(steps), 2).text[IndexOf("h")], "0,0001");
}

// A table written into a stream that raises SIGINT once it has `lines` lines: a Cancel mid-sweep.
class InterruptingBuf : public std::stringbuf {
public:
    explicit InterruptingBuf(int lines) : lines_(lines) {}

protected:
    int sync() override {
        if (--lines_ == 0) std::raise(SIGINT);
        return 0;
    }

private:
    int lines_;
};

struct SweepRun : ::testing::Test {
    TemporaryFolder folder;
    // the step swept from 2e-5 to 3e-4 s: the elastic model fails above about 1e-4 s, the rigid ones not
    SweepRequest request(const std::string& output, unsigned threads) {
        SweepRequest r;
        r.setUpFile = folder.write("урок.txt", DefaultSetUp());
        r.key = "h";
        r.from = "0,00002";
        r.to = "0,0003";
        r.runs = "8";
        r.seconds = 0.05;
        r.output = (folder.path / output).string();
        r.threads = threads;
        return r;
    }
};

TEST_F(SweepRun, AFailedRunIsARowAndTheBytesAreTheSameWhateverTheThreads) {
    std::string table1, csv1;
    for (unsigned threads : {1u, 2u, 16u}) {
        std::ostringstream out, err;
        const SweepRequest r = request("серия.csv", threads);
        EXPECT_EQ(RunSweep(r, out, err), kBatchRunFailed) << err.str();  // the elastic model's failures
        const std::string csv = Slurp(*r.output);
        if (threads == 1) {
            table1 = out.str();
            csv1 = csv;
            continue;
        }
        EXPECT_EQ(out.str(), table1) << threads << " threads";
        EXPECT_EQ(csv, csv1) << threads << " threads";
    }
    // a title, a header, eight rows; the elastic model failed on the coarse steps, the sweep went on
    std::istringstream lines(csv1);
    std::vector<std::string> rows;
    for (std::string line; std::getline(lines, line);) rows.push_back(line);
    ASSERT_EQ(rows.size(), 10u) << csv1;
    EXPECT_EQ(rows[2].rfind("2E-05;", 0), 0u);
    EXPECT_EQ(rows[9].rfind("0,0003;", 0), 0u);
    EXPECT_EQ(rows[2].find("Ошибка"), std::string::npos) << rows[2];
    EXPECT_NE(rows[9].find("Ошибка решения уравнений"), std::string::npos) << rows[9];
    EXPECT_NE(table1.find("сбой на шаге"), std::string::npos) << table1;
}

TEST_F(SweepRun, BadInputAndACancelLeaveTheFileAsItWas) {
    SweepRequest r = request("серия.csv", 4);
    std::ofstream(*r.output) << "прежнее";
    r.to = "0,00001";  // reversed
    std::ostringstream out, err;
    EXPECT_EQ(RunSweep(r, out, err), kBatchBadInput);
    EXPECT_EQ(err.str(), "vendrimar: ключ «h»: диапазон от 2E-05 до 1E-05 обратный: --from должно быть меньше --to\n");
    EXPECT_TRUE(out.str().empty());

    r = request("серия.csv", 4);
    InterruptingBuf buffer(3);  // the title, the header, the first row: a signal as it is written
    std::ostream interrupted(&buffer);
    EXPECT_EQ(RunSweep(r, interrupted, err), kBatchRunFailed);
    EXPECT_NE(err.str().find("Расчёт прерван сигналом SIGINT: файл «"), std::string::npos) << err.str();
    EXPECT_EQ(Slurp(*r.output), "прежнее");
    for (const auto& entry : fs::directory_iterator(folder.path))
        EXPECT_TRUE(entry.path().filename() == "серия.csv" || entry.path().filename() == "урок.txt") << entry.path();
}

TEST(LogLogSlope, FitsAPowerAndSkipsWhatIsNoError) {
    const std::vector<double> h{0.1, 0.05, 0.025, 0.0125};
    std::vector<std::optional<double>> y;
    for (double x : h) y.push_back(3 * std::pow(x, 4));
    EXPECT_NEAR(*LogLogSlope(h, y), 4, 1e-12);
    y[1] = std::nullopt;  // a failed run
    y[2] = 0.0;           // no error to take the logarithm of
    EXPECT_NEAR(*LogLogSlope(h, y), 4, 1e-12);
    y[3] = std::nullopt;
    EXPECT_FALSE(LogLogSlope(h, y));
}

TEST(ConvergencePlan, RefusesBadStepsNamingTheKey) {
    const std::pair<std::optional<std::string>, const char*> cases[] = {
        {"0,004 zwei 0,001", "--steps для ключа «h»: нужен список положительных чисел"},
        {"0,004;-0,002", "--steps для ключа «h»"},
        {"0,004 0.004", "--steps для ключа «h»: нужно хотя бы два разных шага"},
        {"1e-9 2e-9", "ключ «h»: 1500000000 шагов каждым методом и 12000000000 шагов точного движения до 1 с"},
    };
    for (const auto& [steps, says] : cases) {
        const auto plan = PlanConvergence(DefaultSetUp(), 1, steps, 0);
        ASSERT_TRUE(std::holds_alternative<std::string>(plan)) << *steps;
        EXPECT_NE(std::get<std::string>(plan).find(says), std::string::npos) << std::get<std::string>(plan);
    }
    const auto noStep = PlanConvergence(WithText(DefaultSetUp(), "h", "0"), 1, std::nullopt, 3);
    ASSERT_TRUE(std::holds_alternative<std::string>(noStep));
    EXPECT_NE(std::get<std::string>(noStep).find("ключ «h»: в файле h = «0»"), std::string::npos);

    const auto halved = PlanConvergence(WithText(DefaultSetUp(), "h", "0,004"), 1, std::nullopt, 2);
    ASSERT_TRUE(std::holds_alternative<ConvergencePlan>(halved));
    EXPECT_EQ(std::get<ConvergencePlan>(halved).steps, (std::vector<double>{0.004, 0.002, 0.001}));
}

// The default mechanism over 2 s at h = 4, 2 and 1 ms: above round-off, below the first kind's
// stabilisation's own scale.
ConvergencePlan DefaultStudy() {
    return std::get<ConvergencePlan>(PlanConvergence(DefaultSetUp(), 2, "0,004 0,002 0,001", 0));
}

TEST(Convergence, TheExactMethodsAreOfFourthOrderAndLagrangeStopsAtItsSeries) {
    const Convergence c = RunConvergencePlan(DefaultStudy(), 4);
    ASSERT_EQ(c.rows.size(), 3u);
    // the order of kComparedMethods: elastic, Lagrange, virtual displacements, first kind
    ASSERT_TRUE(c.slopes[1] && c.slopes[2] && c.slopes[3]);
    EXPECT_NEAR(*c.slopes[2], 4, 0.2);
    EXPECT_NEAR(*c.slopes[3], 4, 0.2);
    EXPECT_NEAR(*c.slopes[1], 0, 0.05);
    for (const ConvergenceRow& row : c.rows) {
        EXPECT_NEAR(row.time, 2, 1e-12);
        ASSERT_TRUE(row.methods[1].fi1 && row.methods[2].fi1);
        EXPECT_GT(*row.methods[1].fi1, 0.01);  // the series' own error, whatever the step
        EXPECT_LT(*row.methods[2].fi1, 1e-8);
        // the stiff joints are beyond these steps: a failure kept with its step, not a lost study
        EXPECT_FALSE(row.methods[0].message.empty());
        EXPECT_GT(row.methods[0].failureStep, 0);
    }
    EXPECT_FALSE(c.slopes[0]);
}

TEST(Convergence, ACancelKeepsTheStepsDone) {
    std::size_t told = 0;
    const Convergence c = RunConvergencePlan(DefaultStudy(), 4, [&](std::size_t done, std::size_t count) {
        told = done;
        EXPECT_EQ(count, 15u);  // three steps, five runs each
        return done < 7;
    });
    EXPECT_FALSE(c.complete);
    EXPECT_EQ(told, 7u);
    EXPECT_EQ(c.rows.size(), 1u);  // the first step's five runs; the second's were cut short
}

TEST(Convergence, TheSameBytesWhateverTheThreads) {
    std::string first;
    for (unsigned threads : {1u, 2u, 12u}) {
        std::ostringstream csv;
        WriteConvergenceCsv(csv, RunConvergencePlan(DefaultStudy(), threads));
        if (first.empty()) first = csv.str();
        EXPECT_EQ(csv.str(), first) << threads << " threads";
    }
}

}  // namespace
}  // namespace vendrimar::lesson
