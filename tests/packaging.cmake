# Checks of the manual page, the README and the install rules.

# Every exit code of the README's exit-code table is described in the manual page's
# EXIT STATUS section, and the other way round.
add_test(NAME packaging/exit_codes_documented
  COMMAND ${CMAKE_COMMAND}
    -DREADME=${PROJECT_SOURCE_DIR}/README.md
    -DMANPAGE=${PROJECT_SOURCE_DIR}/man/zenta.1
    -P ${CMAKE_CURRENT_LIST_DIR}/packaging/exit_codes.cmake)

# The manual page formats without a single warning (groff; mandoc too where installed).
add_test(NAME packaging/manual_page_clean
  COMMAND ${CMAKE_COMMAND}
    -DMANPAGE=${PROJECT_SOURCE_DIR}/man/zenta.1
    -P ${CMAKE_CURRENT_LIST_DIR}/packaging/man_lint.cmake)
set_tests_properties(packaging/manual_page_clean PROPERTIES SKIP_REGULAR_EXPRESSION "SKIPPED:")

# An install holds the binary, the manual page and the examples, and nothing else.
add_test(NAME packaging/install_tree
  COMMAND ${CMAKE_COMMAND}
    -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
    -DBUILD_DIR=${PROJECT_BINARY_DIR}
    -DPREFIX=${CMAKE_CURRENT_BINARY_DIR}/install-tree-check
    -P ${CMAKE_CURRENT_LIST_DIR}/packaging/install_tree.cmake)
