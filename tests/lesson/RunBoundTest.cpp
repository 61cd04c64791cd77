// The one bound of the commands that integrate without the window: --batch and --compare refuse the
// same runs with the same line before anything runs, and a run whose model time stands still ends
// with the run loop's message instead of never ending.

#include <stdlib.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "control/RunSolver.h"
#include "core/Parameters.h"
#include "lesson/Batch.h"
#include "lesson/Compare.h"
#include "lesson/RunBound.h"
#include "lesson/SetUpFile.h"

namespace vendrimar::lesson {
namespace {

namespace fs = std::filesystem;

std::size_t boxOf(std::string_view key) {
    for (std::size_t i = 0; i < kParameters.size(); ++i)
        if (kParameters[i].key == key) return i;
    ADD_FAILURE() << key;
    return 0;
}

struct RunBoundFixture : ::testing::Test {
    RunBoundFixture() {
        std::string pattern = (fs::temp_directory_path() / "vendrimar-bound-XXXXXX").string();
        dir = ::mkdtemp(pattern.data());
    }
    ~RunBoundFixture() override { fs::remove_all(dir); }

    std::string setUpWith(std::initializer_list<std::pair<std::string_view, const char*>> texts) {
        LessonSetUp s = DefaultSetUp();
        for (const auto& [key, text] : texts) s.text[boxOf(key)] = text;
        const fs::path p = dir / "setup.txt";
        std::ofstream(p, std::ios::binary) << FormatSetUpFile(s);
        return p.string();
    }
    struct Outcome {
        int status;
        std::string out, err;
    };
    Outcome batch(const std::string& file, double seconds) {
        std::ostringstream out, err;
        const int status = RunBatch({file, seconds, (dir / "run.csv").string()}, out, err, false);
        return {status, out.str(), err.str()};
    }
    Outcome compare(const std::string& file, double seconds) {
        std::ostringstream out, err;
        const int status = RunCompare({file, seconds, (dir / "compare.csv").string()}, out, err);
        return {status, out.str(), err.str()};
    }

    fs::path dir;
};

// Refused by both, at once, with one and the same line; nothing is written.
TEST_F(RunBoundFixture, BothCommandsRefuseTheRunsPastTheStepBoundAlike) {
    const struct {
        const char* name;
        const char* h;
        double seconds;
        const char* message;
    } cases[] = {
        {"a step of 1E-20 to 1 s", "1E-20", 1, "(ключ «h») - это 1E+20 шагов, больше предела 2^31"},
        {"1E6 s at the default step", "0,00001", 1e6, "(ключ «h») - это 100000000000 шагов, больше предела 2^31"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = setUpWith({{"h", c.h}});
        const auto begun = std::chrono::steady_clock::now();
        const Outcome b = batch(file, c.seconds), k = compare(file, c.seconds);
        EXPECT_LT(std::chrono::steady_clock::now() - begun, std::chrono::seconds(1));
        EXPECT_EQ(b.status, kBatchBadInput);
        EXPECT_EQ(k.status, kBatchBadInput);
        EXPECT_NE(b.err.find(c.message), std::string::npos) << b.err;
        EXPECT_NE(k.err.find(b.err.substr(std::string_view("vendrimar: ").size())), std::string::npos) << k.err;
        EXPECT_EQ(k.out + b.out, "");
        EXPECT_FALSE(fs::exists(dir / "run.csv") || fs::exists(dir / "compare.csv"));
    }
}

// The comparison keeps every update of four runs: within the step bound, a run of a million updates
// a method is refused for its memory; the batch's recording is bounded and takes the same run.
TEST_F(RunBoundFixture, TheComparisonsSeriesAreBoundInMemory) {
    const std::string file = setUpWith({{"NC0", "1"}});
    const Outcome k = compare(file, 100);
    EXPECT_EQ(k.status, kBatchBadInput);
    EXPECT_NE(k.err.find("NC0 = 1 - это 10000001 обновлений экрана"), std::string::npos) << k.err;
    EXPECT_NE(k.err.find("больше предела 1024 МБ"), std::string::npos) << k.err;
    LessonSetUp s = DefaultSetUp();
    s.text[boxOf("NC0")] = "1";
    EXPECT_EQ(RunBoundRefusal(s, {.seconds = 100}), std::nullopt);
    EXPECT_NE(RunBoundRefusal(s, {.seconds = 100, .bytesPerUpdate = 128}), std::nullopt);
    // the sweeps' many runs count together
    EXPECT_EQ(RunBoundRefusal(DefaultSetUp(), {.seconds = 100, .bytesPerUpdate = 8}), std::nullopt);
    EXPECT_NE(RunBoundRefusal(DefaultSetUp(), {.seconds = 100, .runs = 2000, .bytesPerUpdate = 8}), std::nullopt);
}

// A step of 0 or below: the batch ends after the first update with the run loop's message (a larger
// step below 0 draws off the oscillogram first, with the message for that); the comparison, which
// keeps every update, refuses it before it runs.
TEST_F(RunBoundFixture, ARunWhoseTimeStandsStillEndsWithItsMessage) {
    for (const char* h : {"0", "-1E-9"}) {
        SCOPED_TRACE(h);
        const std::string file = setUpWith({{"h", h}});
        const auto begun = std::chrono::steady_clock::now();
        const Outcome b = batch(file, 1), k = compare(file, 1);
        EXPECT_LT(std::chrono::steady_clock::now() - begun, std::chrono::seconds(5));
        EXPECT_EQ(b.status, kBatchRunFailed);
        EXPECT_EQ(k.status, kBatchBadInput);
        EXPECT_NE(b.err.find(std::string("vendrimar: ") + kTimeStandsStill + "\n"), std::string::npos) << b.err;
        EXPECT_NE(k.err.find("vendrimar: --compare: Модельное время не растёт"), std::string::npos) << k.err;
    }
}

}  // namespace
}  // namespace vendrimar::lesson
