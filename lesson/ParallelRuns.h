#pragma once
// Independent runs on all cores, their results handed on in the order of the runs.
//
// Each run is a function of its index alone (its own window, record and surfaces), so its bits do
// not depend on the thread it ran on or on how many ran beside it. The caller's thread takes the
// results in index order as soon as each and all before it are done; a worker takes run i only
// while i is less than the next result to hand on plus twice the number of threads, so at most that
// many results wait at once, however many runs there are.
//
// A process that cannot start a thread (std::system_error) still finishes: with the threads it
// could start, or with none, every run on the caller's thread, one after another.

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace vendrimar::lesson {

// The machine's hardware threads, 1 when it does not say.
unsigned HardwareThreads();

#ifdef __cpp_lib_jthread
using RunThread = std::jthread;
#else
// The page's C++ library has no jthread, and the page one thread: a thread that never starts.
struct RunThread {
    explicit RunThread(std::function<void()>) {
        throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
    }
};
#endif

// Starts a thread running `body`; throws std::system_error when it cannot.
using ThreadStarter = std::function<RunThread(std::function<void()> body)>;
RunThread StartThread(std::function<void()> body);

// Runs run(i) for every i in [0, count) on up to `threads` threads and hands each result to
// take(i, result) in the order of i. `take` returns false to stop: runs not begun are not begun,
// those under way are finished and dropped. A run that throws ends the whole as soon as its turn to
// be handed on comes, with its exception. True when every result was taken.
template <class Result>
bool RunInOrder(std::size_t count, unsigned threads, const std::function<Result(std::size_t)>& run,
                const std::function<bool(std::size_t, Result&)>& take, const ThreadStarter& start = StartThread) {
    const auto oneByOne = [&](std::size_t from) {
        for (std::size_t i = from; i < count; ++i) {
            Result r = run(i);
            if (!take(i, r)) return false;
        }
        return true;
    };
    if (threads <= 1 || count <= 1) return oneByOne(0);

    const std::size_t window = 2 * static_cast<std::size_t>(threads);
    struct Slot {
        std::optional<Result> result;
        std::exception_ptr failure;
    };
    std::vector<Slot> held(window);  // run i waits in held[i % window] (not "slots": a word of Qt's)
    std::mutex mutex;
    std::condition_variable done, room;
    std::size_t claimed = 0, handed = 0;
    bool stopping = false;

    const auto work = [&] {
        for (;;) {
            std::size_t i = 0;
            {
                std::unique_lock lock(mutex);
                room.wait(lock, [&] { return stopping || claimed >= count || claimed < handed + window; });
                if (stopping || claimed >= count) return;
                i = claimed++;
            }
            Slot slot;
            try {
                slot.result.emplace(run(i));
            } catch (...) {
                slot.failure = std::current_exception();
            }
            {
                std::lock_guard lock(mutex);
                held[i % window] = std::move(slot);
            }
            done.notify_one();  // the caller is the one thread that waits for a result
        }
    };

    std::vector<RunThread> workers;  // declared after what they use: joined before it goes
    // however this call ends (a `take` that throws included), the workers are told to stop before
    // they are joined
    struct Stopper {
        std::mutex& mutex;
        std::condition_variable& room;
        bool& stopping;
        ~Stopper() {
            {
                std::lock_guard lock(mutex);
                stopping = true;
            }
            room.notify_all();
        }
    } stopper{mutex, room, stopping};
    try {
        for (unsigned t = 0; t < threads; ++t) workers.push_back(start(work));
    } catch (const std::system_error&) {
        // the threads started so far carry the runs
    }
    if (workers.empty()) return oneByOne(0);

    bool finished = true;
    std::exception_ptr failure;
    for (std::size_t i = 0; i < count && finished && !failure; ++i) {
        Slot slot;
        {
            std::unique_lock lock(mutex);
            Slot& waiting = held[i % window];
            done.wait(lock, [&] { return waiting.result.has_value() || waiting.failure != nullptr; });
            slot = std::move(waiting);
            waiting = Slot{};
            ++handed;
        }
        room.notify_all();
        if (slot.failure) failure = slot.failure;
        else finished = take(i, *slot.result);
    }
    if (failure) std::rethrow_exception(failure);
    return finished;
}

}  // namespace vendrimar::lesson
