# Run by `cmake --install` (and by cpack): writes the manual page with the path of the
# documentation folder (the examples, the copyright file) under the prefix of this install,
# which may be given only now (`cmake --install build --prefix DIR`), compresses the page
# and installs it.
#
# Set by the install rule: ZENTA_MAN_SOURCE, ZENTA_MAN_WORK_DIR, ZENTA_GZIP (empty: the page
# is installed uncompressed), ZENTA_DOC_DIR and ZENTA_MAN_DIR (relative to the prefix, or
# absolute).

function(under_prefix dir out)
  if(IS_ABSOLUTE "${dir}")
    set(${out} "${dir}" PARENT_SCOPE)
  else()
    set(${out} "${CMAKE_INSTALL_PREFIX}/${dir}" PARENT_SCOPE)
  endif()
endfunction()

under_prefix("${ZENTA_DOC_DIR}" doc_dir)
under_prefix("${ZENTA_MAN_DIR}" man_dir)

# In roff a backslash starts an escape and "-" is a hyphen: write both as themselves.
string(REPLACE "\\" "\\e" folder "${doc_dir}")
string(REPLACE "-" "\\-" folder "${folder}")

file(READ "${ZENTA_MAN_SOURCE}" page)
set(definition "\n.ds zenta-doc ")
string(FIND "${page}" "${definition}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "${ZENTA_MAN_SOURCE} has no line \".ds zenta-doc ...\"")
endif()
string(LENGTH "${definition}" length)
math(EXPR value_at "${at} + ${length}")
string(SUBSTRING "${page}" 0 ${value_at} head)
string(SUBSTRING "${page}" ${value_at} -1 rest)
string(FIND "${rest}" "\n" line_end)
string(SUBSTRING "${rest}" ${line_end} -1 tail)
set(page "${head}${folder}${tail}")

# A folder of its own for each prefix, so that installs to two prefixes never meet.
string(MD5 prefix_key "${CMAKE_INSTALL_PREFIX}")
set(work_dir "${ZENTA_MAN_WORK_DIR}/${prefix_key}")
file(MAKE_DIRECTORY "${work_dir}")
set(written "${work_dir}/zenta.1")
file(WRITE "${written}" "${page}")
if(ZENTA_GZIP)
  # -n: no name and no time stamp, so the same install gives the same bytes.
  execute_process(COMMAND "${ZENTA_GZIP}" -9nf "${written}" RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "gzip of the manual page failed (exit ${rc})")
  endif()
  set(written "${written}.gz")
endif()
file(INSTALL DESTINATION "${man_dir}/man1" TYPE FILE FILES "${written}")
