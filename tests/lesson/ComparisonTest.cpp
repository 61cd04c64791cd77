// The comparison's engine: the series it records for the plots against the table it prints, the
// work-energy residual, the guide's force against the first kind's multipliers, the same numbers
// whatever the number of threads, the cancel, and the set-ups it refuses before running.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <sstream>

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
const LessonSetUp kLoaded = With({{"Fr", "200"}, {"M0", "30"}, {"J4", "1"}, {"w10", "10"}});
const LessonSetUp kTurning = With({{"w10", "10"}});

Comparison Compared(const LessonSetUp& s, double seconds, unsigned threads = 4) {
    CompareControl control;
    control.threads = threads;
    CompareOutcome outcome = CompareMethods(s, seconds, control);
    EXPECT_TRUE(outcome.comparison) << outcome.failure;
    return outcome.comparison ? std::move(*outcome.comparison) : Comparison{};
}

std::size_t Quantity(std::string_view key) { return *FindComparedQuantity(key); }

// The table's figures are the series' own: ranges and deviations formed from what the plots show.
TEST(Comparison, TheTableIsFormedFromTheSeries) {
    const Comparison c = Compared(kTurning, 0.3);
    ASSERT_EQ(c.times.size(), 300u);
    for (std::size_t m = 0; m < kComparedMethodCount; ++m) {
        const MethodResult& r = c.methods[m];
        ASSERT_EQ(r.series[Quantity("w1")].size(), c.times.size());
        const std::vector<double> dw1 = DeviationSeries(c, m, Quantity("w1"));
        double largest = 0;
        for (double d : dw1) largest = std::max(largest, std::abs(d));
        EXPECT_EQ(largest, r.deviationW1) << MethodName(r.method);
        const auto& guide = r.series[kGuideIndex];
        EXPECT_EQ(*std::min_element(guide.begin(), guide.end()), r.guideMin);
        EXPECT_EQ(*std::max_element(guide.begin(), guide.end()), r.guideMax);
        const auto& dE = r.series[kEnergyErrorIndex];
        EXPECT_EQ(*std::min_element(dE.begin(), dE.end()), r.dEMin);
        // fi1 as its box shows it, in degrees
        EXPECT_NEAR(r.series[Quantity("fi1")].back(), r.fi1.back() * 180 / 3.141592654, 1e-9);
    }
    std::ostringstream table;
    WriteComparisonTable(table, c);
    EXPECT_NE(table.str().find(" | " + BoardNumber(c.methods[1].guideMin) + " "), std::string::npos) << table.str();
}

// Without loads W = 0, so the residual is dE% itself, to the bit, for every method and the exact motion.
TEST(Comparison, WithoutLoadsTheResidualIsTheEnergyError) {
    const Comparison c = Compared(kTurning, 0.2);
    for (const MethodResult& m : c.methods) EXPECT_EQ(m.series[kResidualIndex], m.series[kEnergyErrorIndex]);
    EXPECT_EQ(c.exact[kResidualIndex], c.exact[kEnergyErrorIndex]);
}

// Under the loads dE% is the loads' work, alike for all four; the residual takes it away and ranks
// the methods: the exact ones at the integrator's error, the elastic one at its joints', Lagrange's at
// its series'.
TEST(Comparison, UnderLoadsTheResidualSeparatesWhatTheEnergyErrorDoesNot) {
    const Comparison c = Compared(kLoaded, 1);
    const MethodResult &elastic = c.methods[0], &lagrange = c.methods[1], &virtualRun = c.methods[2],
                       &firstKind = c.methods[3];
    for (const MethodResult& m : c.methods) {
        EXPECT_TRUE(m.message.empty()) << m.message;
        EXPECT_GT(m.dEMax, 50);
        EXPECT_NEAR(m.dEMax, firstKind.dEMax, 0.05 * firstKind.dEMax) << MethodName(m.method);
    }
    const auto largest = [](const MethodResult& m) { return std::max(-m.residualMin, m.residualMax); };
    EXPECT_LT(largest(virtualRun), 1e-6);
    EXPECT_LT(largest(firstKind), 1e-6);
    EXPECT_GT(largest(elastic), 1e-5);
    EXPECT_LT(largest(elastic), 1e-2);
    EXPECT_GT(largest(lagrange), 1);
    double exact = 0;
    for (double r : c.exact[kResidualIndex]) exact = std::max(exact, std::abs(r));
    EXPECT_LT(exact, 1e-6);
}

