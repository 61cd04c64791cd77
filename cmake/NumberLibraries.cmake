# The two libraries of the number format, header-only, from Debian's libfast-float-dev (reading,
# correctly rounded) and libfmt-dev (writing, %.15G whatever the locale), for a standard library that
# lacks the floating-point std::from_chars and to_chars: fast_float reads in every build, fmt writes
# in the web build (the desktop's std::to_chars is faster and writes the same text).
# A cross build (Emscripten) searches only its own sysroot, so the headers are looked for on the host
# and handed to it as a folder of their own, never the host's whole include folder.
find_path(VENDRIMAR_FAST_FLOAT_INCLUDE fast_float/fast_float.h NO_CMAKE_FIND_ROOT_PATH
  PATHS /usr/include /usr/local/include)
find_path(VENDRIMAR_FMT_INCLUDE fmt/format.h NO_CMAKE_FIND_ROOT_PATH PATHS /usr/include /usr/local/include)
if(NOT VENDRIMAR_FAST_FLOAT_INCLUDE OR NOT VENDRIMAR_FMT_INCLUDE)
  message(FATAL_ERROR "fast_float or fmt is missing: scripts/deps.sh installs libfast-float-dev and libfmt-dev")
endif()

add_library(vendrimar_number_libraries INTERFACE)
target_compile_definitions(vendrimar_number_libraries INTERFACE FMT_HEADER_ONLY)
if(CMAKE_CROSSCOMPILING)
  set(folder ${CMAKE_BINARY_DIR}/number-libraries)
  file(MAKE_DIRECTORY ${folder})
  file(CREATE_LINK ${VENDRIMAR_FAST_FLOAT_INCLUDE}/fast_float ${folder}/fast_float SYMBOLIC)
  file(CREATE_LINK ${VENDRIMAR_FMT_INCLUDE}/fmt ${folder}/fmt SYMBOLIC)
  target_include_directories(vendrimar_number_libraries SYSTEM INTERFACE ${folder})
else()
  target_include_directories(vendrimar_number_libraries SYSTEM INTERFACE ${VENDRIMAR_FAST_FLOAT_INCLUDE}
    ${VENDRIMAR_FMT_INCLUDE})
endif()
