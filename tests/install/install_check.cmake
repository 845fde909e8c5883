# Installs the build into an empty prefix, as a packager would, and checks what came out: every
# file in its place and covered by a licence, the desktop entry and the metainfo valid, no folder
# of the build machine inside the program, and the installed game running headless on every scene,
# also once its prefix has moved and with only $EMBERLINE_DATA to find its data.
# Given by tests/install/CMakeLists.txt: BUILD_DIR SOURCE_DIR WORK_DIR BINDIR DATADIR DATAROOTDIR
# MANDIR APP_ID DESKTOP_FILE_VALIDATE APPSTREAMCLI STRINGS.
cmake_minimum_required(VERSION 3.25)

set(problems "")
macro(problem text)
  list(APPEND problems "${text}")
endmacro()

set(prefix "${WORK_DIR}/prefix")
set(moved "${WORK_DIR}/moved prefix")
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")

execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${prefix}"
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${status}):\n${out}${err}")
endif()

# Everything a desktop and a packager look for, in its place.
set(program "${prefix}/${BINDIR}/emberline")
set(desktop "${prefix}/${DATAROOTDIR}/applications/${APP_ID}.desktop")
set(metainfo "${prefix}/${DATAROOTDIR}/metainfo/${APP_ID}.metainfo.xml")
set(expected "${program}" "${desktop}" "${metainfo}" "${prefix}/${MANDIR}/man6/emberline.6"
             "${prefix}/${DATADIR}/scenes/scene_list.json" "${prefix}/${DATADIR}/licenses/licenses.json")
foreach(size 32 48 64 128 256)
  list(APPEND expected "${prefix}/${DATAROOTDIR}/icons/hicolor/${size}x${size}/apps/emberline.png")
endforeach()
foreach(file ${expected})
  if(NOT EXISTS "${file}")
    problem("${file}: not installed")
  endif()
endforeach()
if(problems)
  list(JOIN problems "\n  " text)
  message(FATAL_ERROR "the install is incomplete:\n  ${text}")
endif()

# The validators of the desktop entry and the metainfo (packages desktop-file-utils and appstream).
function(validate tool what)
  if(NOT tool)
    set(problems ${problems} "${what}: its validator is missing; run tools/setup.sh as root" PARENT_SCOPE)
    return()
  endif()
  execute_process(COMMAND ${tool} ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    set(problems ${problems} "${what} does not validate:\n${out}${err}" PARENT_SCOPE)
  endif()
endfunction()
validate("${DESKTOP_FILE_VALIDATE}" "${desktop}" "${desktop}")
validate("${APPSTREAMCLI}" "${metainfo}" validate --no-net --pedantic "${metainfo}")

# No path of the machine that built it: two builds from different folders give the same program.
if(STRINGS)
  execute_process(COMMAND ${STRINGS} -a "${program}" OUTPUT_VARIABLE text RESULT_VARIABLE status)
  foreach(folder "${SOURCE_DIR}" "${BUILD_DIR}")
    string(FIND "${text}" "${folder}" at)
    if(NOT at EQUAL -1)
      math(EXPR from "${at} - 40")
      if(from LESS 0)
        set(from 0)
      endif()
      string(SUBSTRING "${text}" ${from} 200 context)
      problem("${program}: holds the build machine's folder ${folder}, here:\n${context}")
    endif()
  endforeach()
else()
  problem("strings is missing (package binutils); the program cannot be searched for build folders")
endif()

# Every installed file is covered by a licence: data files by the patterns of licenses.json, the
# licence texts by being named there, and the rest of the install by the game's own licences.
set(data "${prefix}/${DATADIR}")
file(READ "${data}/licenses/licenses.json" manifest)
string(JSON count LENGTH "${manifest}" licenses)
set(covering "")   # regular expressions of data-root-relative paths
set(texts "")
set(ids "")
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
  string(JSON id GET "${manifest}" licenses ${i} license)
  list(APPEND ids "${id}")
  string(JSON n LENGTH "${manifest}" licenses ${i} texts)
  math(EXPR n "${n} - 1")
  foreach(j RANGE ${n})
    string(JSON name GET "${manifest}" licenses ${i} texts ${j})
    list(APPEND texts "licenses/${name}")
    if(NOT EXISTS "${data}/licenses/${name}")
      problem("${data}/licenses/licenses.json: licenses[${i}]: texts: ${name} is not installed")
    endif()
  endforeach()
  string(JSON n LENGTH "${manifest}" licenses ${i} files)
  if(n GREATER 0)
    math(EXPR n "${n} - 1")
    foreach(j RANGE ${n})
      string(JSON pattern GET "${manifest}" licenses ${i} files ${j})
      string(REPLACE "." "\\." regex "${pattern}")
      string(REPLACE "**/" "@ANY_FOLDERS@" regex "${regex}")
      string(REPLACE "*" "[^/]*" regex "${regex}")
      string(REPLACE "@ANY_FOLDERS@" "(.*/)?" regex "${regex}")
      list(APPEND covering "^${regex}$")
    endforeach()
  endif()
endforeach()
foreach(id MIT CC-BY-4.0)
  if(NOT id IN_LIST ids)
    problem("${data}/licenses/licenses.json: no entry for the game's own licence ${id}")
  endif()
endforeach()
# Outside the data folder only the game's own files are installed: its program, desktop entry,
# metainfo and manual page (MIT) and its icons (CC BY 4.0, made by the art scripts).
set(own_files "^${BINDIR}/emberline$" "^${DATAROOTDIR}/applications/${APP_ID}\\.desktop$"
              "^${DATAROOTDIR}/metainfo/${APP_ID}\\.metainfo\\.xml$" "^${MANDIR}/man6/emberline\\.6$"
              "^${DATAROOTDIR}/icons/hicolor/[0-9]+x[0-9]+/apps/emberline\\.png$")
file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE "${prefix}" "${prefix}/*")
foreach(file ${installed})
  set(covered OFF)
  cmake_path(IS_PREFIX DATADIR "${file}" in_data)
  if(in_data)
    file(RELATIVE_PATH inside "${data}" "${prefix}/${file}")
    if(inside IN_LIST texts)
      set(covered ON)
    endif()
    foreach(regex ${covering})
      if(inside MATCHES "${regex}")
        set(covered ON)
      endif()
    endforeach()
  else()
    foreach(regex ${own_files})
      if(file MATCHES "${regex}")
        set(covered ON)
      endif()
    endforeach()
  endif()
  if(NOT covered)
    problem("${file}: installed, but no licence covers it (add it to data/licenses/licenses.json)")
  endif()
