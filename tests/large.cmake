# A file list of more than 4 GiB (sparse, so it takes no disk space) whose areas past the
# 2 GiB and 4 GiB marks must get their own pages. It runs in a few seconds and stays in the
# default ctest run; `ctest -L large` runs it alone.
find_program(ZENTA_BASH bash)
if(ZENTA_BASH)
  add_test(NAME large/sparse_2gib
           COMMAND ${ZENTA_BASH} ${CMAKE_CURRENT_LIST_DIR}/large/sparse_2gib.sh $<TARGET_FILE:zenta>)
  set_tests_properties(large/sparse_2gib PROPERTIES LABELS large TIMEOUT 300)
endif()
