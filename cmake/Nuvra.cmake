# Helpers shared by every native target.
#
# nuvra_subsystem_library(<name> <folder> [DEPENDS libs...])
#   One static library per subsystem folder, made of every .cpp below it.
#   New files are picked up at the next build without touching CMake.
#   Libraries that register through static initialisers are linked whole
#   (see nuvra_link_engine) so that a static link cannot drop them.
function(nuvra_subsystem_library name folder)
  cmake_parse_arguments(ARG "" "" "DEPENDS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/${folder}/*.cpp ${CMAKE_SOURCE_DIR}/${folder}/*.c)
  foreach(pattern IN LISTS ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${pattern}")
  endforeach()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS} Threads::Threads)
endfunction()

# nuvra_link_engine(<target> libs...)
#   Links engine libraries whole, so every static registration survives.
function(nuvra_link_engine target)
  foreach(lib IN LISTS ARGN)
    target_link_libraries(${target} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${lib}>")
  endforeach()
endfunction()

# nuvra_gtest(<name> SOURCES files... | FOLDER dir  LIBS libs... [ENGINE_NEW_DELETE])
#   A GoogleTest executable whose tests CTest discovers and runs one process
#   each, because engine state (runtime statics, the managed runtime) exists
#   once per process.
function(nuvra_gtest name)
  cmake_parse_arguments(ARG "ENGINE_NEW_DELETE" "FOLDER" "SOURCES;LIBS;PLAIN_LIBS" ${ARGN})
  set(sources ${ARG_SOURCES})
  if(ARG_FOLDER)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${ARG_FOLDER}/*.cpp)
    list(APPEND sources ${found})
  endif()
  add_executable(${name} ${sources})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  nuvra_link_engine(${name} ${ARG_LIBS})
  target_link_libraries(${name} PRIVATE ${ARG_PLAIN_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  if(ARG_ENGINE_NEW_DELETE AND NUVRA_ENGINE_NEW_DELETE)
    target_link_libraries(${name} PRIVATE NuvraNewDelete)
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "NUVRA_SOURCE_DIR=${CMAKE_SOURCE_DIR};NUVRA_BUILD_DIR=${CMAKE_BINARY_DIR}")
endfunction()
