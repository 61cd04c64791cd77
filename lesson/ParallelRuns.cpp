#include "lesson/ParallelRuns.h"

namespace vendrimar::lesson {

unsigned HardwareThreads() {
    const unsigned n = std::thread::hardware_concurrency();
    return n > 0 ? n : 1;
}

RunThread StartThread(std::function<void()> body) { return RunThread(std::move(body)); }

}  // namespace vendrimar::lesson
