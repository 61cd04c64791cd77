// The comparison's figures against what they stand for, each test failing on a slip the table
// would not show by itself: the exact motion under the gas takes the crank pin of each evaluation,
// and the constraint violation is the largest of the run, not its last.

#include <gtest/gtest.h>

#include <string_view>

#include "core/Parameters.h"
#include "lesson/Compare.h"

namespace vendrimar::lesson {
namespace {

LessonSetUp With(std::initializer_list<std::pair<std::string_view, std::string_view>> values) {
    LessonSetUp s = DefaultSetUp();
    for (const auto& [key, value] : values)
        for (std::size_t i = 0; i < kParameters.size(); ++i)
            if (kParameters[i].key == key) s.text[i] = value;
    return s;
}

// Under the gas (Fr = 200 from 10 rad/s) every method follows the exact motion: the exact rigid ones
// to its own accuracy, the elastic one to its joints' give (some 1E-3 rad), the Lagrange one to its
// series' error of the inertia (some 0,04 rad in the second). An exact motion whose gas law read a
// stale crank pin parts from all four by whole turns.
TEST(ComparisonTruth, UnderTheGasEveryMethodFollowsTheExactMotion) {
    CompareControl control;
    control.threads = 4;
    const CompareOutcome outcome = CompareMethods(With({{"Fr", "200"}, {"w10", "10"}}), 1, control);
    ASSERT_TRUE(outcome.comparison) << outcome.failure;
    for (const MethodResult& m : outcome.comparison->methods) {
        SCOPED_TRACE(static_cast<int>(m.method));
        EXPECT_TRUE(m.message.empty()) << m.message;
        EXPECT_LT(m.deviationFi1, m.method == Method::Lagrange ? 0.2 : 0.01);
    }
}

// The violation is the run's largest: a longer run of the same set-up never reports less.
TEST(ComparisonTruth, TheViolationIsTheLargestOfTheRun) {
    const LessonSetUp setUp = With({{"w10", "10"}});
    for (const Method method : {Method::Elastic, Method::FirstKind}) {
        SCOPED_TRACE(static_cast<int>(method));
        double before = 0;
        for (double seconds = 0.02; seconds <= 0.3; seconds += 0.02) {
            const MethodRun run = RunMethod(setUp, method, seconds, [](double) { return true; });
            ASSERT_TRUE(run.result.violation);
            EXPECT_GE(*run.result.violation, before) << "to " << seconds << " s";
            before = *run.result.violation;
        }
        EXPECT_GT(before, 0);
    }
}

}  // namespace
}  // namespace vendrimar::lesson
