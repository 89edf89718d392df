# Helpers shared by every native target.
#
# nuvra_combine_sources(<out-var> <target> sources...)
#   With NUVRA_COMBINED_SOURCES on, replaces the list by generated files that
#   each include up to NUVRA_COMBINED_BATCH_SIZE of the sources, in order, so
#   a clean build compiles a few large files instead of many small ones.
#   A source's own edits still rebuild only its batch (include dependencies).
function(nuvra_combine_sources out target)
  set(sources ${ARGN})
  if(NOT NUVRA_COMBINED_SOURCES)
    set(${out} ${sources} PARENT_SCOPE)
    return()
  endif()
  set(result "")
  set(batch_text "")
  set(count 0)
  set(index 0)
  list(LENGTH sources total)
  set(seen 0)
  foreach(src IN LISTS sources)
    # Sources of the tree are named from the tree's top (every target that
    # combines has it on its include path), so the generated files are the
    # same in every checkout and a shared compiler cache serves them all.
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${src})
    if(rel MATCHES "^\\.\\./" OR IS_ABSOLUTE "${rel}")
      set(rel ${src})
    endif()
    string(APPEND batch_text "#include \"${rel}\"\n")
    math(EXPR count "${count} + 1")
    math(EXPR seen "${seen} + 1")
    if(count EQUAL NUVRA_COMBINED_BATCH_SIZE OR seen EQUAL total)
      set(file ${CMAKE_CURRENT_BINARY_DIR}/Combined/${target}_${index}.cpp)
      file(CONFIGURE OUTPUT ${file} CONTENT "${batch_text}" @ONLY)
      list(APPEND result ${file})
      set(batch_text "")
      set(count 0)
      math(EXPR index "${index} + 1")
    endif()
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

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
  nuvra_combine_sources(sources ${name} ${sources})
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS} Threads::Threads)
  set_property(GLOBAL APPEND PROPERTY NUVRA_ENGINE_LIBRARIES ${name})
endfunction()

# nuvra_engine_libraries(<out-var>)
#   Every engine library made so far, in the order they were made. Engine
#   classes call across subsystems both ways (a core class's stored form goes
#   through the loading subsystem's transfers), so executables take them all.
function(nuvra_engine_libraries out)
  get_property(libs GLOBAL PROPERTY NUVRA_ENGINE_LIBRARIES)
  set(${out} ${libs} PARENT_SCOPE)
endfunction()

