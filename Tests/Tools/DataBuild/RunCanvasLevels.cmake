# Canvas levels: the static cases in CanvasLevels/ and one written here, a
# rect hierarchy 10,000 deep below an overlay canvas, each built into a
# bundle by the data-build tool and run in the player (RunBrokenLevels.cmake
# does the running and checking). The built main data of the first case is
# also printed back by the tool, which must name the canvas classes' fields.
#   cmake -DPLAYER=<player> -DDATABUILD=<databuild> -DBUNDLE=<built bundle>
#         -DBASE=<main data description> -DSOURCES=<folder> -DWORK=<folder>
#         -P RunCanvasLevels.cmake
set(cases_dir ${WORK}/cases)
file(REMOVE_RECURSE ${cases_dir})
file(MAKE_DIRECTORY ${cases_dir})
file(GLOB static_cases ${SOURCES}/*.txt)
file(COPY ${static_cases} DESTINATION ${cases_dir})

set(depth 10000)
set(text "# A rect hierarchy ${depth} deep below an overlay canvas: sizing, the\n")
string(APPEND text "# rect updates and the canvas walks stay off the machine stack.\n\n")
string(APPEND text "object 1000 GameObject\n  m_Component = [{224, &1001}, {223, &1002}]\n  m_Name = \"DeepCanvas\"\n  m_IsActive = true\n\n")
string(APPEND text "object 1002 Canvas\n  m_GameObject = &1000\n  m_Enabled = 1\n  m_RenderMode = 0\n\n")
math(EXPR last "${depth} - 1")
set(deep_file ${cases_dir}/deep-rect-hierarchy.txt)
file(WRITE ${deep_file} "${text}")
# Written in chunks of 200 levels: appending to one string of megabytes
# would copy it on every level.
set(text "")
foreach(i RANGE 0 ${last})
  math(EXPR go "1000 + ${i} * 4")
  math(EXPR rt "${go} + 1")
  math(EXPR child_go "${go} + 4")
  math(EXPR child_rt "${go} + 5")
  math(EXPR parent_rt "${go} - 3")
  if(i GREATER 0)
    string(APPEND text "object ${go} GameObject\n  m_Component = [{224, &${rt}}, {222, &${go}2}]\n  m_Name = \"R${i}\"\n  m_IsActive = true\n\n")
    string(APPEND text "object ${go}2 CanvasRenderer\n  m_GameObject = &${go}\n\n")
  endif()
  string(APPEND text "object ${rt} RectTransform\n  m_GameObject = &${go}\n  m_LocalRotation = {0, 0, 0, 1}\n  m_LocalScale = {1, 1, 1}\n")
  if(i GREATER 0)
    string(APPEND text "  m_Father = &${parent_rt}\n")
  endif()
  if(i LESS last)
    string(APPEND text "  m_Children = [&${child_rt}]\n")
  endif()
  string(APPEND text "  m_AnchorMin = {0, 0}\n  m_AnchorMax = {1, 1}\n  m_SizeDelta = {-0.01, -0.01}\n  m_Pivot = {0.5, 0.5}\n\n")
  math(EXPR chunk "${i} % 200")
  if(chunk EQUAL 199 OR i EQUAL last)
    file(APPEND ${deep_file} "${text}")
    set(text "")
  endif()
endforeach()

set(CASES ${cases_dir})
set(MUST_SUCCEED ON)
include(${CMAKE_CURRENT_LIST_DIR}/RunBrokenLevels.cmake)

# The stored form reads back: the tool prints the canvas classes' fields.
execute_process(COMMAND ${DATABUILD} --print ${WORK}/canvas-values/Data/mainData
  RESULT_VARIABLE printed OUTPUT_VARIABLE listing ERROR_VARIABLE listing)
if(NOT printed EQUAL 0)
  message(FATAL_ERROR "the data-build tool could not print the canvas level: ${listing}")
endif()
foreach(field "RectTransform" "m_AnchoredPosition" "m_SizeDelta" "Canvas" "m_RenderMode = 7" "m_SortingOrder"
    "CanvasGroup" "m_IgnoreParentGroups" "CanvasRenderer")
  string(FIND "${listing}" "${field}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the printed canvas level lacks '${field}':\n${listing}")
  endif()
endforeach()
