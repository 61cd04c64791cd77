# What the tests and the benchmarks share, each compiled once. The recording surface and the test
# harness are headers beside the fake window; the benchmarks' yardstick is held to the program's
# bits by a test.
add_library(vendrimar_test_support STATIC ${PROJECT_SOURCE_DIR}/tests/fakes/FakeWindow.cpp)
target_include_directories(vendrimar_test_support PUBLIC ${PROJECT_SOURCE_DIR}/tests)
target_link_libraries(vendrimar_test_support PUBLIC vendrimar_sim)

add_library(vendrimar_yardstick STATIC ${PROJECT_SOURCE_DIR}/bench/Yardstick.cpp)
target_include_directories(vendrimar_yardstick PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(vendrimar_yardstick PUBLIC vendrimar_build_options)
