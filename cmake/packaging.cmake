# Install rules and the Debian package.
#
# The install tree holds the zenta binary, its manual page (gzipped) and the sample file
# list with its configuration; nothing else of the build is installed.

set(CMAKE_INSTALL_DOCDIR "share/doc/zenta" CACHE PATH "Documentation root (DATAROOTDIR/doc/zenta)")
include(GNUInstallDirs)

install(TARGETS zenta RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# Manual page: compressed at build time into the build tree (gzip -9n: no name, no time
# stamp, so the result is the same on every build), and installed compressed, as Debian
# wants it. Without gzip the plain page is installed.
set(ZENTA_MAN_SOURCE ${PROJECT_SOURCE_DIR}/man/zenta.1)
find_program(ZENTA_GZIP gzip)
if(ZENTA_GZIP)
  set(ZENTA_MAN_DIR ${PROJECT_BINARY_DIR}/man)
  set(ZENTA_MAN_PAGE ${ZENTA_MAN_DIR}/zenta.1.gz)
  add_custom_command(
    OUTPUT ${ZENTA_MAN_PAGE}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${ZENTA_MAN_DIR}
    COMMAND ${CMAKE_COMMAND} -E copy ${ZENTA_MAN_SOURCE} ${ZENTA_MAN_DIR}/zenta.1
    COMMAND ${ZENTA_GZIP} -9nf ${ZENTA_MAN_DIR}/zenta.1
    DEPENDS ${ZENTA_MAN_SOURCE}
    COMMENT "Compressing the manual page zenta.1"
    VERBATIM)
  add_custom_target(zenta_man ALL DEPENDS ${ZENTA_MAN_PAGE})
else()
  set(ZENTA_MAN_PAGE ${ZENTA_MAN_SOURCE})
endif()
install(FILES ${ZENTA_MAN_PAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

install(FILES
  ${PROJECT_SOURCE_DIR}/examples/files.lst
  ${PROJECT_SOURCE_DIR}/examples/zenta.cfg
  DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples)

# A license text, once the project has one, becomes the package's copyright file.
if(EXISTS ${PROJECT_SOURCE_DIR}/LICENSE)
  install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR}
          RENAME copyright)
endif()

# Debian package: cpack -G DEB in the build directory.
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
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
include(CPack)
