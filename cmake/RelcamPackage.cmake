# The Debian package: `cmake --build build --target package` writes
# relcam_<version>_amd64.deb with everything the install rules put in (the
# two programs, their manual pages, desktop entry, metainfo, icons and
# translations) plus Debian's copyright and changelog files. The version is
# project(VERSION); the Depends line is computed from the binaries by
# dpkg-shlibdeps (Debian package dpkg-dev).

if(NOT (UNIX AND NOT APPLE))
  return()
endif()

include(GNUInstallDirs)

set(RELCAM_PACKAGE_MAINTAINER "relcam developers <maintainers@relcam.org>"
  CACHE STRING "Maintainer field of the Debian package: Name <address>")

# The metainfo's newest release is the version the package says it is; the
# two may not drift apart. Its date dates the changelog and the copyright.
set(relcam_metainfo ${PROJECT_SOURCE_DIR}/ui/desktop/org.relcam.relcam.metainfo.xml)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${relcam_metainfo})
file(READ ${relcam_metainfo} relcam_metainfo_text)
if(NOT relcam_metainfo_text MATCHES
   "<release version=\"([^\"]+)\" date=\"(([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9]))\"")
  message(FATAL_ERROR "${relcam_metainfo}: no <release version=... date=\"YYYY-MM-DD\"/>")
endif()
set(relcam_release_version ${CMAKE_MATCH_1})
set(RELCAM_RELEASE_DATE ${CMAKE_MATCH_2})
set(relcam_release_year ${CMAKE_MATCH_3})
set(relcam_release_month ${CMAKE_MATCH_4})
set(relcam_release_day ${CMAKE_MATCH_5})
if(NOT relcam_release_version STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "${relcam_metainfo}: newest release ${relcam_release_version} is not "
                      "the project's version ${PROJECT_VERSION}; add a <release> for it")
endif()

# The release date as seconds since 1970-01-01 (days from the civil date,
# proleptic Gregorian calendar, valid for years 1970-9999), so that
# string(TIMESTAMP) formats it for the changelog, independent of today.
math(EXPR relcam_y "${relcam_release_year}")
math(EXPR relcam_m "${relcam_release_month}")
math(EXPR relcam_d "${relcam_release_day}")
if(relcam_m LESS_EQUAL 2)
  math(EXPR relcam_y "${relcam_y} - 1")
  math(EXPR relcam_m "${relcam_m} + 9")
else()
  math(EXPR relcam_m "${relcam_m} - 3")
endif()
math(EXPR relcam_era "${relcam_y} / 400")
math(EXPR relcam_yoe "${relcam_y} - ${relcam_era} * 400")
math(EXPR relcam_doy "(153 * ${relcam_m} + 2) / 5 + ${relcam_d} - 1")
math(EXPR relcam_doe "${relcam_yoe} * 365 + ${relcam_yoe} / 4 - ${relcam_yoe} / 100 + ${relcam_doy}")
math(EXPR relcam_release_epoch "(${relcam_era} * 146097 + ${relcam_doe} - 719468) * 86400")
set(relcam_saved_epoch "$ENV{SOURCE_DATE_EPOCH}")
set(ENV{SOURCE_DATE_EPOCH} ${relcam_release_epoch})
string(TIMESTAMP relcam_release_date "%a, %d %b %Y %H:%M:%S +0000" UTC)
set(ENV{SOURCE_DATE_EPOCH} "${relcam_saved_epoch}")

# Debian's files in /usr/share/doc/relcam: the copyright in the
# machine-readable format (the licence text itself is the system's
# /usr/share/common-licenses/GPL-3) and the gzip-compressed changelog
# (changelog.gz: the version has no Debian revision, so the package is
# native). gzip -n keeps name and time out of the archive.
set(relcam_doc_dir ${PROJECT_BINARY_DIR}/package-doc)
file(WRITE ${relcam_doc_dir}/copyright
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: relcam
Upstream-Contact: ${RELCAM_PACKAGE_MAINTAINER}

Files: *
Copyright: ${relcam_release_year} relcam developers
License: GPL-3+

License: GPL-3+
 This program is free software: you can redistribute it and/or modify
 it under the terms of the GNU General Public License as published by
 the Free Software Foundation, either version 3 of the License, or
 (at your option) any later version.
 .
 This program is distributed in the hope that it will be useful,
 but WITHOUT ANY WARRANTY; without even the implied warranty of
 MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE.  See the
 GNU General Public License for more details.
 .
 On Debian systems, the complete text of the GNU General Public License
 version 3 can be found in /usr/share/common-licenses/GPL-3.
")
file(WRITE ${relcam_doc_dir}/changelog
"relcam (${PROJECT_VERSION}) stable; urgency=medium

  * relcam ${PROJECT_VERSION}.

 -- ${RELCAM_PACKAGE_MAINTAINER}  ${relcam_release_date}
")
find_program(RELCAM_GZIP gzip REQUIRED)
execute_process(COMMAND ${RELCAM_GZIP} -9 -n -f ${relcam_doc_dir}/changelog
  COMMAND_ERROR_IS_FATAL ANY)
install(FILES ${relcam_doc_dir}/copyright ${relcam_doc_dir}/changelog.gz
  DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The manual pages (section 1): troff sources with the version and release
# date filled in, gzip-compressed as man and Debian's policy expect.
set(relcam_man_pages
  ${PROJECT_SOURCE_DIR}/ui/desktop/relcam.1.in
  ${PROJECT_SOURCE_DIR}/tools/render/relcam-render.1.in)
set(relcam_man_dir ${PROJECT_BINARY_DIR}/package-man)
set(relcam_man_outputs)
foreach(page IN LISTS relcam_man_pages)
  get_filename_component(name ${page} NAME_WLE)
  configure_file(${page} ${relcam_man_dir}/${name} @ONLY)
  add_custom_command(OUTPUT ${relcam_man_dir}/${name}.gz
    COMMAND ${RELCAM_GZIP} -9 -n -k -f ${relcam_man_dir}/${name}
    DEPENDS ${relcam_man_dir}/${name}
    VERBATIM)
  list(APPEND relcam_man_outputs ${relcam_man_dir}/${name}.gz)
endforeach()
add_custom_target(relcam_man_pages ALL DEPENDS ${relcam_man_outputs})
install(FILES ${relcam_man_outputs} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME relcam)
set(CPACK_PACKAGE_VENDOR "relcam developers")
set(CPACK_PACKAGE_CONTACT "${RELCAM_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "camera pictures of objects passing at nearly light speed")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window's layout is measured for Liberation Sans' metrics, its own
# signs (◀ ▶ ▸ γ √) come from DejaVu Sans, which Liberation lacks, and Qt's
# own dialogs speak German with Qt's translations; all are found at run
# time, so no library dependency names them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, fonts-dejavu-core, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"A teaching program on special relativity. A flat picture (a bicycle over
a grid, a car, rods, a flying saucer or a picture of one's own) moves past
a camera at 0.10 to 0.99 times the speed of light. Light from the
picture's points needs different times to reach the camera, so the
recorded picture is stretched while the object approaches and squeezed
while it recedes, hiding the Lorentz contraction. Every frame is computed
pixel by pixel.

The package holds the window program relcam and relcam-render, which
writes single camera frames from the command line.")

include(CPack)
