# Writes each description of the cases folder with the data-build tool,
# prints the written file back (databuild --print) and compares the text,
# without its first line (the file's path), with the case's .golden file
# without its comment lines (each golden says how it was made).
#   cmake -DDATABUILD=<databuild> -DCASES=<folder> -DWORK=<folder> -P RunPrintGoldens.cmake
file(GLOB cases ${CASES}/*.txt)
if(NOT cases)
  message(FATAL_ERROR "no cases in ${CASES}")
endif()
file(MAKE_DIRECTORY ${WORK})
set(failures "")
foreach(case IN LISTS cases)
  get_filename_component(name ${case} NAME_WE)
  execute_process(COMMAND ${DATABUILD} ${case} ${WORK}/${name}
    RESULT_VARIABLE built OUTPUT_VARIABLE built_output ERROR_VARIABLE built_output)
  if(NOT built EQUAL 0)
    list(APPEND failures "${name}: the data-build tool refused the case: ${built_output}")
    continue()
  endif()
  execute_process(COMMAND ${DATABUILD} --print ${WORK}/${name}
    RESULT_VARIABLE printed OUTPUT_VARIABLE text ERROR_VARIABLE errors)
  if(NOT printed EQUAL 0)
    list(APPEND failures "${name}: --print failed: ${errors}")
    continue()
  endif()
  string(REGEX REPLACE "^#[^\n]*\n" "" text "${text}")
  file(WRITE ${WORK}/${name}.printed "${text}")
  file(READ ${CASES}/${name}.golden golden)
  string(REGEX REPLACE "^(#[^\n]*\n)+" "" golden "${golden}")
  if(NOT text STREQUAL golden)
    list(APPEND failures "${name}: ${WORK}/${name}.printed differs from ${CASES}/${name}.golden")
  endif()
endforeach()
if(failures)
  string(REPLACE ";" "\n" report "${failures}")
  message(FATAL_ERROR "${report}")
endif()
