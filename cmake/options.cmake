# Compiler settings shared by every target of the project.
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  # Paths relative to the source folder, so that another clone hits the same cache entries.
  set(launcher ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} ${CCACHE_PROGRAM})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${launcher})
  set(CMAKE_C_COMPILER_LAUNCHER ${launcher})
endif()

add_library(korvani_options INTERFACE)
# Fares and fuel must round the same on every processor: no fused multiply-add.
target_compile_options(korvani_options INTERFACE
  -Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers -ffp-contract=off)
# Paths in debug information and __FILE__ relative to the source folder, so builds from any
# clone are the same, and ccache can share them.
target_compile_options(korvani_options INTERFACE -ffile-prefix-map=${PROJECT_SOURCE_DIR}/=)
target_compile_definitions(korvani_options INTERFACE GLM_FORCE_CXX17 GLM_ENABLE_EXPERIMENTAL)
# Debug information is nine tenths of every program, and each test program carries its own copy
# of the engine: compressed, the two builds fit on a small disk.
target_link_options(korvani_options INTERFACE -Wl,--compress-debug-sections=zlib)
if(KORVANI_SANITIZE)
  # Optimised a little: the town's journeys play minutes of game, which unoptimised code under
  # the sanitizers takes twenty times as long to run as the release build. Optimised, the
  # sanitizers' instrumentation misleads the compiler's flow warnings (uninitialised values,
  # buffer bounds) into false alarms, so here warnings are shown but do not stop the build; the
  # release build still treats every warning as an error.
  # Line tables only (-g1): a sanitizer's report names functions, files and lines, and needs no
  # more; full debug information made this build twice the size of the release build.
  target_compile_options(korvani_options INTERFACE -O1 -g1 -Wno-error -fsanitize=address,undefined
                                                   -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(korvani_options INTERFACE -fsanitize=address,undefined)
endif()

# korvani_module(NAME SOURCES... [LINKS ...] [PRIVATE_LINKS ...])
# One engine folder or kit: a static library whose include root is src/.
function(korvani_module name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS;PRIVATE_LINKS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC korvani_options ${ARG_LINKS} PRIVATE ${ARG_PRIVATE_LINKS})
endfunction()

# No precompiled header: one of glm, fmt, the standard headers and the test framework cut the
# compile time of a file by about a third, but GCC 12 then reports its own false positives
# inside the standard library (-Warray-bounds in std::string) as errors, which it keeps quiet
# when the same headers are read as text.
