# The AddressSanitizer build (-DNUVRA_ASAN=ON), in a build folder of its own:
#
#   cmake -S . -B build-asan -G Ninja -DNUVRA_ASAN=ON
#   cmake --build build-asan && (cd build-asan && ctest)
#
# The sanitizer must see every heap block, so global new and delete stay the
# system's (NUVRA_ENGINE_NEW_DELETE is switched off for the whole build). Its
# run-time options are compiled into every executable (AsanDefaultOptions.c),
# so CTest, the build's own data tool and a player started by hand all run
# with them; ASAN_OPTIONS in the environment still overrides each one.
# The ThreadSanitizer build (-DNUVRA_TSAN=ON), also in a folder of its own,
# for the threaded parts: the sensor queue, the game pads and the message
# queues. Not part of the normal run:
#
#   cmake -S . -B build-tsan -G Ninja -DNUVRA_TSAN=ON
#   cmake --build build-tsan --target ShellTests
#   build-tsan/tests/ShellTests --gtest_filter='MotionSensor*:SensorState*:ScriptMessage*:DeferredEvent*'
if(NUVRA_TSAN)
  if(NUVRA_ASAN)
    message(FATAL_ERROR "NUVRA_TSAN and NUVRA_ASAN cannot be combined")
  endif()
  set(NUVRA_ENGINE_NEW_DELETE OFF)
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()

if(NOT NUVRA_ASAN)
  return()
endif()

if(NUVRA_ENGINE_NEW_DELETE)
  message(STATUS "NUVRA_ASAN: global new/delete stay the system's")
  set(NUVRA_ENGINE_NEW_DELETE OFF)
endif()
add_compile_options(-fsanitize=address -fno-omit-frame-pointer)
add_link_options(-fsanitize=address)

# nuvra_add_sanitizer_options(<dir>)
#   Adds the compiled-in run-time options to every executable made in <dir>
#   and the folders below it. Called once at the end of the top-level list,
#   when every target exists.
function(nuvra_add_sanitizer_options dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE")
      target_sources(${target} PRIVATE ${CMAKE_SOURCE_DIR}/cmake/AsanDefaultOptions.c)
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    nuvra_add_sanitizer_options(${subdir})
  endforeach()
endfunction()
