# Runs lupdate over the program's texts into copies of the catalogues and
# fails when a copy changes: a text was added, changed or removed in the
# sources without the catalogue following (cmake --build build --target
# relcam_i18n_lupdate, then translate).
file(GLOB catalogues ${SOURCE_DIR}/i18n/*.ts)
set(RELCAM_SOURCE_ROOT ${SOURCE_DIR})
include(${SOURCE_DIR}/i18n/TextSources.cmake)
set(sources ${RELCAM_TEXT_SOURCES})
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
foreach(catalogue IN LISTS catalogues)
  get_filename_component(name ${catalogue} NAME)
  file(COPY ${catalogue} DESTINATION ${WORK_DIR})
  execute_process(
    COMMAND ${LUPDATE} -silent -locations none -no-obsolete -source-language de_DE -I ${SOURCE_DIR} ${sources} -ts ${WORK_DIR}/${name}
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "lupdate failed on ${name}")
  endif()
  file(READ ${catalogue} before)
  file(READ ${WORK_DIR}/${name} after)
  if(NOT before STREQUAL after)
    message(FATAL_ERROR "${name} does not hold the texts of the sources; update it with "
                        "the target relcam_i18n_lupdate and translate the new entries")
  endif()
endforeach()
