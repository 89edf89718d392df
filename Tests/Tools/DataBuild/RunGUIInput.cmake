# Runs the player on the GUI input bundle with a timeline of keys, text and a
# touch, and checks what the probe's OnGUI logged: the events in order with
# their key codes, characters and modifier bits (arrows carry the
# function-key bit 64, a held control key bit 2), the tap as a press and a
# release at its place, and the typed text copied and pasted back through
# the pasteboard.
# From frame 32 the default skin's controls are drawn in the lower left and
# frame 33 is compared with its golden (headless EGL on Mesa, the built-in
# Liberation Sans 2.1.5 from fonts-liberation2, per-channel tolerance 2):
# the skin's pictures as the art tool draws them, cut off at the clip
# rectangles (the scroll view's rows end at its edge), the picture made by
# the script sampled nearest, and the focused field's caret.
#   cmake -DPLAYER=<player> -DBUNDLE=<bundle> -DWORK=<folder> -DCOMPARE=<framecompare>
#         -DGOLDENS=<folder> -P RunGUIInput.cmake
file(REMOVE_RECURSE ${WORK}/frames)
file(MAKE_DIRECTORY ${WORK} ${WORK}/frames)
file(WRITE ${WORK}/gui.txt
  "at frame 3 text \"hi\"\n"
  "at frame 4 key 276\n"
  "at frame 5 key down 306\n"
  "at frame 5 key 99\n"
  "at frame 5 key up 306\n"
  "at frame 6 begin touch 1 at 100,200\n"
  "at frame 7 end touch 1\n"
  "at frame 8 key down 306\n"
  "at frame 8 key 118\n"
  "at frame 8 key up 306\n"
  "at frame 10 begin touch 2 at 100,155\n"
  "at frame 11 move touch 2 to 150,205\n"
  "at frame 12 end touch 2\n"
  "at frame 20 begin touch 3 at 250,75\n"
  "at frame 21 end touch 3\n"
  "at frame 23 text \"abc\"\n"
  "at frame 24 key 13\n"
  "at frame 26 begin touch 4 at 250,95\n"
  "at frame 27 end touch 4\n"
  "at frame 29 begin touch 5 at 250,55\n"
  "at frame 30 move touch 5 to 300,105\n"
  "at frame 31 end touch 5\n")
execute_process(
  COMMAND ${PLAYER} --bundle ${BUNDLE} --home ${WORK}/home --headless --clock virtual --frames 34
          --input ${WORK}/gui.txt --capture ${WORK}/frames
  RESULT_VARIABLE status
  OUTPUT_VARIABLE output
  ERROR_VARIABLE errors
  TIMEOUT 60)
message("${output}${errors}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the player ended with status ${status}")
endif()
if("${output}${errors}" MATCHES "Exception")
  message(FATAL_ERROR "a script failed")
endif()
# The default skin is the built-in "GameSkin/GameSkin.guiskin": its button
# shows "GameSkin/button.png" (11006) inside a border, text comes in the
# built-in font, and every style name a toolbar or a scrollbar derives from
# its base style is found.
if(output MATCHES "The resource (GameSkin/[^\n]*|Arial.ttf) could not be loaded")
  message(FATAL_ERROR "the built-in skin, a picture of it or the built-in font could not be loaded")
endif()
if(NOT output MATCHES "GUIProbe skin GameSkin button button border [1-9][0-9]*,[1-9][0-9]*,[1-9][0-9]*,[1-9][0-9]* font Arial missing \\[\\]")
  message(FATAL_ERROR "the default skin is not the built-in one, or misses derived styles")
endif()
if(NOT output MATCHES "GUIProbe skin styles box,button,toggle,label,textfield,textarea,window,horizontalslider,horizontalsliderthumb,verticalslider,verticalsliderthumb,horizontalscrollbar,horizontalscrollbarthumb,horizontalscrollbarleftbutton,horizontalscrollbarrightbutton,verticalscrollbar,verticalscrollbarthumb,verticalscrollbarupbutton,verticalscrollbardownbutton,scrollview\n")
  message(FATAL_ERROR "the built-in skin's twenty styles are not named by their keys")
