# Runs the layering check on the fixture house, whose sources plant an
# include that runs up, one that runs up in angle brackets, one that runs up
# through a relative path, one that
# runs sideways, a file without a row and a class recorded by a row below
# its own, next to includes and records that point down, stay in their row
# or name a header outside the tree. The check must fail and name exactly
# those.
#   cmake -DCHECKER=<CheckLayers.cmake> -DFIXTURE=<folder> -P CheckLayersTest.cmake
execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${FIXTURE} -P ${CHECKER}
  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(output "${out}${err}")
if(result EQUAL 0)
  message(FATAL_ERROR "The check passed a house with planted faults:\n${output}")
endif()
set(expected
  "High/Sideways.cpp: includes \"Side/Side.h\": runs sideways from High (layer 1) to Side (layer 1)"
  "Low/Angled.cpp: includes <High/High.h>: runs up from Low (layer 0) to High (layer 1)"
  "Low/Relative.cpp: includes \"../High/High.h\": runs up from Low (layer 0) to High (layer 1)"
  "Low/Up.cpp: includes \"High/High.h\": runs up from Low (layer 0) to High (layer 1)"
  "Stray/Stray.cpp: has no row in Layers.txt"
  "Low/Records.cpp: records the class HighThing of High/HighThing.cpp: runs up from Low (layer 0) to High (layer 1)"
  "Layers: 6 fault(s) against the table in 10 files")
foreach(line IN LISTS expected)
  string(FIND "${output}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "Missing from the check's report: ${line}\nReport:\n${output}")
  endif()
endforeach()
message(STATUS "The check named every planted fault")
