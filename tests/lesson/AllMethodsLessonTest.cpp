// The four methods without a window: the set-up file's words for the two new methods, and the run
// from the command line with them, its table naming the model and, for the first kind, the
// constraint violation.

#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <variant>

#include "core/NumberFormat.h"
#include "core/Math.h"
#include "lesson/Batch.h"
#include "lesson/Compare.h"
#include "lesson/SetUpFile.h"

namespace vendrimar::lesson {
namespace {

namespace fs = std::filesystem;

constexpr Method kAllMethods[] = {Method::Elastic, Method::Lagrange, Method::VirtualDisplacements, Method::FirstKind};

TEST(AllMethodsSetUp, EveryMethodReadsBackAndOnlyTheNewOnesAreNamedAsSuch) {
    for (Method m : kAllMethods) {
        LessonSetUp s = DefaultSetUp();
        s.method = m;
        const std::string file = FormatSetUpFile(s);
        const auto parsed = ParseSetUpFile(file);
        ASSERT_TRUE(std::holds_alternative<LessonSetUp>(parsed)) << word(m);
        EXPECT_EQ(std::get<LessonSetUp>(parsed), s) << word(m);
        // a set-up of the two original methods says nothing of the others
        EXPECT_EQ(file.find("lagrange1") != std::string::npos, needsAllMethods(m)) << word(m);
    }
    EXPECT_EQ(word(Method::VirtualDisplacements), "virtual-displacements");
    EXPECT_EQ(word(Method::FirstKind), "lagrange1");
}

TEST(AllMethodsSetUp, TheTestModeStaysOnTheElasticMethod) {
    LessonSetUp s = DefaultSetUp();
    s.method = Method::FirstKind;
    s.mode = Mode::Test;
    const auto parsed = ParseSetUpFile(FormatSetUpFile(s));
    ASSERT_TRUE(std::holds_alternative<SetUpFileError>(parsed));
    EXPECT_EQ(std::get<SetUpFileError>(parsed).reason, "в режиме test метод только elastic");
}

struct AllMethodsBatch : ::testing::Test {
    AllMethodsBatch() : dir(fs::temp_directory_path() / ("vendrimar-methods-" + std::to_string(::getpid()))) {
        fs::create_directories(dir);
    }
    ~AllMethodsBatch() override { fs::remove_all(dir); }
    std::string run(Method method, bool allMethods = false) {
        LessonSetUp s = DefaultSetUp();
        s.method = method;
        for (std::size_t i = 0; i < kParameters.size(); ++i)
            if (kParameters[i].key == "w10") s.text[i] = "10";
        const fs::path file = dir / "setup.txt";
        std::ofstream(file, std::ios::binary) << FormatSetUpFile(s);
        std::ostringstream out, err;
        BatchRequest request{file.string(), 0.2, std::nullopt};
        request.allMethods = allMethods;
        EXPECT_EQ(RunBatch(request, out, err, Progress::Off), kBatchOk) << err.str();
        return out.str();
    }
    fs::path dir;
};

// The set-up's method alone runs the new models; the first kind's table has the violation column,
// its values small (Baumgarte holds the ends on their pins) and never falling (a largest-so-far).
TEST_F(AllMethodsBatch, NewMethodsRunFromTheirSetUpAndTheFirstKindRecordsItsViolation) {
    const std::string virtualRun = run(Method::VirtualDisplacements);
    EXPECT_NE(virtualRun.find(";возможных перемещений;"), std::string::npos);
    EXPECT_EQ(virtualRun.find("нарушение связей"), std::string::npos);

    const std::string firstKind = run(Method::FirstKind);
    EXPECT_NE(firstKind.find(";уравнений Лагранжа 1-го рода;"), std::string::npos);
    const auto header = firstKind.find("нарушение связей (наибольшее с начала), м;");
    ASSERT_NE(header, std::string::npos);
    std::istringstream rows(firstKind.substr(firstKind.find('\n', header) + 1));
    double previous = 0;
    int count = 0;
    for (std::string row; std::getline(rows, row);) {
        if (!row.empty() && row.back() == '\r') row.pop_back();
        row.erase(row.rfind(';'));  // the guide's force
        const auto v = parseReal(row.substr(row.rfind(';') + 1));
        ASSERT_TRUE(v) << row;
        EXPECT_GE(*v, previous);
        EXPECT_LT(*v, 1e-12);
        previous = *v;
        ++count;
    }
    EXPECT_EQ(count, 200);  // 0.2 s in updates of 100 steps of 1e-5 s
}

// Switched on for a set-up of an original method, the four methods change nothing of its run.
TEST_F(AllMethodsBatch, SwitchedOnTheyLeaveTheOriginalMethodsAlone) {
    for (Method m : {Method::Elastic, Method::Lagrange}) EXPECT_EQ(run(m, true), run(m, false)) << word(m);
}

}  // namespace
}  // namespace vendrimar::lesson

