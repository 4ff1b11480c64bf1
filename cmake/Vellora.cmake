# Small helpers so each module's CMakeLists.txt stays a few lines long.

set(VELLORA_RESOURCE_DIR "${PROJECT_SOURCE_DIR}/resources")
set(VELLORA_GENERATED_RESOURCE_DIR "${PROJECT_BINARY_DIR}/generated-resources")

function(vellora_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
endfunction()

# vellora_module(<target> [DEPS <libs...>]): a static library of every .cpp below this folder.
function(vellora_module target)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${target} PUBLIC ${ARG_DEPS})
  vellora_warnings(${target})
endfunction()

# vellora_test(<target> DIR <folder> DEPS <libs...>): one test executable per folder of tests.
function(vellora_test target)
  cmake_parse_arguments(ARG "" "DIR" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${target} ${sources})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} vellora_testsupport GTest::gtest GTest::gmock)
  target_compile_definitions(${target} PRIVATE
    VELLORA_TEST_RESOURCE_DIR="${VELLORA_RESOURCE_DIR}"
    VELLORA_TEST_BINARY_DIR="${PROJECT_BINARY_DIR}")
  vellora_warnings(${target})
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST WORKING_DIRECTORY ${PROJECT_BINARY_DIR}
                       PROPERTIES ENVIRONMENT "VELLORA_RESOURCES=${VELLORA_RESOURCE_DIR}")
endfunction()
