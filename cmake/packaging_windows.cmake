# The Windows package: cpack in the build folder makes zenta-1.0-win64.zip, whose folder
# zenta-1.0-win64 holds zenta.exe, the README, the LICENSE, the manual as plain text
# (zenta.txt, formatted by groff at build time) and the example list with its configuration.

find_program(ZENTA_GROFF groff REQUIRED)
set(ZENTA_MANUAL_TEXT ${PROJECT_BINARY_DIR}/zenta-manual.txt)
# -P-cbu: no overstriking and no escapes for bold or underline, only the text.
add_custom_command(
  OUTPUT ${ZENTA_MANUAL_TEXT}
  COMMAND ${CMAKE_COMMAND} -E env GROFF_NO_SGR=1
          ${ZENTA_GROFF} -man -Tutf8 -P-cbu -rLL=78n ${PROJECT_SOURCE_DIR}/man/zenta.1
          > ${ZENTA_MANUAL_TEXT}
  DEPENDS ${PROJECT_SOURCE_DIR}/man/zenta.1
  COMMENT "Formatting the manual as text"
  VERBATIM)
add_custom_target(zenta_manual_text ALL DEPENDS ${ZENTA_MANUAL_TEXT})

install(TARGETS zenta RUNTIME DESTINATION .)
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION .)
install(FILES ${ZENTA_MANUAL_TEXT} DESTINATION . RENAME zenta.txt)
install(FILES ${PROJECT_SOURCE_DIR}/examples/files.lst ${PROJECT_SOURCE_DIR}/examples/zenta.cfg
        DESTINATION examples)

set(CPACK_GENERATOR "ZIP")
set(CPACK_PACKAGE_NAME "zenta")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "ZENTA project")
set(CPACK_PACKAGE_FILE_NAME "zenta-${PROJECT_VERSION}-win64")
set(CPACK_STRIP_FILES ON)
include(CPack)
