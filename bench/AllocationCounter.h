#pragma once
// Every allocation of the benchmark program passes through a counting global operator new, so a
// benchmark can tell how many allocations a stretch of work made.

namespace vendrimar::bench {

long long allocationCount();  // operator new calls since the program began, all threads

}  // namespace vendrimar::bench