# nuvra_link_engine(<target> libs...)
#   Links engine libraries whole, so every static registration survives.
function(nuvra_link_engine target)
  foreach(lib IN LISTS ARGN)
    target_link_libraries(${target} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${lib}>")
  endforeach()
endfunction()

# nuvra_gtest(<name> SOURCES files... | FOLDER dir  LIBS libs... [ENGINE_NEW_DELETE] [TIMEOUT seconds])
#   A GoogleTest executable whose tests CTest discovers and runs one process
#   each, because engine state (runtime statics, the managed runtime) exists
#   once per process; run by hand, the program does the same. TIMEOUT (300 by default) is each test's limit. No
#   COST: it would override the times CTest measures (see CMakeLists.txt).
function(nuvra_gtest name)
  cmake_parse_arguments(ARG "ENGINE_NEW_DELETE" "FOLDER;TIMEOUT" "SOURCES;LIBS;PLAIN_LIBS" ${ARGN})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 300)
  endif()
  set(sources ${ARG_SOURCES})
  if(ARG_FOLDER)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${ARG_FOLDER}/*.cpp)
    list(APPEND sources ${found})
  endif()
  nuvra_combine_sources(sources ${name} ${sources})
  add_executable(${name} ${sources})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  nuvra_link_engine(${name} ${ARG_LIBS})
  # The entry point runs each selected test in a process of its own when the
  # program is started by hand, as CTest does.
  if(NOT TARGET NuvraTestMain)
    add_library(NuvraTestMain OBJECT ${PROJECT_SOURCE_DIR}/Tests/TestProcessMain.cpp)
    target_link_libraries(NuvraTestMain PRIVATE GTest::gtest)
    # The folders CTest names in each test's environment, for a run by hand.
    target_compile_definitions(NuvraTestMain PRIVATE NUVRA_TEST_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
      NUVRA_TEST_BUILD_DIR="${CMAKE_BINARY_DIR}")
  endif()
  target_link_libraries(${name} PRIVATE ${ARG_PLAIN_LIBS} GTest::gtest GTest::gmock NuvraTestMain)
  if(ARG_ENGINE_NEW_DELETE AND NUVRA_ENGINE_NEW_DELETE)
    target_link_libraries(${name} PRIVATE NuvraNewDelete)
  endif()
  # An optimised build's test executable is compiled and linked without
  # debug information: a failure reads from the test's own messages (file
  # and line) and the symbol table stays, so a backtrace still names its
  # functions. The tests' own sources are the larger part of a clean build,
  # and their debug information over a third of their compile time. The
  # engine's libraries keep theirs; debug and sanitizer builds, and
  # -DNUVRA_TEST_DEBUG_INFO=ON, keep it all.
  if(CMAKE_BUILD_TYPE STREQUAL "RelWithDebInfo" AND NOT NUVRA_TEST_DEBUG_INFO AND NOT NUVRA_ASAN AND NOT NUVRA_TSAN)
    target_compile_options(${name} PRIVATE -g0)
    target_link_options(${name} PRIVATE -Wl,--strip-debug)
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    NO_PRETTY_VALUES
    # One value per property: the discovery script passes properties on as a
    # flat list, so a two-entry ENVIRONMENT would lose its second entry.
    # A test that loops fails at the time limit instead of hanging the run.
    PROPERTIES ENVIRONMENT "NUVRA_SOURCE_DIR=${CMAKE_SOURCE_DIR}"
               ENVIRONMENT_MODIFICATION "NUVRA_BUILD_DIR=set:${CMAKE_BINARY_DIR}"
               TIMEOUT ${ARG_TIMEOUT})
endfunction()

# nuvra_player_script_test(<name> SCRIPT file TIMEOUT seconds [MONO] [ARGS settings...])
#   A test that runs a script of the calling folder with the player:
#   cmake -DPLAYER=<player> <settings> -P <folder>/<file>. MONO gives the run
#   the managed runtime's options. A setting holding a list keeps it whole.
function(nuvra_player_script_test name)
  cmake_parse_arguments(PARSE_ARGV 1 RUN "MONO" "SCRIPT;TIMEOUT" "ARGS")
  add_test(NAME ${name}
    COMMAND ${CMAKE_COMMAND} -DPLAYER=$<TARGET_FILE:player> ${RUN_ARGS} -P ${CMAKE_CURRENT_SOURCE_DIR}/${RUN_SCRIPT})
  set_tests_properties(${name} PROPERTIES TIMEOUT ${RUN_TIMEOUT})
  if(RUN_MONO)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "MONO_ENV_OPTIONS=${NUVRA_MONO_OPTIONS}")
  endif()
endfunction()

# nuvra_content_bundle(<target> DIR bundle CONTENT folder ART folder DRIVER scripts-target
#                      [STAGE folder [CONTENT_TO subfolder] [PREFABS folders...] [ATLASES sheets...]]
#                      [WITHOUT_GAME] [SOURCES files...] [WITH files...] [COMMENT text])
#   A bundle the content build writes for a run in the player, made by the
#   target with everything. With a STAGE, the content folder is copied into
#   it (into its CONTENT_TO) with the game's shaders, its prefab folders
#   PREFABS (of Content/Prefabs) and its sheets ATLASES (common.atlas where
#   none is named), and built from there; without, it is built where it
#   stands. The engine's and the game's assemblies (and the driver's, where
#   it is written elsewhere), the game bundle's plists and the engine's
#   built-in resources go beside the bundle's data. The build is given the
#   game's assembly (none WITHOUT_GAME) and the driver's (the assembly of
#   DRIVER), and the sheets drawn into ART; it also waits on SOURCES (the
#   content's files and sheets), and the target on the files WITH.
function(nuvra_content_bundle target)
  cmake_parse_arguments(PARSE_ARGV 1 BUNDLE "WITHOUT_GAME" "DIR;CONTENT;CONTENT_TO;STAGE;ART;DRIVER;COMMENT"
    "PREFABS;ATLASES;SOURCES;WITH")
  get_target_property(engine NuvraEngine NUVRA_ASSEMBLY)
  get_target_property(driver ${BUNDLE_DRIVER} NUVRA_ASSEMBLY)
  get_filename_component(driver_name ${driver} NAME)
  get_filename_component(driver_dir ${driver} DIRECTORY)
  set(assemblies ${engine})
  set(game_dll "")
  set(game_depends "")
  if(NOT BUNDLE_WITHOUT_GAME)
    get_target_property(game GameScripts NUVRA_ASSEMBLY)
    list(APPEND assemblies ${game})
    set(game_dll Game.dll)
    set(game_depends GameScripts)
  endif()
  if(NOT driver_dir STREQUAL "${BUNDLE_DIR}/Data/Managed")
    list(APPEND assemblies ${driver})
  endif()
  set(content ${BUNDLE_CONTENT})
  set(staging "")
  set(atlases "")
  if(BUNDLE_STAGE)
    set(content ${BUNDLE_STAGE})
    set(atlases ${BUNDLE_ATLASES})
    if(NOT atlases)
      set(atlases common.atlas)
    endif()
    list(TRANSFORM atlases PREPEND ${CMAKE_SOURCE_DIR}/Content/Atlases/)
    set(content_to ${BUNDLE_STAGE})
    if(BUNDLE_CONTENT_TO)
      set(content_to ${BUNDLE_STAGE}/${BUNDLE_CONTENT_TO})
    endif()
    list(APPEND staging COMMAND ${CMAKE_COMMAND} -E remove_directory ${BUNDLE_STAGE}
                        COMMAND ${CMAKE_COMMAND} -E copy_directory ${BUNDLE_CONTENT} ${content_to})
    foreach(folder IN LISTS BUNDLE_PREFABS)
      list(APPEND staging COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/Content/Prefabs/${folder}
           ${BUNDLE_STAGE}/Prefabs/${folder})
    endforeach()
    list(APPEND staging COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/Content/Shaders ${BUNDLE_STAGE}/Shaders
                        COMMAND ${CMAKE_COMMAND} -E make_directory ${BUNDLE_STAGE}/Atlases
                        COMMAND ${CMAKE_COMMAND} -E copy ${atlases} ${BUNDLE_STAGE}/Atlases/)
  endif()
  add_custom_command(OUTPUT ${BUNDLE_DIR}/Data/mainData
    ${staging}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${BUNDLE_DIR}/Data/Managed
    COMMAND ${CMAKE_COMMAND} -E copy ${assemblies} ${BUNDLE_DIR}/Data/Managed/
    COMMAND ${CMAKE_COMMAND} -E copy ${NUVRA_BUNDLE_DIR}/Info.plist ${NUVRA_BUNDLE_DIR}/sdk-config.plist ${BUNDLE_DIR}/
    COMMAND ${CMAKE_COMMAND} -E copy "${NUVRA_BUNDLE_DIR}/Data/nuvra default resources"
            "${BUNDLE_DIR}/Data/nuvra default resources"
    COMMAND ${CMAKE_COMMAND} -E env MONO_ENV_OPTIONS=${NUVRA_MONO_OPTIONS}
            $<TARGET_FILE:databuild> --content ${content} ${BUNDLE_DIR}/Data --art ${BUNDLE_ART} ${game_dll} ${driver_name}
    DEPENDS databuild ${BUNDLE_DRIVER} NuvraEngine ${game_depends} ${engine} ${game} ${driver} ${BUNDLE_SOURCES}
            ${atlases} "${NUVRA_BUNDLE_DIR}/Data/nuvra default resources"
    COMMENT "${BUNDLE_COMMENT}"
    VERBATIM)
  add_custom_target(${target} ALL DEPENDS ${BUNDLE_DIR}/Data/mainData ${BUNDLE_WITH})
endfunction()
