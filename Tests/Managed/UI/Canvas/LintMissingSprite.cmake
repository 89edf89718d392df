# The content lint over a copy of the canvas fixture whose first sprite
# graphic names a sprite no sheet has: the lint must fail and name it.
#   cmake -DDATABUILD=<databuild> -DCONTENT=<fixture content> -DDATA=<bundle Data> -DART=<art folder>
#         -DWORK=<scratch folder> -P LintMissingSprite.cmake
file(REMOVE_RECURSE ${WORK})
file(COPY ${CONTENT}/ DESTINATION ${WORK})
file(READ ${WORK}/Scenes/start.scene scene)
string(REPLACE "sourceSprite=corners16 drawMode=Stretch" "sourceSprite=no_such_sprite drawMode=Stretch" planted "${scene}")
if(planted STREQUAL scene)
  message(FATAL_ERROR "the fixture has no stretched corners16 graphic to plant the fault in")
endif()
file(WRITE ${WORK}/Scenes/start.scene "${planted}")
execute_process(COMMAND ${DATABUILD} --lint ${WORK} ${DATA} --art ${ART} NuvraEngine.UI.dll UIPlayerFixtureScripts.dll
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
file(REMOVE_RECURSE ${WORK})
if(status EQUAL 0)
  message(FATAL_ERROR "the lint passed a sprite name no sheet has")
endif()
if(NOT "${output}${errors}" MATCHES "field 'sourceSprite' of 'SpriteGraphic': no shared asset is named 'no_such_sprite'")
  message(FATAL_ERROR "the lint failed without naming the sprite:\n${output}${errors}")
endif()
