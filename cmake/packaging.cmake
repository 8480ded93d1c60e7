# Install rules and the Debian package.
#
# An install, to any prefix, holds the zenta binary, its manual page (gzipped), the sample
# file list with its configuration, and the copyright file and changelog that Debian asks
# for; the Debian package holds the same files under /usr. Nothing else of the build is
# installed.

if(WIN32)
  include(${CMAKE_CURRENT_LIST_DIR}/packaging_windows.cmake)
  return()
endif()

set(CMAKE_INSTALL_DOCDIR "share/doc/zenta" CACHE PATH "Documentation root (DATAROOTDIR/doc/zenta)")
include(GNUInstallDirs)

install(TARGETS zenta RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The manual page names the documentation folder under the prefix, which may be given only at
# install time: the page is written, gzipped (-9n, so every build gives the same bytes) and
# installed by a script that runs then. Without gzip the plain page is installed.
find_program(ZENTA_GZIP gzip)
set(ZENTA_MAN_SOURCE ${PROJECT_SOURCE_DIR}/man/zenta.1)
install(CODE "
  set(ZENTA_MAN_SOURCE \"${ZENTA_MAN_SOURCE}\")
  set(ZENTA_MAN_WORK_DIR \"${PROJECT_BINARY_DIR}/man-install\")
  set(ZENTA_GZIP \"${ZENTA_GZIP}\")
  set(ZENTA_DOC_DIR \"${CMAKE_INSTALL_DOCDIR}\")
  set(ZENTA_MAN_DIR \"${CMAKE_INSTALL_MANDIR}\")
  include(\"${CMAKE_CURRENT_LIST_DIR}/install_manual_page.cmake\")")

install(FILES
  ${PROJECT_SOURCE_DIR}/examples/files.lst
  ${PROJECT_SOURCE_DIR}/examples/zenta.cfg
  DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples)

# The copyright file in Debian's machine-readable format: its header, then the licence text
# of LICENSE from its permission notice on, each line indented and empty lines as " .".
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${PROJECT_SOURCE_DIR}/LICENSE ${CMAKE_CURRENT_LIST_DIR}/debian/copyright.in)
file(READ ${CMAKE_CURRENT_LIST_DIR}/debian/copyright.in ZENTA_COPYRIGHT)
file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE ZENTA_LICENSE_LINES)
set(ZENTA_IN_NOTICE OFF)
foreach(line IN LISTS ZENTA_LICENSE_LINES)
  if(line MATCHES "^Permission ")
    set(ZENTA_IN_NOTICE ON)
  endif()
  if(ZENTA_IN_NOTICE)
    if(line STREQUAL "")
      string(APPEND ZENTA_COPYRIGHT " .\n")
    else()
      string(APPEND ZENTA_COPYRIGHT " ${line}\n")
    endif()
  endif()
endforeach()
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/debian/copyright CONTENT "${ZENTA_COPYRIGHT}"
     @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/debian/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The changelog, gzipped under the name of a native package's changelog (version 1.0 has
# no Debian revision).
set(ZENTA_CHANGELOG_SOURCE ${CMAKE_CURRENT_LIST_DIR}/debian/changelog)
if(ZENTA_GZIP)
  set(ZENTA_CHANGELOG ${PROJECT_BINARY_DIR}/debian/changelog.gz)
  add_custom_command(
    OUTPUT ${ZENTA_CHANGELOG}
    COMMAND ${CMAKE_COMMAND} -E copy ${ZENTA_CHANGELOG_SOURCE} ${PROJECT_BINARY_DIR}/debian/changelog
    COMMAND ${ZENTA_GZIP} -9nf ${PROJECT_BINARY_DIR}/debian/changelog
    DEPENDS ${ZENTA_CHANGELOG_SOURCE}
    COMMENT "Compressing the changelog"
    VERBATIM)
  add_custom_target(zenta_changelog ALL DEPENDS ${ZENTA_CHANGELOG})
  install(FILES ${ZENTA_CHANGELOG} DESTINATION ${CMAKE_INSTALL_DOCDIR})
else()
  install(FILES ${ZENTA_CHANGELOG_SOURCE} DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()

# Debian package: cpack -G DEB in the build directory. It installs with the prefix /usr
# into a staging folder, so the manual page names the documentation folder under /usr.
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "zenta")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "ZENTA project")
set(CPACK_PACKAGE_CONTACT "ZENTA project <zenta@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "turn the file list of a BBS or ftp host into IPF source")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "ZENTA reads the plain-text file list that a mailbox (BBS) or an ftp host\n"
  "publishes of its files, with its file areas, their header blocks and the\n"
  "files' descriptions, and writes the source of an online book in IPF markup,\n"
  "the format of the OS/2 help compiler: one chapter per group of areas, one\n"
  "page per area with its files as a definition list. A configuration file\n"
  "describes the list's layout and sorts the areas into groups. Each run also\n"
  "writes a plain-text list of the areas and one of the groups.")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "ZENTA project <zenta@example.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION "utils")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://zenta.example.org")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
include(CPack)
