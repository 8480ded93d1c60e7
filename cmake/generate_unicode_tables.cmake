# Writes the search's character tables from the Unicode Character Database, run at build time:
#   cmake -DUCD=/usr/share/unicode -DOUT=unicode_tables.cc -P generate_unicode_tables.cmake
# From UnicodeData.txt: the runs of word characters (general categories L and Nd), of nonspacing
# marks (Mn) and of space separators (Zs), and every character's canonical decomposition;
# from CaseFolding.txt: the full case folding (statuses C and F). The folding of a character is
# its case folding, each character of that fully decomposed, with the nonspacing marks dropped,
# so that a letter with diacritics folds as the letter without them. A script of CMake's own, so
# that every build, a cross build too, makes it with nothing more than the build has.
cmake_minimum_required(VERSION 3.25)

if(NOT EXISTS "${UCD}/UnicodeData.txt" OR NOT EXISTS "${UCD}/CaseFolding.txt")
  message(FATAL_ERROR "No Unicode Character Database in ${UCD} (Debian package unicode-data)")
endif()

# The lines of a file as a list; their semicolons become '|' so that they stay one item each.
function(read_lines path out)
  file(READ "${path}" text)
  string(REPLACE ";" "|" text "${text}")
  string(REPLACE "\n" ";" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

read_lines("${UCD}/CaseFolding.txt" folding_lines)
list(GET folding_lines 0 version_line)
if(NOT version_line MATCHES "^# CaseFolding-([0-9.]+)\\.txt")
  message(FATAL_ERROR "${UCD}/CaseFolding.txt does not name its Unicode version")
endif()
set(version "${CMAKE_MATCH_1}")
foreach(line IN LISTS folding_lines)
  if(line MATCHES "^([0-9A-F]+)\\| [CF]\\| ([0-9A-F ]+)\\|")
    string(REPLACE " " ";" folded_${CMAKE_MATCH_1} "${CMAKE_MATCH_2}")
    list(APPEND changed ${CMAKE_MATCH_1})
  endif()
endforeach()

# Runs of code points are kept as decimal bounds and written in hexadecimal.
macro(extend_run name first last)
  math(EXPR after "${${name}_last} + 1")
  if(${name}_last GREATER_EQUAL 0 AND after EQUAL ${first})
    set(${name}_last ${last})
  else()
    close_run(${name})
    set(${name}_first ${first})
    set(${name}_last ${last})
  endif()
endmacro()
macro(close_run name)
  if(${name}_last GREATER_EQUAL 0)
    math(EXPR first_hex "${${name}_first}" OUTPUT_FORMAT HEXADECIMAL)
    math(EXPR last_hex "${${name}_last}" OUTPUT_FORMAT HEXADECIMAL)
    string(APPEND ${name}_table "    {${first_hex}, ${last_hex}},\n")
  endif()
  set(${name}_last -1)
endmacro()
set(word_last -1)
set(mark_last -1)
set(blank_last -1)

read_lines("${UCD}/UnicodeData.txt" data_lines)
set(range_first "")
foreach(line IN LISTS data_lines)
  if(line STREQUAL "")
    continue()
  endif()
  string(REPLACE "|" ";" fields "${line}")
  list(GET fields 0 code)
  list(GET fields 1 name)
  list(GET fields 2 category)
  list(GET fields 5 decomposition)
  # A range is given by its first and last lines ("<CJK Ideograph, First>" ... ", Last>").
  if(name MATCHES ", First>$")
    set(range_first ${code})
    continue()
  endif()
  math(EXPR last "0x${code}")
  set(first ${last})
  if(name MATCHES ", Last>$")
    math(EXPR first "0x${range_first}")
  elseif(category STREQUAL "Mn")
    set(mark_${code} TRUE)
    list(APPEND changed ${code})
    extend_run(mark ${first} ${last})
  endif()
  if(category MATCHES "^(Lu|Ll|Lt|Lm|Lo|Nd)$")
    extend_run(word ${first} ${last})
  elseif(category STREQUAL "Zs")
    extend_run(blank ${first} ${last})
  endif()
  # Canonical decompositions only: a compatibility one starts with its <tag>.
  if(NOT decomposition STREQUAL "" AND NOT decomposition MATCHES "^<")
    string(REPLACE " " ";" decomposed_${code} "${decomposition}")
    list(APPEND changed ${code})
  endif()
endforeach()
close_run(word)
close_run(mark)
close_run(blank)

# The code points the folding may change, in order: as decimal numbers, sorted as such.
set(numbered "")
foreach(code IN LISTS changed)
  math(EXPR number "0x${code}")
  set(code_of_${number} ${code})
  list(APPEND numbered ${number})
endforeach()
list(REMOVE_DUPLICATES numbered)
list(SORT numbered COMPARE NATURAL)

set(most 0)
set(folding_table "")
foreach(number IN LISTS numbered)
  set(code ${code_of_${number}})
  set(pending ${code})
  if(DEFINED folded_${code})
    set(pending ${folded_${code}})
  endif()
  set(result "")
  while(NOT pending STREQUAL "")
    list(POP_FRONT pending part)
    if(DEFINED decomposed_${part})
      list(PREPEND pending ${decomposed_${part}})
    elseif(NOT mark_${part})
      list(APPEND result ${part})
    endif()
  endwhile()
  if(result STREQUAL code)
    continue()
  endif()
  list(LENGTH result size)
  if(size GREATER most)
    set(most ${size})
  endif()
  list(TRANSFORM result PREPEND "0x")
  list(JOIN result ", " parts)
  string(APPEND folding_table "    {0x${code}, ${size}, {${parts}}},\n")
endforeach()

file(WRITE "${OUT}.tmp" "// Written by generate_unicode_tables.cmake from the Unicode Character Database ${version}.
#include \"search/unicode_tables.h\"

namespace zenta::search::unicode {

static_assert(kMaxFoldedChars >= ${most});

const char kVersion[] = \"${version}\";

const CodeRun kWordRuns[] = {
${word_table}};
const std::size_t kWordRunCount = std::size(kWordRuns);

const CodeRun kMarkRuns[] = {
${mark_table}};
const std::size_t kMarkRunCount = std::size(kMarkRuns);

const CodeRun kBlankRuns[] = {
${blank_table}};
const std::size_t kBlankRunCount = std::size(kBlankRuns);

const Folding kFoldings[] = {
${folding_table}};
const std::size_t kFoldingCount = std::size(kFoldings);

}  // namespace zenta::search::unicode
")
file(RENAME "${OUT}.tmp" "${OUT}")
