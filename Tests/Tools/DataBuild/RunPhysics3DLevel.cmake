# Runs the player on the physics fixture bundle into its 3D step level and
# checks the cube's log: it lands on the floor once, seeing the floor's
# velocity minus its own (upwards, about the speed of a 2.5 fall: 7), and
# comes to rest with its centre half its size above the floor's top (0);
# the captured frame of the resting cube (and of the cloth beside it)
# matches its golden. A second cube
# does the same on a mesh floor out of view, and rays meet a plane and a
# quad made from code.
#   cmake -DPLAYER=<player> -DBUNDLE=<bundle> -DCOMPARE=<framecompare>
#         -DGOLDENS=<folder> -DWORK=<folder> -P RunPhysics3DLevel.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(
  COMMAND ${PLAYER} --bundle ${BUNDLE} --home ${WORK}/home --headless --clock virtual --frames 200
          --capture ${WORK}/frames
  RESULT_VARIABLE status
  OUTPUT_VARIABLE output
  ERROR_VARIABLE errors
  TIMEOUT 120)
message("${output}${errors}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the player ended with status ${status}")
endif()
foreach(bad "[Ee]xception" "couldn't be loaded" "Couldn't load physics" "illegal parameters")
  if("${output}${errors}" MATCHES "${bad}")
    message(FATAL_ERROR "the player's output has a line matching: ${bad}")
  endif()
endforeach()
string(REGEX MATCHALL "CubeProbe OnCollisionEnter [^\n]*" enters "${output}")
list(LENGTH enters enterCount)
if(NOT enterCount EQUAL 1 OR NOT enters MATCHES "OnCollisionEnter Floor relativeVelocity y ([0-9.]+)")
  message(FATAL_ERROR "expected one landing on the floor, got: ${enters}")
endif()
if(CMAKE_MATCH_1 LESS 6.5 OR CMAKE_MATCH_1 GREATER 7.5)
  message(FATAL_ERROR "the landing's relative velocity was ${CMAKE_MATCH_1}")
endif()
if(NOT output MATCHES "CubeProbe level frame 90 height ([0-9.]+)")
  message(FATAL_ERROR "no height of the resting cube")
endif()
if(CMAKE_MATCH_1 LESS 0.4995 OR CMAKE_MATCH_1 GREATER 0.5005)
  message(FATAL_ERROR "the cube rests at ${CMAKE_MATCH_1}, expected 0.5")
endif()
# The second cube lands once on the mesh floor (the cube mesh under scale,
# cooked with the scale baked in) and rests on its top as well.
string(REGEX MATCHALL "MeshProbe OnCollisionEnter [^\n]*" meshEnters "${output}")
list(LENGTH meshEnters meshEnterCount)
if(NOT meshEnterCount EQUAL 1 OR NOT meshEnters MATCHES "OnCollisionEnter MeshFloor ")
  message(FATAL_ERROR "expected one landing on the mesh floor, got: ${meshEnters}")
endif()
if(NOT output MATCHES "MeshProbe level frame 90 height ([0-9.]+)")
  message(FATAL_ERROR "no height of the cube on the mesh floor")
endif()
if(CMAKE_MATCH_1 LESS 0.4995 OR CMAKE_MATCH_1 GREATER 0.5005)
  message(FATAL_ERROR "the cube on the mesh floor rests at ${CMAKE_MATCH_1}, expected 0.5")
