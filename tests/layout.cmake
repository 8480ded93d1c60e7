# The folders of src/ form layers: no file includes a folder above its own.
add_test(NAME layout/no_include_runs_back_up
  COMMAND ${CMAKE_COMMAND}
    -DSOURCES=${PROJECT_SOURCE_DIR}/src
    -P ${CMAKE_CURRENT_LIST_DIR}/layout/include_layers.cmake)
