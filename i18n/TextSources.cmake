# The files whose texts are shown to a user and translated: the window, the
# worksheet, the object catalogue and the browser page (its texts in
# web/page/texts.js, plain ES5 so that lupdate can parse it). Sets RELCAM_TEXT_SOURCES from
# RELCAM_SOURCE_ROOT, the repository's root. Included by this folder's
# CMakeLists.txt and by the test that checks the catalogues against the
# sources.
file(GLOB RELCAM_TEXT_SOURCES
  ${RELCAM_SOURCE_ROOT}/ui/*.cpp
  ${RELCAM_SOURCE_ROOT}/ui/*.h
  ${RELCAM_SOURCE_ROOT}/content/ObjectCatalogue.h
  ${RELCAM_SOURCE_ROOT}/content/KeyTable.h
  ${RELCAM_SOURCE_ROOT}/content/FrameNotes.h
  ${RELCAM_SOURCE_ROOT}/lesson/GuidedLesson.h
  ${RELCAM_SOURCE_ROOT}/lesson/TeacherGuide.h
  ${RELCAM_SOURCE_ROOT}/export/PictureSheet.cpp
  ${RELCAM_SOURCE_ROOT}/export/Worksheet.cpp
  ${RELCAM_SOURCE_ROOT}/export/Worksheet.h
  ${RELCAM_SOURCE_ROOT}/export/RotationSheet.cpp
  ${RELCAM_SOURCE_ROOT}/export/RotationWorksheet.cpp
  ${RELCAM_SOURCE_ROOT}/export/RotationWorksheet.h
  ${RELCAM_SOURCE_ROOT}/export/SheetSkeleton.cpp
  ${RELCAM_SOURCE_ROOT}/export/SheetSkeleton.h
  ${RELCAM_SOURCE_ROOT}/web/page/texts.js
)
