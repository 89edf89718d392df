# The managed side of the build: C# sources compiled by Mono's mcs into the
# bundle's Data/Managed folder, and NUnit test assemblies run by nunit-console.
#
# The math is specified in double-precision evaluation, so every plain mono
# run (the NUnit tests) disables the runtime's float32 mode.

find_program(NUVRA_MCS mcs)
find_program(NUVRA_MONO mono)
find_program(NUVRA_NUNIT_CONSOLE nunit-console)
set(NUVRA_NUNIT_FRAMEWORK /usr/lib/cli/nunit.framework-2.6.3/nunit.framework.dll)
set(NUVRA_MONO_OPTIONS "-O=-float32")
# The player's assemblies are also compiled ahead of time into native images
# beside them ("Game.dll.so"), which the runtime loads in place of compiling
# each method as it is first called: most of a player start's time in the
# runtime, paid in every test that starts one (NUnit runs its tests in a
# domain of their own, where the runtime takes no image, so none is copied
# beside its assemblies). An image is compiled with the runtime's own
# options (double-precision float math, as the player sets them) and with
# its debug information, so stack traces
# still name files and lines; the runtime checks each image against its
# assembly and those it references, and compiles the methods itself when an
# image does not fit. NUVRA_MANAGED_AHEAD=OFF builds none.
option(NUVRA_MANAGED_AHEAD "Compile the player's assemblies ahead of time" ON)