endif()
string(REGEX MATCHALL "GUIProbe frame [0-9]+ type [^\n]*" seen "${output}")
string(REGEX REPLACE "GUIProbe frame [0-9]+ " "" seen "${seen}")
# The shell's key and text events, then the tap, in order; typed text comes
# as key presses with a character and no key code, a key's release as type
# 5. The tap's window point (100, 200) is (200, 400) in the GUI's pixels.
set(expected
  "type 4 key 0 char 104 mods 0"
  "type 4 key 0 char 105 mods 0"
  "type 4 key 276 char 0 mods 64"
  "type 5 key 276 char 0 mods 64"
  "type 4 key 306 char 0 mods 2"
  "type 4 key 99 char 0 mods 2"
  "type 5 key 99 char 0 mods 2"
  "type 5 key 306 char 0 mods 0"
  "type 0 key 0 char 0 mods 0 at 200,400"
  "type 1 key 0 char 0 mods 0 at 200,400")
list(LENGTH expected wanted)
set(index 0)
foreach(line IN LISTS expected)
  list(LENGTH seen have)
  if(index GREATER_EQUAL have)
    message(FATAL_ERROR "the probe saw ${have} events, expected at least ${wanted}: ${seen}")
  endif()
  list(GET seen ${index} got)
  string(FIND "${got}" "${line}" where)
  if(NOT where EQUAL 0)
    message(FATAL_ERROR "event ${index} was '${got}', expected '${line}'")
  endif()
  math(EXPR index "${index} + 1")
endforeach()
if(NOT output MATCHES "GUIProbe pasted 'hi'")
  message(FATAL_ERROR "the typed text did not come back through the pasteboard")
endif()
# After the tap a modal window at (100, 300) with a drag strip along its top:
# the press on the strip reaches the window's function in its own
# coordinates, and dragging by (100, 100) pixels moves it there for good.
if(NOT output MATCHES "GUIWindowProbe frame 11 rect 100,300 modal True")
  message(FATAL_ERROR "the modal window was not declared where the script put it")
endif()
if(NOT output MATCHES "GUIWindowProbe press in window 5 at 100,10")
  message(FATAL_ERROR "the press on the window did not reach its function in window coordinates")
endif()
if(NOT output MATCHES "GUIWindowProbe frame 16 rect 200,400 modal True")
  message(FATAL_ERROR "dragging did not move the window by the pointer's travel")
endif()
# From frame 18 a laid-out window at (400, 100) with a field and a button:
# a tap on the field opens the keyboard, the typed text comes back when the
# keyboard is done, a tap on the button clicks it, and a drag on the strip
# by (100, 100) pixels moves the window, keeping the size its layout gave.
if(NOT output MATCHES "GUILayoutWindowProbe rect 400,100,240,160")
  message(FATAL_ERROR "the layout window was not placed where the script put it")
endif()
if(NOT output MATCHES "GUILayoutWindowProbe text 'abc'")
  message(FATAL_ERROR "the typed text did not reach the layout window's text field")
endif()
if(NOT output MATCHES "GUILayoutWindowProbe clicked")
  message(FATAL_ERROR "the tap on the layout window's button did not click it")
endif()
if(NOT output MATCHES "GUILayoutWindowProbe rect 500,200,240,160")
  message(FATAL_ERROR "dragging did not move the layout window")
endif()
# A copy of the stored built-in skin made by Instantiate holds its own copies
# of the styles with the stored values (the button's border 6, 6, 6, 4, the
# three derived toolbar styles) over the same pictures; changing the copy
# leaves the built-in skin as stored.
if(NOT output MATCHES "GUISkinControlsProbe copy True button button border 6,6,6,4 background True custom 3 shared False")
  message(FATAL_ERROR "Instantiate did not copy the built-in skin with its stored styles")
endif()
if(NOT output MATCHES "GUISkinControlsProbe original keeps 6 0, copy has 99 77")
  message(FATAL_ERROR "changing the skin's copy changed the built-in skin")
endif()
# The skin's text field, focused by its name, keeps that focus and shows
# its caret at the end of its text in the golden frame.
if(NOT output MATCHES "GUISkinControlsProbe focused 'field' caret 5 selection 5")
  message(FATAL_ERROR "the text field focused by its name did not take the keyboard focus")
endif()
execute_process(
  COMMAND ${COMPARE} ${WORK}/frames/frame-000033.png ${GOLDENS}/skin-controls-frame-000033.png 2
  RESULT_VARIABLE compared OUTPUT_VARIABLE report ERROR_VARIABLE report)
message("${report}")
if(NOT compared EQUAL 0)
  message(FATAL_ERROR "the default skin's controls differ from their golden; the frame is kept as ${WORK}/frames/frame-000033.png")
endif()