endif()
# A plane and a quad made from code answer rays through their mesh colliders
# (the plane's top at y = 0, the quad's face at z = 0); next to the plane's
# edge the ray goes through.
foreach(line "MeshProbe plane ray hit Plane at 5.000" "MeshProbe quad ray hit Quad at 4.000"
             "MeshProbe past the plane ray missed"
             # (3, 3) over the script's own floor, on its second triangle: the
             # mesh's texture coordinate there, the first set standing in for
             # the missing second one and for the lightmap's (no renderer);
             # on the hull, whose faces are not the mesh's, (0, 0).
             "MeshProbe texture ray hit TexMesh convex False texCoord (0.750, 0.750) texCoord2 (0.750, 0.750) lightmapCoord (0.750, 0.750) triangle 1"
             "MeshProbe texture ray hit TexMesh convex True texCoord (0.000, 0.000)"
             # A car made by a script rests on its four wheels' springs, which
             # carry its weight, and drives straight ahead under their motors.
             "WheelProbe grounded 4 on WheelFloor carrying 1.00 of the weight"
             "WheelProbe motor 300"
             # A box on a configurable joint slides down its axis to the
             # linear limit.
             "WheelProbe slider dropped 0.50"
             "WheelProbe driving straight ahead, wheels turning forward")
  string(FIND "${output}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "missing from the log: ${line}")
  endif()
endforeach()
# Out of view, a 9 x 9 flag of interactive cloth made by a script falls
# from 2 m onto a sphere of radius 1 and rests draped over it: its centre a
# thickness (0.05) above the top, its edges hanging below the top, no
# particle inside the sphere. Its parameters read back as the engine clamped
# them, each clamp logged; a second flag that can tear (its particle buffer
# twice its 81 particles) is torn by a push at its centre. A third, in the
# camera's view, rests over a ball in the golden frame.
foreach(line "ClothProbe flag particles 81 normals 81 renderer True"
             "ClothProbe clamped thickness 0.000 stretching 1.000 bending 0.000 friction 1.000 density 0.000 attachmentResponse 0.000"
             "value must be greater than 0" "value must be smaller than or equal to 1"
             "value must be greater than or equal to 0"
             "ClothProbe tearable particles 162 teared False"
             "ClothProbe torn level frame 40 teared True particles 162"
             # A skinned cloth made by a script: one coefficient per particle
             # with the defaults, a wrong count refused, and a fade out that
             # ends disabled.
             "ClothProbe skinned coefficients 81 maxDistance 0.050 sphere 0.500"
             "Number of coefficients must match number of vertices!"
             "ClothProbe skinned set maxDistance 0.250 scales -2.000 3.000"
             "ClothProbe skinned after fading out enabled False"
             # In view beside the cube, a small flag drawn with the cube's
             # material rests over a ball of radius 0.5 on the floor: its
             # centre a thickness above the ball's top (1.03), its edges
             # down towards the floor (the golden frame shows it).
             "ClothProbe shown level frame 80 centre y 1.030"
             # A flag dropped from 3 m onto a plane's mesh collider lies flat
             # on it, a thickness (0.05) above, and one onto a terrain
             # collider flat at 0.5 m lies flat a thickness above that; two
             # layers of one cloth land on a box with self-collision on and
             # stay apart, the lower a thickness (0.1) above the box.
             "ClothProbe mesh floor collider True"
             "ClothProbe mesh floor frame 80 lowest 0.050 highest 0.050"
             "ClothProbe terrain frame 80 lowest 0.550 highest 0.550"
             "ClothProbe layers frame 80 lower 0.100 upper 0.184")
  string(FIND "${output}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "missing from the log: ${line}")
  endif()
endforeach()
if(NOT output MATCHES "ClothProbe level frame 80 centre ([-0-9.]+) ([-0-9.]+) ([-0-9.]+) lowest ([-0-9.]+) highest ([-0-9.]+) nearest ([-0-9.]+)")
  message(FATAL_ERROR "no position of the resting flag")
endif()
if(CMAKE_MATCH_2 LESS 1.0 OR CMAKE_MATCH_2 GREATER 1.1 OR CMAKE_MATCH_4 GREATER 0.9 OR CMAKE_MATCH_6 LESS 1.0
   OR CMAKE_MATCH_1 LESS -0.05 OR CMAKE_MATCH_1 GREATER 0.05)
  message(FATAL_ERROR "the flag is not draped over the sphere: ${CMAKE_MATCH_0}")
endif()
execute_process(
  COMMAND ${COMPARE} ${WORK}/frames/frame-000200.png ${GOLDENS}/physics-3d-frame000200.png 2
  RESULT_VARIABLE compared
  OUTPUT_VARIABLE report)
message("${report}")
if(NOT compared EQUAL 0)
  message(FATAL_ERROR "frame 200 differs from its golden; it is kept in ${WORK}/frames")
endif()
