# cmake -DMANPAGE=<zenta.1> -P man_lint.cmake
#
# Formats the manual page with groff (every warning enabled) and fails on any diagnostic.
# Where mandoc is installed, its lint check must pass too. Prints "SKIPPED:" and succeeds
# when groff is missing, which the test's SKIP_REGULAR_EXPRESSION turns into a skip.

find_program(GROFF groff)
if(NOT GROFF)
  message("SKIPPED: groff is not installed, the manual page is not checked")
  return()
endif()

execute_process(COMMAND ${GROFF} -man -ww -z "${MANPAGE}"
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT err STREQUAL "" OR NOT out STREQUAL "")
  message(FATAL_ERROR "groff -man -ww -z ${MANPAGE} (exit ${rc}):\n${err}${out}")
endif()

find_program(MANDOC mandoc)
if(MANDOC)
  execute_process(COMMAND ${MANDOC} -T lint -W warning "${MANPAGE}"
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0 OR NOT err STREQUAL "" OR NOT out STREQUAL "")
    message(FATAL_ERROR "mandoc -T lint -W warning ${MANPAGE} (exit ${rc}):\n${out}${err}")
  endif()
  message(STATUS "groff and mandoc accept ${MANPAGE}")
else()
  message(STATUS "groff accepts ${MANPAGE} (mandoc is not installed)")
endif()
