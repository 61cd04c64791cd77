// The four methods without a window: the set-up file's words for the two new methods, and the run
// from the command line with them, its table naming the model and, for the first kind, the
// constraint violation.

#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <variant>

#include "core/NumberFormat.h"
#include "lesson/Batch.h"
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
        // a set-up of the two specified methods says nothing of the others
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
    const auto header = firstKind.find("нарушение связей (наибольшее с начала), м\r\n");
    ASSERT_NE(header, std::string::npos);
    std::istringstream rows(firstKind.substr(firstKind.find('\n', header) + 1));
    double previous = 0;
    int count = 0;
    for (std::string row; std::getline(rows, row);) {
        if (!row.empty() && row.back() == '\r') row.pop_back();
        const auto v = parseReal(row.substr(row.rfind(';') + 1));
        ASSERT_TRUE(v) << row;
        EXPECT_GE(*v, previous);
        EXPECT_LT(*v, 1e-12);
        previous = *v;
        ++count;
    }
    EXPECT_EQ(count, 200);  // 0.2 s in updates of 100 steps of 1e-5 s
}

// Switched on for a set-up of a specified method, the four methods change nothing of its run.
TEST_F(AllMethodsBatch, SwitchedOnTheyLeaveTheSpecifiedMethodsAlone) {
    for (Method m : {Method::Elastic, Method::Lagrange}) EXPECT_EQ(run(m, true), run(m, false)) << word(m);
}

}  // namespace
}  // namespace vendrimar::lesson
