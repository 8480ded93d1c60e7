# The web book (/html): every page of the example's book and of the end-to-end cases' books
# parses in HTML Tidy with its links and anchors resolving, and the example's book works in
# headless Chromium from file://. Both tools come from scripts/install-deps.sh; a missing
# one fails the test. The checks driven through puppeteer-core and axe-core (page widths,
# accessibility, the filter box, the printed table) use npm tools that web/tools installs into the build folder
# from the lockfile in tests/web/tools.
find_program(ZENTA_BASH bash REQUIRED)
add_test(NAME web/books-parse-and-links-resolve
         COMMAND ${ZENTA_BASH} ${CMAKE_CURRENT_LIST_DIR}/web/example_book.sh $<TARGET_FILE:zenta> check)
add_test(NAME web/example-book-in-chromium
         COMMAND ${ZENTA_BASH} ${CMAKE_CURRENT_LIST_DIR}/web/example_book.sh $<TARGET_FILE:zenta> browse)
set_tests_properties(web/example-book-in-chromium PROPERTIES TIMEOUT 120)

set(ZENTA_WEB_TOOLS ${CMAKE_BINARY_DIR}/web-tools)
add_test(NAME web/tools
         COMMAND ${ZENTA_BASH} ${CMAKE_CURRENT_LIST_DIR}/web/install_tools.sh ${ZENTA_WEB_TOOLS})
set_tests_properties(web/tools PROPERTIES FIXTURES_SETUP web_tools TIMEOUT 300)
foreach(check fit axe filter print)
  set(name_fit pages-fit-every-screen)
  set(name_axe pages-pass-axe-core)
  set(name_filter area-filter-in-chromium)
  set(name_print area-table-in-print)
  add_test(NAME web/${name_${check}}
           COMMAND ${ZENTA_BASH} ${CMAKE_CURRENT_LIST_DIR}/web/example_book.sh $<TARGET_FILE:zenta>
                   ${check} ${ZENTA_WEB_TOOLS})
  set_tests_properties(web/${name_${check}} PROPERTIES FIXTURES_REQUIRED web_tools TIMEOUT 300)
endforeach()
