# The game started in a window where there is no display, or no sound device: each says so in words instead of
# running on with nothing shown or nothing heard. ctest names the dummy drivers, which count as asked for; the cases
# without a display take away every name SDL could find one by.
#   -DPROGRAM=... -DWORK=...
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/datos)
file(WRITE ${WORK}/salir.txt "exit\n")
set(sin_pantalla --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=XDG_RUNTIME_DIR)
set(ventana ${PROGRAM} --data-dir ${WORK}/datos --script ${WORK}/salir.txt)

# caso(RC ENV...  -- ARGS...): ARGS run with the environment changed by ENV exit with RC; the output is in `salida`.
function(caso rc)
  list(FIND ARGN -- corte)
  list(SUBLIST ARGN 0 ${corte} entorno)
  math(EXPR desde "${corte} + 1")
  list(SUBLIST ARGN ${desde} -1 orden)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env ${entorno} ${orden}
                  RESULT_VARIABLE got OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
  string(REPLACE ";" " " linea "${entorno} ${orden}")
  if(NOT got STREQUAL "${rc}")
    message(FATAL_ERROR "${linea}\nexited with ${got}, expected ${rc}:\n${out}${err}")
  endif()
  set(salida "${out}${err}" PARENT_SCOPE)
  set(linea "${linea}" PARENT_SCOPE)
endfunction()

# dice(TEXT) / calla(TEXT): the last case printed TEXT / did not.
function(dice texto)
  string(FIND "${salida}" "${texto}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${linea}\nprinted no \"${texto}\":\n${salida}")
  endif()
endfunction()
function(calla texto)
  string(FIND "${salida}" "${texto}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "${linea}\nprinted \"${texto}\":\n${salida}")
  endif()
endfunction()

# veces(TEXT N): the last case printed TEXT N times.
function(veces texto n)
  string(REGEX MATCHALL "${texto}" vistas "${salida}")
  list(LENGTH vistas got)
  if(NOT got EQUAL n)
    message(FATAL_ERROR "${linea}\nprinted \"${texto}\" ${got} times, expected ${n}:\n${salida}")
  endif()
endfunction()

# No display and no driver asked for (unset, or named empty, which SDL takes the same way): SDL would fall back on a
# driver that shows nothing. The game says there is no display and how to run without one, and fails.
foreach(driver --unset=SDL_VIDEODRIVER SDL_VIDEODRIVER=)
  caso(1 ${sin_pantalla} ${driver} SDL_AUDIODRIVER=dummy -- ${ventana})
  dice("No display to show the game on")
  dice("--headless")
  dice("xvfb-run")
  calla("0 passed")
endforeach()
# Headless it needs none.
caso(0 ${sin_pantalla} --unset=SDL_VIDEODRIVER -- ${ventana} --headless)
dice("0 passed, 0 failed")

# A driver asked for by name is taken as it is, even one that shows nothing.
caso(0 ${sin_pantalla} SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy -- ${ventana})
dice("0 passed, 0 failed")
calla("No display")
calla("No sound")

# No sound device: one line that the game plays without sound, with SDL's reason (which names the driver), and the
# game plays on.
caso(0 SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=ninguno -- ${ventana})
dice("0 passed, 0 failed")
dice("No sound: ")
dice("'ninguno'")
veces("the game plays without sound" 1)
# A restart keeps to that one line.
file(WRITE ${WORK}/reiniciar.txt "restart\nexit\n")
caso(0 SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=ninguno -- ${PROGRAM} --data-dir ${WORK}/datos --script ${WORK}/reiniciar.txt)
veces("the game plays without sound" 1)
# Headless opens no sound device by design: nothing to say.
caso(0 SDL_AUDIODRIVER=ninguno -- ${ventana} --headless)
calla("No sound")
