# cmake -DSOURCE_DIR=<source tree> -DBUILD_DIR=<build tree> -DPREFIX=<scratch folder>
#       -P install_tree.cmake
#
# Installs the build tree into a scratch prefix and compares the installed files with the
# files that a zenta install consists of: anything missing or anything more (such as
# GoogleTest's headers and libraries) fails the test.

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
  share/doc/zenta/examples/files.lst
  share/doc/zenta/examples/zenta.cfg)
if(EXISTS "${SOURCE_DIR}/LICENSE")
  list(APPEND expected share/doc/zenta/copyright)
endif()
# The page is installed gzipped wherever gzip is available.
find_program(GZIP gzip)
if(GZIP)
  list(APPEND expected share/man/man1/zenta.1.gz)
else()
  list(APPEND expected share/man/man1/zenta.1)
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

if(EXISTS "${PREFIX}/share/man/man1/zenta.1.gz")
  file(READ "${PREFIX}/share/man/man1/zenta.1.gz" magic LIMIT 2 HEX)
  if(NOT magic STREQUAL "1f8b")
    message(FATAL_ERROR "share/man/man1/zenta.1.gz is not gzip data")
  endif()
endif()
file(REMOVE_RECURSE "${PREFIX}")
message(STATUS "install tree holds exactly: ${expected}")
