# /guess on the layout cases of the end-to-end suite, against their hand-written
# configurations: same area listing, same page bodies, no /check warning.
find_program(ZENTA_BASH bash)
if(ZENTA_BASH)
  add_test(NAME guess/against_hand_written
           COMMAND ${ZENTA_BASH} ${CMAKE_CURRENT_LIST_DIR}/guess/guess_against_hand.sh
                   $<TARGET_FILE:zenta> ${CMAKE_CURRENT_LIST_DIR}/e2e/cases)
endif()
