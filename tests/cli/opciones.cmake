# The program's command line as a player meets it: help, values after an equals sign, options given wrong, a
# language without texts, a folder of art that is not there, is a file or holds none. Each case runs the program and
# checks its exit status and what it printed.
#   -DPROGRAM=... -DWORK=...
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/datos ${WORK}/sin-arte)
file(WRITE ${WORK}/salir.txt "exit\n")

# caso(RC TEXT ARGS...): the program run with ARGS exits with RC and prints TEXT (stdout or stderr).
function(caso rc texto)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE got OUTPUT_VARIABLE out ERROR_VARIABLE err)
  string(REPLACE ";" " " linea "${ARGN}")
  if(NOT got STREQUAL "${rc}")
    message(FATAL_ERROR "${linea}\nexited with ${got}, expected ${rc}:\n${out}${err}")
  endif()
  string(FIND "${out}${err}" "${texto}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${linea}\nprinted no \"${texto}\":\n${out}${err}")
  endif()
  set(salida "${out}${err}" PARENT_SCOPE)
endfunction()

set(jugar ${PROGRAM} --headless --data-dir ${WORK}/datos --script ${WORK}/salir.txt)

# Help: the usage, then a line for each option saying what it does.
foreach(ayuda --help -h)
  caso(0 "usage: " ${PROGRAM} ${ayuda})
  foreach(opcion "--headless  " "--data-dir DIR  " "--assets DIR  " "--lang CODE  " "--seed N  " "--scale S  "
                 "--script FILE  " "--list-screens  " "--help  ")
    string(FIND "${salida}" "\n  ${opcion}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${ayuda} has no line for ${opcion}:\n${salida}")
    endif()
  endforeach()
endforeach()

# A value joined to its option by an equals sign is taken as the one after it.
caso(0 "0 passed, 0 failed" ${PROGRAM} --headless --data-dir=${WORK}/datos --script=${WORK}/salir.txt --scale=2
     --seed=7 --lang=es)
caso(2 "--scale 0: S is" ${PROGRAM} --scale=0)
caso(2 "--headless=yes: --headless takes no value" ${PROGRAM} --headless=yes)
caso(0 "A value may also follow its option after an equals sign: --scale=2" ${PROGRAM} --help)

# An option given wrong names itself and what it takes.
caso(2 "--lang needs a value: --lang CODE" ${PROGRAM} --lang --script x.txt)
caso(2 "--script needs a value" ${PROGRAM} --headless --script)
caso(2 "--scale 0: S is the device pixels per content unit, a number above 0 and at most 16" ${PROGRAM} --scale 0)
caso(2 "--scale nan: S is" ${PROGRAM} --scale nan)
caso(2 "--seed -3: N is a whole number" ${PROGRAM} --seed -3)
caso(2 "unknown option --fly" ${PROGRAM} --fly)

# A language the game has no texts in plays in English and says so; one it has says nothing.
caso(0 "--lang fr: there are no texts in that language; English is used in its place" ${jugar} --lang fr)
caso(0 "0 passed, 0 failed" ${jugar} --lang es-MX)
string(FIND "${salida}" "English is used" at)
if(NOT at EQUAL -1)
  message(FATAL_ERROR "--lang es-MX was taken for a language without texts:\n${salida}")
endif()

# A folder of art that is not there stops the run before it starts, whichever names it.
caso(2 "--assets ${WORK}/nada: no such folder" ${jugar} --assets ${WORK}/nada)
caso(2 "SELVA_ASSETS ${WORK}/nada: no such folder" ${CMAKE_COMMAND} -E env SELVA_ASSETS=${WORK}/nada ${jugar})
# A file is not taken for a folder that is missing.
file(WRITE ${WORK}/archivo "")
caso(2 "--assets ${WORK}/archivo: not a folder" ${jugar} --assets ${WORK}/archivo)
caso(2 "SELVA_ASSETS ${WORK}/archivo: not a folder" ${CMAKE_COMMAND} -E env SELVA_ASSETS=${WORK}/archivo ${jugar})
# One without Graficos/ or Audio/ is one line naming it, not a line for each missing file, and the game plays on.
caso(0 "No pictures or sounds in ${WORK}/sin-arte: it holds neither Graficos/ nor Audio/" ${jugar}
     --assets ${WORK}/sin-arte)
string(REGEX MATCH "Missing (picture|sound)[^\n]*" falta "${salida}")
if(falta)
  message(FATAL_ERROR "a folder without art was reported again file by file: ${falta}")
endif()
caso(0 "No pictures or sounds in ${WORK}/sin-arte" ${CMAKE_COMMAND} -E env SELVA_ASSETS=${WORK}/sin-arte ${jugar})
# With either of them there, the art is taken as it is, and each file it lacks is named.
file(MAKE_DIRECTORY ${WORK}/con-audio/Audio)
caso(0 "Missing picture: Graficos/" ${jugar} --assets ${WORK}/con-audio)
string(FIND "${salida}" "No pictures or sounds" at)
if(NOT at EQUAL -1)
  message(FATAL_ERROR "a folder with Audio/ was reported as holding no art:\n${salida}")
endif()
