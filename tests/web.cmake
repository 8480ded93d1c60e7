# The web book (/html): every page of the example's book and of the end-to-end cases' books
# parses in HTML Tidy with its links and anchors resolving, and the example's book works in
# headless Chromium from file://. Both tools come from scripts/install-deps.sh; a missing
# one fails the test.
find_program(ZENTA_BASH bash REQUIRED)
add_test(NAME web/books-parse-and-links-resolve
         COMMAND ${ZENTA_BASH} ${CMAKE_CURRENT_LIST_DIR}/web/example_book.sh $<TARGET_FILE:zenta> check)
add_test(NAME web/example-book-in-chromium
         COMMAND ${ZENTA_BASH} ${CMAKE_CURRENT_LIST_DIR}/web/example_book.sh $<TARGET_FILE:zenta> browse)
set_tests_properties(web/example-book-in-chromium PROPERTIES TIMEOUT 120)
