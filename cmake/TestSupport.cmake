# What the tests and the benchmarks share, each compiled once. The recording surface and the test
# harness are headers beside the fake window; the benchmarks' yardstick is held to the program's
# bits by a test.
add_library(vendrimar_test_support STATIC ${PROJECT_SOURCE_DIR}/tests/fakes/FakeWindow.cpp)
target_include_directories(vendrimar_test_support PUBLIC ${PROJECT_SOURCE_DIR}/tests)
target_link_libraries(vendrimar_test_support PUBLIC vendrimar_sim)

add_library(vendrimar_yardstick STATIC ${PROJECT_SOURCE_DIR}/bench/Yardstick.cpp
  ${PROJECT_SOURCE_DIR}/bench/YardstickScalar.cpp)
target_include_directories(vendrimar_yardstick PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(vendrimar_yardstick PUBLIC vendrimar_build_options vendrimar_glibc_math)

# A counting global operator new, for the tests and benchmarks that hold a stretch of work to no
# allocation. An object library, so that its operators replace the standard ones wherever linked.
add_library(vendrimar_allocation_counter OBJECT ${PROJECT_SOURCE_DIR}/bench/AllocationCounter.cpp)
target_include_directories(vendrimar_allocation_counter PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(vendrimar_allocation_counter PUBLIC vendrimar_build_options)
