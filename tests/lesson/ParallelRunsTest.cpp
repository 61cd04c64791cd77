// Runs on all cores: the results handed on in order whatever the threads, no more waiting than the
// threads allow, a process that cannot start threads still finishing, a stop and a failure.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

#include "lesson/ParallelRuns.h"

namespace vendrimar::lesson {
namespace {

using namespace std::chrono_literals;

// A run whose length varies with its index, so that later runs often finish first.
std::size_t Uneven(std::size_t i) {
    std::this_thread::sleep_for(std::chrono::microseconds((i * 7919) % 13 * 50));
    return i * i;
}

std::vector<std::size_t> Collect(std::size_t count, unsigned threads, const ThreadStarter& start = StartThread) {
    std::vector<std::size_t> taken;
    const bool all = RunInOrder<std::size_t>(
        count, threads, Uneven,
        [&](std::size_t i, std::size_t& r) {
            EXPECT_EQ(i, taken.size());
            taken.push_back(r);
            return true;
        },
        start);
    EXPECT_TRUE(all);
    return taken;
}

std::vector<std::size_t> Squares(std::size_t count) {
    std::vector<std::size_t> s;
    for (std::size_t i = 0; i < count; ++i) s.push_back(i * i);
    return s;
}

TEST(ParallelRuns, ResultsComeInOrderWhateverTheThreads) {
    for (unsigned threads : {1u, 2u, 3u, 16u}) EXPECT_EQ(Collect(60, threads), Squares(60)) << threads << " threads";
    EXPECT_TRUE(Collect(0, 4).empty());
}

// Run 0 is slow: without the bound the other threads would run all the rest meanwhile.
TEST(ParallelRuns, NoMoreRunsAheadThanTwiceTheThreads) {
    for (unsigned threads : {2u, 4u}) {
        std::atomic<std::size_t> started{0};
        std::size_t mostAhead = 0;
        RunInOrder<std::size_t>(
            200, threads,
            [&](std::size_t i) {
                ++started;
                if (i == 0) std::this_thread::sleep_for(50ms);
                return i;
            },
            [&](std::size_t i, std::size_t&) {
                mostAhead = std::max(mostAhead, started.load() - (i + 1));
                return true;
            });
        EXPECT_LE(mostAhead, 2 * threads) << threads << " threads";
        EXPECT_GE(started.load(), 200u);
    }
}

TEST(ParallelRuns, FinishesWhenThreadsCannotStart) {
    const ThreadStarter none = [](std::function<void()>) -> RunThread {
        throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
    };
    const auto caller = std::this_thread::get_id();
    std::vector<std::thread::id> ranOn;
    RunInOrder<int>(
        5, 8, [&](std::size_t) { ranOn.push_back(std::this_thread::get_id()); return 0; },
        [](std::size_t, int&) { return true; }, none);
    EXPECT_EQ(ranOn, std::vector<std::thread::id>(5, caller));

    int allowed = 1;  // one thread starts, the rest cannot
    const ThreadStarter one = [&](std::function<void()> body) {
        if (allowed-- <= 0) throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
        return StartThread(std::move(body));
    };
    EXPECT_EQ(Collect(40, 8, one), Squares(40));
}

TEST(ParallelRuns, StopsWhenTheTakerSaysAndPassesOnAFailure) {
    for (unsigned threads : {1u, 4u}) {
        std::vector<std::size_t> taken;
        const bool all = RunInOrder<std::size_t>(
            100, threads, Uneven, [&](std::size_t i, std::size_t&) { taken.push_back(i); return i < 5; });
        EXPECT_FALSE(all);
        EXPECT_EQ(taken.size(), 6u) << threads << " threads";

        taken.clear();
        const auto failing = [](std::size_t i) -> std::size_t {
            if (i == 7) throw std::runtime_error("run 7");
            return i;
        };
        EXPECT_THROW(RunInOrder<std::size_t>(
                         30, threads, failing, [&](std::size_t i, std::size_t&) { taken.push_back(i); return true; }),
                     std::runtime_error);
        EXPECT_EQ(taken.size(), 7u) << threads << " threads";
    }
}

}  // namespace
}  // namespace vendrimar::lesson
