# Copies the fonts the game draws with from their installed Debian packages
# into the bundle's data folder (never into the source tree) and writes
# beside them the record of the packages' versions that golden frames cite.
# A package that is not installed stops the build, naming it.
#   cmake -DOUT=<data folder>/Fonts -P CopyFonts.cmake
set(packages
  "fonts-liberation2|/usr/share/fonts/truetype/liberation2|LiberationSans-Regular.ttf,LiberationSans-Bold.ttf,LiberationSans-Italic.ttf,LiberationSans-BoldItalic.ttf"
  "fonts-wqy-microhei|/usr/share/fonts/truetype/wqy|wqy-microhei.ttc")
set(record "")
file(MAKE_DIRECTORY ${OUT})
foreach(entry IN LISTS packages)
  string(REPLACE "|" ";" parts "${entry}")
  string(REPLACE "," ";" parts "${parts}")
  list(GET parts 0 package)
  list(GET parts 1 folder)
  list(SUBLIST parts 2 -1 files)
  execute_process(COMMAND dpkg-query -W -f=\${Status}|\${Version} ${package}
    RESULT_VARIABLE status OUTPUT_VARIABLE answer ERROR_QUIET)
  if(NOT status EQUAL 0 OR NOT answer MATCHES "install ok installed\\|(.+)")
    message(FATAL_ERROR "the font package ${package} is not installed (Tools/setup.sh installs it)")
  endif()
  set(version ${CMAKE_MATCH_1})
  foreach(font IN LISTS files)
    if(NOT EXISTS ${folder}/${font})
      message(FATAL_ERROR "the font package ${package} ${version} has no ${folder}/${font}")
    endif()
    file(COPY_FILE ${folder}/${font} ${OUT}/${font}.copying)
    file(RENAME ${OUT}/${font}.copying ${OUT}/${font})
  endforeach()
  string(APPEND record "${package} ${version}\n")
endforeach()
file(WRITE ${OUT}/font-packages.txt.writing "${record}")
file(RENAME ${OUT}/font-packages.txt.writing ${OUT}/font-packages.txt)
