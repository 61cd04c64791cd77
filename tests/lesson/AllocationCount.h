#pragma once
// The lesson tests' global operator new counts its calls, so a test can tell that a stretch of a
// run allocated nothing.

namespace vendrimar::testing {

long long allocationCount();

}  // namespace vendrimar::testing
