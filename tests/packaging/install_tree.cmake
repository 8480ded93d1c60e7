# cmake -DSOURCE_DIR=<source tree> -DBUILD_DIR=<build tree> -DPREFIX=<scratch folder>
#       -P install_tree.cmake
#
# Installs the build tree into a scratch prefix, given only now as an install-time prefix,
# and compares the installed files with the files that a zenta install consists of:
# anything missing or anything more (such as GoogleTest's headers and libraries) fails the
# test. The installed manual page must name the documentation folder under that prefix.

file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${PREFIX}"
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (exit ${rc}):\n${out}${err}")
endif()

file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE "${PREFIX}" "${PREFIX}/*")
list(SORT installed)

set(expected
  bin/zenta
  share/doc/zenta/copyright
  share/doc/zenta/examples/files.lst
  share/doc/zenta/examples/zenta.cfg)
# The page and the changelog are installed gzipped wherever gzip is available.
find_program(GZIP gzip)
if(GZIP)
  list(APPEND expected share/man/man1/zenta.1.gz share/doc/zenta/changelog.gz)
else()
  list(APPEND expected share/man/man1/zenta.1 share/doc/zenta/changelog)
endif()
list(SORT expected)

set(missing ${expected})
if(installed)
  list(REMOVE_ITEM missing ${installed})
endif()
set(extra ${installed})
list(REMOVE_ITEM extra ${expected})
if(missing OR extra)
  message(FATAL_ERROR "install tree in ${PREFIX} differs:\n  missing: ${missing}\n  not expected: ${extra}")
endif()

set(page "${PREFIX}/share/man/man1/zenta.1")
if(GZIP)
  file(READ "${page}.gz" magic LIMIT 2 HEX)
  if(NOT magic STREQUAL "1f8b")
    message(FATAL_ERROR "share/man/man1/zenta.1.gz is not gzip data")
  endif()
  execute_process(COMMAND ${GZIP} -dc "${page}.gz" OUTPUT_VARIABLE text RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "gzip -dc ${page}.gz failed (exit ${rc})")
  endif()
else()
  file(READ "${page}" text)
endif()
# The folder as roff text: a "-" is written "\-".
string(REPLACE "-" "\\-" folder "${PREFIX}/share/doc/zenta")
string(FIND "${text}" "\n.ds zenta-doc ${folder}\n" at)
if(at EQUAL -1)
  string(REGEX MATCH "\n.ds zenta-doc [^\n]*" found "${text}")
  message(FATAL_ERROR "the installed manual page does not name ${folder}:${found}")
endif()
file(REMOVE_RECURSE "${PREFIX}")
message(STATUS "install tree holds exactly: ${expected}")
