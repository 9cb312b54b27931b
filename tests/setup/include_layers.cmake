# The source folders stand on floors, each building only on its own floor and those below it:
#   0 platform        our stand-ins for the system's services
#   1 platform/gui    their Qt side: card library, sound, help viewer, links, display, waits
#   2 app             settings, shared state, catalogue
#   3 engine          cards, piles, rules, moves
#   4 layout          pile layout and hit-testing
#   5 records         the records' files
#   6 window_kit      what every window uses: placement, sizes, dialog parts, captions, list
#                     widths, pick lists, button style, message boxes
#   7 drawing         the drawing of cards, piles and the table picture
#   8 dialogs         the dialogs              } siblings: neither includes the other
#   8 record_windows  the records' windows     }
#   9 main_window     the main window and its commands, with cli and main.cpp
# A file that includes one of a higher floor, or of its sibling, fails here with both names; so
# does a file in a folder that has no floor here, until it is given one.
# Usage: cmake -DSRC=<source dir>/src -P include_layers.cmake
cmake_minimum_required(VERSION 3.25)

set(floor_platform 0)
set(floor_platform/gui 1)
set(floor_app 2)
set(floor_engine 3)
set(floor_layout 4)
set(floor_records 5)
set(floor_window_kit 6)
set(floor_drawing 7)
set(floor_dialogs 8)
set(floor_record_windows 8)
set(floor_main_window 9)
set(floor_cli 9)
# main.cpp, alone at the top of the source folder.
set(floor_. 9)
# Folders on one floor that stay apart.
set(siblings dialogs record_windows)

# The folder of a file: "." for one at the top.
function(folder_of path out)
  get_filename_component(dir "${path}" DIRECTORY)
  if(dir STREQUAL "")
    set(dir ".")
  endif()
  set(${out} "${dir}" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE sources RELATIVE "${SRC}" "${SRC}/*.h" "${SRC}/*.cpp")
set(faults 0)
foreach(file IN LISTS sources)
  folder_of("${file}" folder)
  if(NOT DEFINED floor_${folder} OR (folder STREQUAL "." AND NOT file STREQUAL "main.cpp"))
    message("${file} stands in ${folder}, which has no floor: give it one here")
    math(EXPR faults "${faults} + 1")
    continue()
  endif()
  set(own ${floor_${folder}})
  file(STRINGS "${SRC}/${file}" includes REGEX "^#include \"[^\"]+\"")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" included "${line}")
    if(NOT EXISTS "${SRC}/${included}")
      continue()
    endif()
    folder_of("${included}" theirs_folder)
    if(NOT DEFINED floor_${theirs_folder})
      continue() # reported as a file of its own
    endif()
    set(theirs ${floor_${theirs_folder}})
    if(theirs GREATER own)
      message("${file} includes ${included}, which stands on a higher floor")
      math(EXPR faults "${faults} + 1")
    elseif(NOT theirs_folder STREQUAL folder AND folder IN_LIST siblings
           AND theirs_folder IN_LIST siblings)
      message("${file} includes ${included}, which stands in a sibling folder")
      math(EXPR faults "${faults} + 1")
    endif()
  endforeach()
endforeach()
if(faults GREATER 0)
  message(FATAL_ERROR "${faults} faults: includes that reach up a floor or across, files off the floors")
endif()
