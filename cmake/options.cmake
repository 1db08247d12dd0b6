# Compiler settings shared by every target of the project.
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  # Paths relative to the source folder, so that another clone hits the same cache entries;
  # the sloppiness lets ccache cache files compiled with the precompiled header.
  set(launcher ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE_PROGRAM})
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
if(KORVANI_SANITIZE)
  target_compile_options(korvani_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(korvani_options INTERFACE -fsanitize=address,undefined)
endif()

# korvani_module(NAME SOURCES... [LINKS ...] [PRIVATE_LINKS ...])
# One engine folder or kit: a static library whose include root is src/.
function(korvani_module name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS;PRIVATE_LINKS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC korvani_options ${ARG_LINKS} PRIVATE ${ARG_PRIVATE_LINKS})
  korvani_use_pch(${name})
endfunction()

# Precompiled headers: the heavy third-party and standard headers that nearly every file reads,
# compiled once and shared by all targets (one for libraries and programs, one with the test
# framework for tests). Only headers from outside the project belong here, or every change
# would rebuild everything. CMAKE_DISABLE_PRECOMPILE_HEADERS (set by the sanitize preset) turns
# them off, so that a file that forgets an include of its own still fails somewhere.
set(korvani_common_headers
  <algorithm> <functional> <memory> <string> <string_view> <vector>
  <glm/glm.hpp> <glm/gtc/quaternion.hpp> <fmt/format.h>)
set(korvani_pch_source ${CMAKE_BINARY_DIR}/korvani_pch.cpp)
file(CONFIGURE OUTPUT ${korvani_pch_source} CONTENT "// Compiles the shared precompiled headers.\n")

add_library(korvani_pch OBJECT ${korvani_pch_source})
target_link_libraries(korvani_pch PRIVATE korvani_options glm::glm fmt::fmt)
target_precompile_headers(korvani_pch PRIVATE ${korvani_common_headers})

add_library(korvani_test_pch OBJECT ${korvani_pch_source})
target_link_libraries(korvani_test_pch PRIVATE korvani_options glm::glm fmt::fmt GTest::gtest GTest::gmock)
target_precompile_headers(korvani_test_pch PRIVATE ${korvani_common_headers} <gtest/gtest.h> <gmock/gmock.h>)

# korvani_use_pch(TARGET [TEST]): TARGET compiles with the shared precompiled header.
function(korvani_use_pch target)
  if(ARGV1 STREQUAL "TEST")
    target_precompile_headers(${target} REUSE_FROM korvani_test_pch)
  else()
    target_precompile_headers(${target} REUSE_FROM korvani_pch)
  endif()
endfunction()
