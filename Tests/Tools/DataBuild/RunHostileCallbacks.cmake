# Runs the hostile-callback table (a file of cases, one a line: "message
# target when [expected line]", see HostileCallbacks/cases.txt) for one
# message, in the folder it is started in: each case
# becomes a level whose SampleHostileSetup script builds what the message
# needs and puts a probe on its receiver; the probe destroys the target the
# first time the message comes, "now" (DestroyImmediate) or "later"
# (Destroy). The levels run through RunBrokenLevels.cmake: each must end by
# itself with status 0, or 1 with a message, with no sanitizer report; its
# log must show the act and a frame drawn by the witness camera after it
# (for "fatal" acts, the abort's message instead), and the expected line; no
# crash may leave files in the working folder.
#   cmake -DPLAYER=<player> -DDATABUILD=<databuild> -DBUNDLE=<built bundle>
#         -DBASE=<main data description> -DTABLE=<cases file>
#         -DMESSAGE=<message> -DWORK=<folder> -P RunHostileCallbacks.cmake
file(STRINGS ${TABLE} rows REGEX "^[A-Za-z]")
set(cases ${WORK}/cases)
file(REMOVE_RECURSE ${cases})
file(MAKE_DIRECTORY ${cases})
set(count 0)
foreach(row IN LISTS rows)
  string(REGEX MATCH "^([A-Za-z0-9]+) +([A-Za-z]+) +(now|later|fatal)( +(.*))?$" matched "${row}")
  if(NOT matched)
    message(FATAL_ERROR "${TABLE}: a case is \"message target now|later|fatal [expected line]\", not \"${row}\"")
  endif()
  set(message_name ${CMAKE_MATCH_1})
  set(target ${CMAKE_MATCH_2})
  set(when ${CMAKE_MATCH_3})
  set(expected "${CMAKE_MATCH_5}")
  if(NOT message_name STREQUAL MESSAGE)
    continue()
  endif()
  set(deferred 0)
  if(when STREQUAL "later")
    set(deferred 1)
  endif()
  math(EXPR count "${count} + 1")
  # The act, then (unless it ends the player) a frame drawn after it.
  set(expectations "# expect: SampleHostileProbe ${message_name} (destroys|acts:) ${target}\n")
  if(when STREQUAL "fatal")
    string(APPEND expectations "# expect: The player ends: abort signal\n")
  else()
    string(APPEND expectations
      "# expect: SampleHostileProbe ${message_name} (destroys|acts:) ${target}.*SampleHostileWitness drawn in frame\n"
      "# absent: The player ends: (abort|fault) signal\n")
  endif()
  if(NOT expected STREQUAL "")
    string(APPEND expectations "# expect: ${expected}\n")
  endif()
  # The mouse's messages come from a touch held on the cube for two frames.
  if(message_name MATCHES "^OnMouse")
    string(APPEND expectations
      "# input: at frame 2 begin touch 1 at 160,240; at frame 3 move touch 1 to 161,241; at frame 4 end touch 1\n")
  endif()
  file(WRITE ${cases}/${message_name}-${target}-${when}.txt
"# ${message_name}: ${target} ${when}.
${expectations}
object 900 MonoScript
  m_Name = \"SampleHostileSetup\"
  m_ClassName = \"SampleHostileSetup\"
  m_Namespace = \"NuvraSample\"
  m_AssemblyName = \"SampleScripts.dll\"

object 910 GameObject
  m_Component = [{4, &911}, {114, &912}]
  m_Name = \"HostileSetup\"
  m_IsActive = true

object 911 Transform
  m_GameObject = &910
  m_LocalRotation = {0, 0, 0, 1}
  m_LocalPosition = {0, 0, 0}
  m_LocalScale = {1, 1, 1}

object 912 MonoBehaviour
  m_GameObject = &910
  m_Enabled = true
  m_Script = &900
  script string message = \"${message_name}\"
  script string target = \"${target}\"
  script int deferred = ${deferred}
")
endforeach()
if(count EQUAL 0)
  message(FATAL_ERROR "${TABLE} has no case for ${MESSAGE}")
endif()
set(CASES ${cases})
set(FRAMES 5)
# The acts and the witness's frame come by frames, not by the wall clock:
# the five are made as fast as they can be.
set(CLOCK virtual)
# The players run in this folder: no crash leaves files in it.
file(GLOB crash_files mono_crash.* core core.*)
if(crash_files)
  file(REMOVE ${crash_files})
endif()
include(${CMAKE_CURRENT_LIST_DIR}/RunBrokenLevels.cmake)
file(GLOB crash_files mono_crash.* core core.*)
if(crash_files)
  message(FATAL_ERROR "the players left crash files in their working folder: ${crash_files}")
endif()
