# Makes the bundle a run plays on, with a scenario driver (the class named
# as its assembly) beside the controller in the start scene, and an empty
# home. Reads BUNDLE, CONTENT, ART, DATABUILD, WORK, DRIVER, DEVELOPMENT and
# OWN_BUNDLE; sets bundle, content and home.
# A run links the entries of the build's shared hosted bundle
# ("<BUNDLE>-hosted", whose scenario host adds the driver NUVRA_SCENARIO_DRIVER
# names as the scene loads), with a copy of its own of the SDK settings,
# which a run may rewrite. A development run, or one that asks for
# OWN_BUNDLE (a benchmark timing the start), builds a copy of the game's
# bundle with the driver in its start scene instead.
function(build_driver_bundle tag)
  get_filename_component(driver_class ${DRIVER} NAME_WE)
  get_filename_component(driver_name ${DRIVER} NAME)
  set(bundle ${WORK}/bundle-${tag})
  set(content ${WORK}/content-${tag})
  set(home ${WORK}/home-${tag})
  file(REMOVE_RECURSE ${bundle} ${content} ${home})
  file(MAKE_DIRECTORY ${home}/Documents)
  set(shared ${BUNDLE}-hosted)
  if(NOT DEVELOPMENT AND NOT OWN_BUNDLE AND EXISTS ${shared}/Data/mainData)
    file(MAKE_DIRECTORY ${bundle})
    file(GLOB entries RELATIVE ${shared} ${shared}/*)
    foreach(entry IN LISTS entries)
      if(entry STREQUAL "sdk-config.plist")
        file(COPY ${shared}/${entry} DESTINATION ${bundle})
      else()
        file(CREATE_LINK ${shared}/${entry} ${bundle}/${entry} SYMBOLIC)
      endif()
    endforeach()
    set(ENV{NUVRA_SCENARIO_DRIVER} ${DRIVER})
    set(bundle ${bundle} PARENT_SCOPE)
    set(content "" PARENT_SCOPE)
    set(home ${home} PARENT_SCOPE)
    return()
  endif()
  file(COPY ${BUNDLE}/ DESTINATION ${bundle})
  file(COPY ${CONTENT}/ DESTINATION ${content})
  file(COPY ${DRIVER} DESTINATION ${bundle}/Data/Managed)
  # DEVELOPMENT builds a development bundle (its development scenes too).
  set(development_option "")
  if(DEVELOPMENT)
    set(development_option --development)
  endif()
  file(APPEND ${content}/Scenes/start.scene "${driver_class}\n  + ${driver_class}\n")
  execute_process(
    COMMAND ${DATABUILD} --content ${content} ${bundle}/Data --art ${ART} ${development_option} Game.dll Assembly-NuvraScript.dll ${driver_name}
    RESULT_VARIABLE status OUTPUT_VARIABLE built ERROR_VARIABLE built TIMEOUT 900)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "the content with the driver did not build (${status}):\n${built}")
  endif()
  set(bundle ${bundle} PARENT_SCOPE)
  set(content ${content} PARENT_SCOPE)
  set(home ${home} PARENT_SCOPE)
endfunction()

# Removes the scratch bundle and content of a run that passed (each is as
# large as the game's own bundle, and a suite makes one a run); the home,
# with its frames and logs, stays. A failed run keeps all three, so it can
# be run again by hand. Reads bundle and content.
function(drop_driver_bundle)
  file(REMOVE_RECURSE ${bundle})
  if(content)
    file(REMOVE_RECURSE ${content})
  endif()
endfunction()

# Compares each frame "<tag>-<name>.png" the driver captured in its home's
# Documents with the one of that name in the golden folder, with the
# comparer's tolerance of 2; a frame that is missing or differs ends the run
# with the player's log kept, and one that differs is kept in the work
# folder's "frames". Reads home, COMPARE, WORK and the caller's log.
function(compare_driver_frames tag golden_dir)
  foreach(name IN LISTS ARGN)
    set(shot ${home}/Documents/${tag}-${name}.png)
    if(NOT EXISTS ${shot})
      fail_driver_run(${tag} "the ${name} frame was not captured")
    endif()
    execute_process(COMMAND ${COMPARE} ${shot} ${golden_dir}/${tag}-${name}.png 2
      RESULT_VARIABLE differs OUTPUT_VARIABLE compared ERROR_VARIABLE compared)
    if(NOT differs EQUAL 0)
      file(COPY ${shot} DESTINATION ${WORK}/frames)
      fail_driver_run(${tag} "the ${name} frame differs from its golden (${compared}); it is kept in ${WORK}/frames")
    endif()
  endforeach()
endfunction()

# Ends a failed run with `text`, keeping the player's whole log (the
# caller's `log`) beside its home, whose Documents hold the frames it
# captured, and naming where both are, with the server's output when the run
# had one (the caller's `server_out`). Reads WORK, home, log and server_out.
function(fail_driver_run tag text)
  set(kept ${WORK}/${tag}-player.log)
  file(WRITE ${kept} "${log}")
  set(where "the player's log is kept in ${kept}, its home and frames in ${home}")
  if(server_out)
    string(APPEND where ", the server's output in ${server_out}")
  endif()
  message(FATAL_ERROR "${text}\n${where}")
endfunction()