endforeach()

# The installed game, run headless from its prefix; `ok` says whether it ran cleanly.
function(run_game binary name expect_scene)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=EMBERLINE_DATA ${ARGN}
                          "${binary}" --headless --frames 30 --data-dir "${WORK_DIR}/user ${name}"
                          --report "${WORK_DIR}/${name}.json" ${scene_option}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
  if(NOT status EQUAL 0)
    set(problems ${problems} "${name}: the installed game exited with ${status}:\n${out}${err}" PARENT_SCOPE)
    return()
  endif()
  file(READ "${WORK_DIR}/${name}.json" report)
  string(JSON scene GET "${report}" scene name)
  if(NOT scene STREQUAL expect_scene)
    set(problems ${problems} "${name}: ran scene \"${scene}\", not \"${expect_scene}\"" PARENT_SCOPE)
  endif()
  string(JSON lines LENGTH "${report}" log)
  if(lines GREATER 0)
    math(EXPR lines "${lines} - 1")
    foreach(i RANGE ${lines})
      string(JSON level GET "${report}" log ${i} level)
      string(JSON message GET "${report}" log ${i} message)
      if(level STREQUAL "error")
        set(problems ${problems} "${name}: logged an error: ${message}" PARENT_SCOPE)
      endif()
    endforeach()
  endif()
endfunction()

execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=EMBERLINE_DATA "${program}" --check-data
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 300)
if(NOT status EQUAL 0)
  problem("the installed data does not pass --check-data:\n${out}${err}")
endif()

file(READ "${data}/scenes/scene_list.json" list)
string(JSON count LENGTH "${list}" scenes)
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
  string(JSON scene GET "${list}" scenes ${i})
  set(scene_option --scene "${scene}")
  run_game("${program}" "scene ${i}" "${scene}")
endforeach()
string(JSON first GET "${list}" scenes 0)

# A moved prefix still finds its data, beside its program.
set(scene_option "")
file(RENAME "${prefix}" "${moved}")
run_game("${moved}/${BINDIR}/emberline" "main menu from the moved prefix" "${first}")

# A program on its own finds the data through $EMBERLINE_DATA, and says where it looked without it.
file(MAKE_DIRECTORY "${WORK_DIR}/alone")
file(COPY "${moved}/${BINDIR}/emberline" DESTINATION "${WORK_DIR}/alone")
run_game("${WORK_DIR}/alone/emberline" "main menu through EMBERLINE_DATA" "${first}"
         "EMBERLINE_DATA=${moved}/${DATADIR}")
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=EMBERLINE_DATA "${WORK_DIR}/alone/emberline" --headless
                        --frames 1 --data-dir "${WORK_DIR}/user alone"
                RESULT_VARIABLE status ERROR_VARIABLE err TIMEOUT 60)
if(NOT status EQUAL 1 OR NOT err MATCHES "EMBERLINE_DATA")
  problem("a program without data should exit 1 and say where it looked; it exited ${status}:\n${err}")
endif()

if(problems)
  list(JOIN problems "\n  " text)
  message(FATAL_ERROR "install check:\n  ${text}")
endif()
# Two copies of the program are large; a failed check keeps them to look at.
file(REMOVE_RECURSE "${WORK_DIR}")
message(STATUS "install check: installed, validated and ran ${count} scene(s), also from a moved prefix")
