# Shared helpers for every relcam target.

# The full warning set on our own code only; third-party headers come in as
# system includes and stay out of it. With RELCAM_WERROR (CI and ./test.sh)
# every warning is an error.
function(relcam_set_warnings target)
  if(MSVC)
    target_compile_options(${target} PRIVATE /W4 $<$<BOOL:${RELCAM_WERROR}>:/WX>)
  else()
    target_compile_options(${target} PRIVATE -Wall -Wextra $<$<BOOL:${RELCAM_WERROR}>:-Werror>)
  endif()
endfunction()

# Floating-point code whose results must be the same on every compiler:
# no contraction of a multiply and an add into one fused operation (it
# would change roundings), and no errno from the square root, so that the
# packed square-root instruction may be used (its results are the same
# correctly rounded values).
function(relcam_exact_floating_point)
  if(MSVC)
    set(options /fp:precise)
  else()
    set(options -fno-math-errno -ffp-contract=off)
  endif()
  set_source_files_properties(${ARGN} DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
    PROPERTIES COMPILE_OPTIONS "${options}")
endfunction()

# The layers below the window are standard C++ only. Qt headers are not on
# their include path, so a stray Qt include already fails to compile; this
# check also names the offending file at configure time. It reads every
# header of the target's folder, or with OWN_HEADERS (a folder shared with
# a Qt target) the headers named as the target's sources.
function(relcam_forbid_qt target)
  set_target_properties(${target} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  if(ARGV1 STREQUAL "OWN_HEADERS")
    set(headers "")
    foreach(file IN LISTS sources)
      get_filename_component(stem "${file}" NAME_WE)
      if(EXISTS "${source_dir}/${stem}.h")
        list(APPEND headers "${source_dir}/${stem}.h")
      endif()
    endforeach()
  else()
    file(GLOB headers "${source_dir}/*.h")
  endif()
  foreach(file IN LISTS sources headers)
    if(NOT IS_ABSOLUTE "${file}")
      set(file "${source_dir}/${file}")
    endif()
    file(STRINGS "${file}" qt_lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](Q[A-Za-z]|qt)")
    if(qt_lines)
      message(FATAL_ERROR "${target} must not use Qt: ${file}: ${qt_lines}")
    endif()
  endforeach()
  get_target_property(libs ${target} LINK_LIBRARIES)
  foreach(lib IN LISTS libs)
    if(lib MATCHES "^Qt")
      message(FATAL_ERROR "${target} must not link Qt (${lib})")
    endif()
  endforeach()
endfunction()

# relcam_add_test(NAME <name> SOURCES <files...> LIBRARIES <libs...> [QT]
#                 [DEFINITIONS <NAME=value>...]
#                 [SANITIZE | SANITIZE_ONLY | SANITIZE_FILTER <gtest filter>]
#                 [SCREEN <width>x<height>] [TIMEOUT <seconds>] [COST <seconds>]
#                 [ENVIRONMENT <VAR=value>...]
#                 [SPLIT_ENVIRONMENT <VAR> <value>...])
# Registers one test executable with CTest, labelled with its folder under
# tests/ (ctest -L ui). GoogleTest executables get gtest_main and each of
# their cases becomes its own CTest test (<name>.<Suite>.<Case>), so that
# ctest spreads them over the cores. QT tests are Qt Test executables run on
# the offscreen platform with a fixed virtual screen, 1920x1080 unless
# SCREEN names another (tests/offscreen-<SCREEN>.json). SPLIT_ENVIRONMENT
# runs the executable once per value, as a CTest test of its own named
# <name>.<var>_<value> (VAR lower-cased, without RELCAM_), with VAR set to
# that value. COST is what a test's run is expected to take: ctest --parallel
# starts the tests in descending order of it, so that long ones do not end
# up last, after the short ones, with one core busy and the rest idle. A
# test without one is placed by the times ctest recorded in earlier runs
# (none in a fresh build folder); one with a COST always by its COST.
#
# The sanitizer build (RELCAM_SANITIZE) builds and runs only the tests the
# sanitizers add power to: SANITIZE ones whole, the
# cases matching SANITIZE_FILTER, and SANITIZE_ONLY ones, which the
# optimised build leaves out (their findings are memory faults, not
# results).
function(relcam_add_test)
  cmake_parse_arguments(ARG "QT;SANITIZE;SANITIZE_ONLY" "NAME;TIMEOUT;COST;SCREEN;SANITIZE_FILTER"
    "SOURCES;LIBRARIES;DEFINITIONS;ENVIRONMENT;SPLIT_ENVIRONMENT" ${ARGN})
  if(RELCAM_SANITIZE AND NOT (ARG_SANITIZE OR ARG_SANITIZE_ONLY OR ARG_SANITIZE_FILTER))
    return()
  endif()
  if(NOT RELCAM_SANITIZE AND ARG_SANITIZE_ONLY)
    return()
  endif()
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 600)
  endif()
  if(NOT ARG_SCREEN)
    set(ARG_SCREEN 1920x1080)
  endif()
  relcam_test_labels(labels)
  set(properties TIMEOUT ${ARG_TIMEOUT} LABELS "${labels}")
  if(ARG_COST)
    list(APPEND properties COST ${ARG_COST})
  endif()

  add_executable(${ARG_NAME} ${ARG_SOURCES})
  relcam_set_warnings(${ARG_NAME})
  target_compile_definitions(${ARG_NAME} PRIVATE ${ARG_DEFINITIONS})
  # The optimised build's code under test is optimised in its own targets;
  # the tests' own code needs no more than -O1, which compiles in about
  # three quarters of the time (the later option wins).
  if(NOT MSVC)
    target_compile_options(${ARG_NAME} PRIVATE $<$<CONFIG:Release>:-O1>)
  endif()
  if(ARG_QT)
    target_link_libraries(${ARG_NAME} PRIVATE ${ARG_LIBRARIES} Qt6::Test)
    set(environment
      "QT_QPA_PLATFORM=offscreen:configfile=${PROJECT_SOURCE_DIR}/tests/offscreen-${ARG_SCREEN}.json"
      "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp"
      ${ARG_ENVIRONMENT})
    if(ARG_SPLIT_ENVIRONMENT)
      list(POP_FRONT ARG_SPLIT_ENVIRONMENT variable)
      string(REGEX REPLACE "^RELCAM_" "" suffix "${variable}")
      string(TOLOWER "${suffix}" suffix)
      foreach(value IN LISTS ARG_SPLIT_ENVIRONMENT)
        add_test(NAME ${ARG_NAME}.${suffix}_${value} COMMAND ${ARG_NAME})
        set_tests_properties(${ARG_NAME}.${suffix}_${value} PROPERTIES
          ENVIRONMENT "${environment};${variable}=${value}" ${properties})
      endforeach()
    else()
      add_test(NAME ${ARG_NAME} COMMAND ${ARG_NAME})
      set_tests_properties(${ARG_NAME} PROPERTIES ENVIRONMENT "${environment}" ${properties})
    endif()
  else()
    set_target_properties(${ARG_NAME} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
    target_link_libraries(${ARG_NAME} PRIVATE ${ARG_LIBRARIES} GTest::gtest GTest::gtest_main)
    # An empty ENVIRONMENT would swallow the next property's name.
    if(ARG_ENVIRONMENT)
      list(APPEND properties ENVIRONMENT "${ARG_ENVIRONMENT}")
    endif()
    if(RELCAM_SANITIZE AND ARG_SANITIZE_FILTER)
      add_test(NAME ${ARG_NAME} COMMAND ${ARG_NAME} --gtest_filter=${ARG_SANITIZE_FILTER})
      set_tests_properties(${ARG_NAME} PROPERTIES ${properties})
    else()
      # Listed when ctest starts, so that a build never runs a test program;
      # parameterised cases are named by their name generators.
      gtest_discover_tests(${ARG_NAME}
        TEST_PREFIX ${ARG_NAME}.
        DISCOVERY_MODE PRE_TEST
        NO_PRETTY_VALUES
        PROPERTIES ${properties})
    endif()
  endif()
endfunction()

# relcam_add_command_test(NAME <name> COMMAND <command...> [SANITIZE]
#                         [TIMEOUT <seconds>] [ENVIRONMENT <VAR=value>...])
# A test that is not a test executable of ours (a script, a validator),
# labelled and chosen for the sanitizer build as relcam_add_test does.
function(relcam_add_command_test)
  cmake_parse_arguments(ARG "SANITIZE" "NAME;TIMEOUT" "COMMAND;ENVIRONMENT" ${ARGN})
  if(RELCAM_SANITIZE AND NOT ARG_SANITIZE)
    return()
  endif()
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 600)
  endif()
  relcam_test_labels(labels)
  add_test(NAME ${ARG_NAME} COMMAND ${ARG_COMMAND})
  set_tests_properties(${ARG_NAME} PROPERTIES TIMEOUT ${ARG_TIMEOUT} LABELS "${labels}")
  if(ARG_ENVIRONMENT)
    set_tests_properties(${ARG_NAME} PROPERTIES ENVIRONMENT "${ARG_ENVIRONMENT}")
  endif()
endfunction()

# The label of a test registered in the current folder: the folder's name
# (imaging, ui, ...). One label only: gtest_discover_tests cannot pass a
# list as a property's value.
macro(relcam_test_labels out)
  get_filename_component(${out} ${CMAKE_CURRENT_SOURCE_DIR} NAME)
endmacro()