# nuvra_add_assembly(<target> OUTPUT <file.dll> FOLDER <dir> [FOLDERS more dirs...]
#                    [EXCLUDE dirs...] [REFERENCES targets-or-paths...]
#                    [COPY_REFERENCES])
#   Compiles every .cs below the folders into one library assembly in Data/Managed,
#   leaving out those below an EXCLUDE folder (another assembly's sources).
#   References that are targets of this function resolve to their output;
#   COPY_REFERENCES also copies those beside the assembly as part of its own
#   compile step, so a build where nothing changed runs no step for it.
#   AHEAD also compiles it ahead of time into "<file.dll>.so" beside it (see
#   NUVRA_MANAGED_AHEAD); the target's NUVRA_AHEAD_IMAGE names it, and the
#   global NUVRA_AHEAD_IMAGES lists every image, for the bundles copied from
#   the built one.
function(nuvra_add_assembly target)
  cmake_parse_arguments(ARG "AHEAD;COPY_REFERENCES" "OUTPUT;FOLDER;OUTPUT_DIR" "REFERENCES;FLAGS;FOLDERS;EXCLUDE" ${ARGN})
  if(NOT ARG_OUTPUT_DIR)
    set(ARG_OUTPUT_DIR ${NUVRA_MANAGED_DIR})
  endif()
  set(sources "")
  foreach(folder IN LISTS ARG_FOLDER ARG_FOLDERS)
    file(GLOB_RECURSE folder_sources CONFIGURE_DEPENDS ${folder}/*.cs)
    list(APPEND sources ${folder_sources})
  endforeach()
  foreach(excluded IN LISTS ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "^${excluded}/")
  endforeach()
  set(out ${ARG_OUTPUT_DIR}/${ARG_OUTPUT})
  set(refs "")
  set(deps "")
  set(ref_dirs "")
  set(copies "")
  foreach(r IN LISTS ARG_REFERENCES)
    if(TARGET ${r})
      get_target_property(rpath ${r} NUVRA_ASSEMBLY)
      list(APPEND refs -r:${rpath})
      list(APPEND deps ${r} ${rpath})
      if(ARG_COPY_REFERENCES)
        list(APPEND copies COMMAND ${CMAKE_COMMAND} -E copy_if_different ${rpath} ${ARG_OUTPUT_DIR}/)
      endif()
    else()
      set(rpath ${r})
      list(APPEND refs -r:${r})
    endif()
    get_filename_component(rdir ${rpath} DIRECTORY)
    if(rdir)
      list(APPEND ref_dirs ${rdir})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES ref_dirs)
  string(REPLACE ";" ":" ref_path "${ref_dirs}")
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${ARG_OUTPUT_DIR}
    # Stack traces name the sources relative to the repository ("./Game/..."),
    # as native log lines do.
    COMMAND ${NUVRA_MCS} -nologo -target:library -debug -warn:4 -nowarn:1591 -pathmap:${CMAKE_SOURCE_DIR}=. ${ARG_FLAGS}
            -out:${out} ${refs} ${sources}
    ${copies}
    DEPENDS ${sources} ${deps}
    COMMENT "Compiling managed assembly ${ARG_OUTPUT}"
    VERBATIM)
  set(image "")
  if(ARG_AHEAD AND NUVRA_MANAGED_AHEAD AND NUVRA_MONO)
    set(image ${out}.so)
    # The compiler's own report only when it fails. The referenced
    # assemblies are read from where they are built (MONO_PATH), not from a
    # copy beside the assembly that another target may not have made yet.
    add_custom_command(OUTPUT ${image}
      COMMAND ${CMAKE_COMMAND} -E env "MONO_PATH=${ref_path}" sh -c "\"$0\" --debug $1 --aot \"$2\" > \"$3\" 2>&1 || { cat \"$3\"; exit 1; }"
              ${NUVRA_MONO} ${NUVRA_MONO_OPTIONS} ${out} ${CMAKE_CURRENT_BINARY_DIR}/${ARG_OUTPUT}.aot.log
      DEPENDS ${out} ${deps}
      COMMENT "Compiling managed assembly ${ARG_OUTPUT} ahead of time"
      VERBATIM)
    set_property(GLOBAL APPEND PROPERTY NUVRA_AHEAD_IMAGES ${image})
  endif()
  add_custom_target(${target} ALL DEPENDS ${out} ${image})
  set_target_properties(${target} PROPERTIES NUVRA_ASSEMBLY ${out} NUVRA_AHEAD_IMAGE "${image}")
endfunction()

# nuvra_nunit(<name> FOLDER <dir> [REFERENCES ...] [SPLIT])
#   Builds the test assembly from <dir> and registers it with CTest. With
#   SPLIT the assembly's fixtures run as one test per folder of <dir>
#   ("<name>.<folder>", fixtures in <dir> itself as "<name>.Root"), so that
#   CTest spreads a large assembly over its jobs; a fixture belongs to the
#   folder of the file that declares it.
function(nuvra_nunit name)
  cmake_parse_arguments(ARG "SPLIT" "FOLDER" "REFERENCES" ${ARGN})
  set(dir ${CMAKE_BINARY_DIR}/managed-tests)
  # nunit-console loads referenced assemblies from the test's folder: the
  # compile step copies them there (a reference that changes compiles the
  # test assembly again, and with it the copy).
  nuvra_add_assembly(${name} OUTPUT ${name}.dll FOLDER ${ARG_FOLDER} OUTPUT_DIR ${dir}
    REFERENCES ${NUVRA_NUNIT_FRAMEWORK} ${ARG_REFERENCES} COPY_REFERENCES)
  # Each test case gets two minutes, so one stuck case fails alone instead
  # of holding the whole assembly until CTest's timeout.
  set(console ${NUVRA_NUNIT_CONSOLE} -nologo -noshadow -labels -timeout=120000)
  set(environment "MONO_ENV_OPTIONS=${NUVRA_MONO_OPTIONS};NUVRA_SOURCE_DIR=${CMAKE_SOURCE_DIR};NUVRA_BUILD_DIR=${CMAKE_BINARY_DIR}")
  if(NOT ARG_SPLIT)
    add_test(NAME ${name}
      COMMAND sh ${CMAKE_SOURCE_DIR}/cmake/nunit-run.sh ${dir}/${name}.xml ${console}
              -xml=${dir}/${name}.xml ${dir}/${name}.dll
      WORKING_DIRECTORY ${dir})
    # An assembly runs its cases one after another in one process, so its
    # limit is the sum of its cases, not the one a single test gets; a stuck
    # case still fails at its own two minutes.
    set_tests_properties(${name} PROPERTIES TIMEOUT 1200 ENVIRONMENT "${environment}")
    return()
  endif()
  # Every class a file with tests declares is named in its folder's run
  # list (a helper class among them selects nothing).
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_FOLDER}/*.cs)
  set(parts "")
  foreach(source IN LISTS sources)
    file(READ ${source} text)
    if(NOT text MATCHES "\\[Test")
      continue()
    endif()
    file(RELATIVE_PATH relative ${ARG_FOLDER} ${source})
    if(relative MATCHES "^([^/]+)/")
      set(part ${CMAKE_MATCH_1})
    else()
      set(part Root)
    endif()
    string(REGEX MATCHALL "class[ \t]+[A-Za-z_][A-Za-z0-9_]*" declared "${text}")
    foreach(declaration IN LISTS declared)
      string(REGEX REPLACE "^class[ \t]+" "" class ${declaration})
      list(APPEND classes_${part} ${class})
    endforeach()
    list(APPEND parts ${part})
  endforeach()
  list(REMOVE_DUPLICATES parts)
  foreach(part IN LISTS parts)
    list(REMOVE_DUPLICATES classes_${part})
    list(SORT classes_${part})
    string(REPLACE ";" "\n" runlist "${classes_${part}}")
    set(runfile ${CMAKE_CURRENT_BINARY_DIR}/${name}.${part}.runlist)
    file(CONFIGURE OUTPUT ${runfile} CONTENT "${runlist}\n" @ONLY)
    add_test(NAME ${name}.${part}
      COMMAND sh ${CMAKE_SOURCE_DIR}/cmake/nunit-run.sh ${dir}/${name}.${part}.xml ${console}
              -runlist=${runfile} -xml=${dir}/${name}.${part}.xml ${dir}/${name}.dll
      WORKING_DIRECTORY ${dir})
    set_tests_properties(${name}.${part} PROPERTIES TIMEOUT 1200 ENVIRONMENT "${environment}")
  endforeach()
endfunction()
