# Runs the player on the game's bundle (the default one) for five frames:
# it must end with status 0 and log no failure and nothing missing. Then the
# bundle's main data, printed with the game's script classes, must hold
# level 0's object carrying the main controller, whose script asset names
# the controller's class in the game's assembly.
#   cmake -DPLAYER=<player> -DDATABUILD=<databuild> -DBUNDLE=<bundle folder> -P RunGameBundle.cmake
include(${CMAKE_CURRENT_LIST_DIR}/PlayerRun.cmake)
run_player_frames(5)
foreach(bad "[Ee]xception" "Couldn't" "[Ff]ailed" "(^|[^_])[Ee]rror" "[Mm]issing" "not found")
  if("${output}${errors}" MATCHES "${bad}")
    message(FATAL_ERROR "the player's output has a line matching: ${bad}")
  endif()
endforeach()

execute_process(
  COMMAND ${DATABUILD} --print ${BUNDLE}/Data/mainData ${BUNDLE}/Data Game.dll
  RESULT_VARIABLE status
  OUTPUT_VARIABLE printed
  ERROR_QUIET
  TIMEOUT 60)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "databuild --print ended with status ${status}")
endif()
if(NOT printed MATCHES "object ([0-9]+) MonoScript\n  m_Name = \"GameController\"\n[^\n]*\n[^\n]*\n  m_ClassName = \"GameController\"\n  m_Namespace = \"\"\n  m_AssemblyName = \"Game.dll\"")
  message(FATAL_ERROR "main data has no script asset of GameController in Game.dll:\n${printed}")
endif()
set(script ${CMAKE_MATCH_1})
if(NOT printed MATCHES "object [0-9]+ GameObject\n  m_Component = \\[{first = 4, second = &[0-9]+}, {first = 114, second = &([0-9]+)}[^\n]*\n  m_Layer = 0\n  m_Name = \"GameController\"")
  message(FATAL_ERROR "level 0 has no GameController object whose first component after its transform is a script")
endif()
set(component ${CMAKE_MATCH_1})
if(NOT printed MATCHES "object ${component} MonoBehaviour\n  m_GameObject = &[0-9]+\n  m_Enabled = (1|true)\n  m_Script = &${script}\n")
  message(FATAL_ERROR "the GameController object's component does not run the GameController script")
endif()
message("level 0 carries GameController (component ${component}, script ${script})")
