# Programs that a cross build runs on the build machine itself to write sources of the
# target: they are compiled with the build machine's own compiler.
find_program(ZENTA_HOST_CXX NAMES c++ g++ REQUIRED NO_CMAKE_FIND_ROOT_PATH)

# zenta_host_program(NAME SOURCES file... [LIBRARIES -lname...]) compiles the program and sets
# NAME_PROGRAM to its path, for the OUTPUT commands that run it.
function(zenta_host_program name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "SOURCES;LIBRARIES")
  set(program ${PROJECT_BINARY_DIR}/host/${name})
  add_custom_command(
    OUTPUT ${program}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/host
    COMMAND ${ZENTA_HOST_CXX} -std=c++20 -O2 -Wall -Wextra -I${PROJECT_SOURCE_DIR}/src
            ${ARG_SOURCES} -o ${program} ${ARG_LIBRARIES}
    DEPENDS ${ARG_SOURCES}
    COMMENT "Building ${name} for the build machine"
    VERBATIM)
  set(${name}_PROGRAM ${program} PARENT_SCOPE)
endfunction()

# zenta_host_tables(NAME OUTPUT file SOURCES file... [LIBRARIES -lname...]) builds the host
# program NAME, which writes the file OUTPUT (in the current build folder) that the sources of
# zenta_core include, before they are compiled.
function(zenta_host_tables name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "OUTPUT" "SOURCES;LIBRARIES")
  zenta_host_program(${name} SOURCES ${ARG_SOURCES} LIBRARIES ${ARG_LIBRARIES})
  set(output ${CMAKE_CURRENT_BINARY_DIR}/${ARG_OUTPUT})
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${${name}_PROGRAM} ${output}
    DEPENDS ${${name}_PROGRAM}
    VERBATIM)
  add_custom_target(${name}_output DEPENDS ${output})
  add_dependencies(zenta_core ${name}_output)
  target_include_directories(zenta_core PRIVATE ${CMAKE_CURRENT_BINARY_DIR})
endfunction()