namespace vendrimar::lesson {
namespace {

LessonSetUp TurningCrank() {
    LessonSetUp s = DefaultSetUp();
    for (std::size_t i = 0; i < kParameters.size(); ++i)
        if (kParameters[i].key == "w10") s.text[i] = "10";
    return s;
}

// The four methods on one set-up: the two exact rigid models agree with the exact motion to the
// table's resolution, the Lagrange model departs by its series error, the elastic one in between by
// what its joints give; the two models with joints carry nearly the same largest force; the exact
// motion settles as its step is halved.
TEST(Compare, RanksTheFourMethodsAgainstTheExactMotion) {
    const CompareOutcome outcome = CompareMethods(TurningCrank(), 0.3);
    ASSERT_TRUE(outcome.comparison) << outcome.failure;
    const Comparison& c = *outcome.comparison;
    EXPECT_TRUE(c.referenceSettled);
    EXPECT_EQ(c.times.size(), 300u);
    const MethodResult &elastic = c.methods[0], &lagrange = c.methods[1], &virtualRun = c.methods[2],
                       &firstKind = c.methods[3];
    for (const MethodResult& m : c.methods) EXPECT_TRUE(m.message.empty()) << m.message;
    EXPECT_LT(virtualRun.deviationFi1, 1e-9);
    EXPECT_LT(firstKind.deviationFi1, 1e-9);
    EXPECT_GT(elastic.deviationFi1, 1e-7);
    EXPECT_LT(elastic.deviationFi1, 1e-3);
    EXPECT_GT(lagrange.deviationFi1, 1e-3);
    EXPECT_LT(std::abs(virtualRun.dEMin) + std::abs(virtualRun.dEMax), 1e-9);
    EXPECT_GT(lagrange.dEMax - lagrange.dEMin, 1);  // per cent: the series' inertia
    ASSERT_TRUE(elastic.jointForce && firstKind.jointForce && firstKind.violation);
    EXPECT_FALSE(lagrange.jointForce || virtualRun.jointForce || lagrange.violation || virtualRun.violation);
    EXPECT_NEAR(*elastic.jointForce, *firstKind.jointForce, 0.1 * *firstKind.jointForce);
    EXPECT_LT(*firstKind.violation, 1e-12);
    EXPECT_GT(*firstKind.violation, 0);  // rounding alone, held there by the stabilisation

    std::ostringstream table, csv;
    WriteComparisonTable(table, c);
    EXPECT_NE(table.str().find("уравнений Лагранжа 1-го рода | "), std::string::npos);
    EXPECT_NE(table.str().find("< 1E-09"), std::string::npos);
    WriteComparisonCsv(csv, c);
    const std::string text = csv.str();
    EXPECT_NE(text.find("T, с;fi1 Даламбера (модифицированный), рад;"), std::string::npos);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2 + 4 + 2 + 300);  // comment, table, gap, series
}

// The exact motion itself, where it has a closed form: the flywheel alone (no masses, so neither
// weights nor inertia that changes with the angle) under the sinusoidal moment, J4·w' = −M0·sin(w0·t).
TEST(Compare, ExactMotionIsTheClosedFormOfAFlywheel) {
    LessonSetUp s = TurningCrank();
    for (std::size_t i = 0; i < kParameters.size(); ++i) {
        const std::string_view key = kParameters[i].key;
        if (key == "m1" || key == "m2" || key == "m3") s.text[i] = "0";
        if (key == "J4") s.text[i] = "2";
        if (key == "M0") s.text[i] = "5";
        if (key == "w0") s.text[i] = "7";
    }
    s.moment = Moment::Sine;
    const CompareOutcome outcome = CompareMethods(s, 0.3);
    ASSERT_TRUE(outcome.comparison) << outcome.failure;
    const Comparison& c = *outcome.comparison;
    const double J = 2, M0 = 5, w0 = 7, w10 = 10;
    for (std::size_t i = 0; i < c.times.size(); ++i) {
        const double t = c.times[i];
        EXPECT_NEAR(c.exactW1[i], w10 + M0 / J / w0 * (math::cos(w0 * t) - 1), 1e-12) << t;
        EXPECT_NEAR(c.exactFi1[i], w10 * t + M0 / J / w0 * (math::sin(w0 * t) / w0 - t), 1e-12) << t;
    }
}

TEST(Compare, RefusesATestModeSetUp) {
    const fs::path file = fs::temp_directory_path() / ("vendrimar-compare-" + std::to_string(::getpid()) + ".txt");
    LessonSetUp s = DefaultSetUp();
    s.mode = Mode::Test;
    std::ofstream(file, std::ios::binary) << FormatSetUpFile(s);
    std::ostringstream out, err;
    EXPECT_EQ(RunCompare({file.string(), 0.1, std::nullopt}, out, err), kBatchBadInput);
    EXPECT_NE(err.str().find("режим test"), std::string::npos);
    EXPECT_TRUE(out.str().empty());
    fs::remove(file);
}

}  // namespace
}  // namespace vendrimar::lesson
