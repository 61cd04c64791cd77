#pragma once
// Every allocation of a program linked with this passes through a counting global operator new, so
// a benchmark or a test can tell how many allocations a stretch of work made.

namespace vendrimar::bench {

long long allocationCount();  // operator new calls since the program began, all threads

}  // namespace vendrimar::bench