// The guide's force of the rigid models comes from Newton's laws with the rigid kinematics; the first
// kind's comes from its multipliers. Along the same motion they agree, the gas force's share
// included, and at w10 = 10 the guide has to pull at times.
TEST(Comparison, TheGuidesForceOfTheRigidModelsIsTheFirstKindsMultiplier) {
    for (const LessonSetUp* s : {&kTurning, &kLoaded}) {
        const Comparison c = Compared(*s, 0.4);
        const auto& rigid = c.methods[2].series[kGuideIndex];
        const auto& multiplier = c.methods[3].series[kGuideIndex];
        const auto& exact = c.exact[kGuideIndex];
        ASSERT_EQ(rigid.size(), multiplier.size());
        for (std::size_t i = 0; i < rigid.size(); ++i) {
            ASSERT_NEAR(rigid[i], multiplier[i], 1e-6 * (1 + std::abs(multiplier[i]))) << c.times[i];
            if (s == &kTurning) {
                ASSERT_NEAR(exact[i], multiplier[i], 1e-6 * (1 + std::abs(multiplier[i]))) << c.times[i];
            }
        }
        EXPECT_LT(c.methods[3].guideMin, 0);
    }
}

bool SameBits(const std::vector<double>& a, const std::vector<double>& b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0;
}

TEST(Comparison, TheNumbersAreTheSameWhateverTheNumberOfThreads) {
    const Comparison one = Compared(kLoaded, 0.1, 1), many = Compared(kLoaded, 0.1, 6);
    EXPECT_EQ(one.times, many.times);
    EXPECT_EQ(one.referenceDivisor, many.referenceDivisor);
    for (std::size_t q = 0; q < kComparedCount; ++q) {
        EXPECT_TRUE(SameBits(one.exact[q], many.exact[q])) << kComparedQuantities[q].key;
        for (std::size_t m = 0; m < kComparedMethodCount; ++m)
            EXPECT_TRUE(SameBits(one.methods[m].series[q], many.methods[m].series[q]))
                << kComparedQuantities[q].key << " " << MethodName(kComparedMethods[m]);
    }
}

TEST(Comparison, ProgressGrowsToTheWholeAndACancelLeavesNothing) {
    for (unsigned threads : {1u, 4u}) {
        std::atomic<double> last{0};
        std::atomic<int> calls{0};
        CompareControl control;
        control.threads = threads;
        control.onProgress = [&](double done) {
            EXPECT_GE(done, 0);
            EXPECT_LE(done, 1);
            last = std::max(last.load(), done);
            ++calls;
            return true;
        };
        EXPECT_TRUE(CompareMethods(kTurning, 0.2, control).comparison);
        EXPECT_GT(last.load(), 0.95);

        const int half = calls / 2;
        calls = 0;
        control.onProgress = [&](double) { return ++calls < half; };
        const CompareOutcome cancelled = CompareMethods(kTurning, 0.2, control);
        EXPECT_TRUE(cancelled.cancelled);
        EXPECT_FALSE(cancelled.comparison);
    }
}

TEST(Comparison, RefusesBeforeRunningWhatCannotRun) {
    struct Case {
        std::string_view h;
        double seconds;
        std::string_view says;
    };
    for (const Case& k : {Case{"0", 1, "не больше нуля"}, Case{"-0,001", 1, "не больше нуля"},
                          Case{"0,00001", std::nan(""), "не положительное"}, Case{"0,00001", -1, "не положительное"},
                          Case{"0,00001", 1e5, "больше предела 2^31"}}) {
        const auto refusal = CompareRefusal(With({{"h", k.h}}), k.seconds);
        ASSERT_TRUE(refusal) << k.h << " " << k.seconds;
        EXPECT_NE(refusal->find(k.says), std::string::npos) << *refusal;
    }
    EXPECT_FALSE(CompareRefusal(DefaultSetUp(), 20));
}

}  // namespace
}  // namespace vendrimar::lesson
