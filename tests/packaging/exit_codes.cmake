# cmake -DREADME=<README.md> -DMANPAGE=<zenta.1> -P exit_codes.cmake
#
# Takes the codes from the first column of the table in the README's "Exit codes" section
# and the codes of the manual page's EXIT STATUS section (the ".B <code>" tag of each ".TP"
# item) and fails when one side has a code that the other lacks.

foreach(input README MANPAGE)
  if(NOT EXISTS "${${input}}")
    message(FATAL_ERROR "${input} not found: ${${input}}")
  endif()
endforeach()

# The text from the first line that matches `start` up to the next line that matches `next`.
function(section_of text start next out)
  string(REGEX MATCH "${start}" head "${text}")
  if(head STREQUAL "")
    set(${out} "" PARENT_SCOPE)
    return()
  endif()
  string(FIND "${text}" "${head}" at)
  string(LENGTH "${head}" len)
  math(EXPR at "${at} + ${len}")
  string(SUBSTRING "${text}" ${at} -1 rest)
  string(REGEX MATCH "${next}" tail "${rest}")
  if(NOT tail STREQUAL "")
    string(FIND "${rest}" "${tail}" end)
    string(SUBSTRING "${rest}" 0 ${end} rest)
  endif()
  set(${out} "${rest}" PARENT_SCOPE)
endfunction()

# The numbers that `pattern` (one capture group around the number) finds in `text`, sorted.
function(codes_in text pattern out)
  set(codes "")
  string(REGEX MATCHALL "${pattern}" hits "${text}")
  foreach(hit IN LISTS hits)
    string(REGEX REPLACE "${pattern}" "\\1" code "${hit}")
    list(APPEND codes ${code})
  endforeach()
  list(REMOVE_DUPLICATES codes)
  list(SORT codes COMPARE NATURAL)
  set(${out} "${codes}" PARENT_SCOPE)
endfunction()

file(READ "${README}" readme)
file(READ "${MANPAGE}" manpage)
string(PREPEND readme "\n")

section_of("${readme}" "\n##+ +Exit codes[^\n]*" "\n##? " table)
codes_in("${table}" "\n\\| *`?([0-9]+)`? *\\|" readme_codes)
section_of("${manpage}" "\n\\.SH +\"?EXIT STATUS\"?[^\n]*" "\n\\.SH " status)
codes_in("${status}" "\n\\.TP[ \t]*\n\\.B +([0-9]+)[ \t]*\n" manpage_codes)

if(readme_codes STREQUAL "")
  message(FATAL_ERROR "no exit-code table found under an \"Exit codes\" heading in ${README}")
endif()
if(manpage_codes STREQUAL "")
  message(FATAL_ERROR "no exit codes found in the EXIT STATUS section of ${MANPAGE}")
endif()

set(missing_in_manpage ${readme_codes})
list(REMOVE_ITEM missing_in_manpage ${manpage_codes})
set(missing_in_readme ${manpage_codes})
list(REMOVE_ITEM missing_in_readme ${readme_codes})

set(problems "")
if(missing_in_manpage)
  string(APPEND problems "\n  in the README's table but not in the manual page: ${missing_in_manpage}")
endif()
if(missing_in_readme)
  string(APPEND problems "\n  in the manual page but not in the README's table: ${missing_in_readme}")
endif()
if(problems)
  message(FATAL_ERROR "exit codes differ:${problems}")
endif()
list(JOIN readme_codes " " shown)
message(STATUS "README and manual page describe the same exit codes: ${shown}")
