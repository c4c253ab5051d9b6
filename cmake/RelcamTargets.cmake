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
# check also names the offending file at configure time.
function(relcam_forbid_qt target)
  set_target_properties(${target} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  file(GLOB headers "${source_dir}/*.h")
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
#                 [SCREEN <width>x<height>] [TIMEOUT <seconds>]
#                 [ENVIRONMENT <VAR=value>...])
# Registers one test executable with CTest. GoogleTest executables get
# gtest_main; QT tests are Qt Test executables run on the offscreen platform
# with a fixed virtual screen, 1920x1080 unless SCREEN names another
# (tests/offscreen-<SCREEN>.json).
function(relcam_add_test)
  cmake_parse_arguments(ARG "QT" "NAME;TIMEOUT;SCREEN" "SOURCES;LIBRARIES;ENVIRONMENT" ${ARGN})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 600)
  endif()
  if(NOT ARG_SCREEN)
    set(ARG_SCREEN 1920x1080)
  endif()
  add_executable(${ARG_NAME} ${ARG_SOURCES})
  relcam_set_warnings(${ARG_NAME})
  if(ARG_QT)
    target_link_libraries(${ARG_NAME} PRIVATE ${ARG_LIBRARIES} Qt6::Test)
    add_test(NAME ${ARG_NAME} COMMAND ${ARG_NAME})
    set_tests_properties(${ARG_NAME} PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen:configfile=${PROJECT_SOURCE_DIR}/tests/offscreen-${ARG_SCREEN}.json;LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp;${ARG_ENVIRONMENT}"
      TIMEOUT ${ARG_TIMEOUT})
  else()
    set_target_properties(${ARG_NAME} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
    target_link_libraries(${ARG_NAME} PRIVATE ${ARG_LIBRARIES} GTest::gtest GTest::gtest_main)
    add_test(NAME ${ARG_NAME} COMMAND ${ARG_NAME})
    set_tests_properties(${ARG_NAME} PROPERTIES TIMEOUT ${ARG_TIMEOUT})
  endif()
endfunction()
