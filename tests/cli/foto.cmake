# A script run by hand from any folder (the top of the source tree, say) leaves nothing there: a shot named without
# a folder is written in the documents folder (--data-dir).
#   -DPROGRAM=... -DWORK=...
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/datos ${WORK}/desde)
file(WRITE ${WORK}/foto.txt "wait 100\nshot foto.png\n")
execute_process(COMMAND ${PROGRAM} --headless --data-dir ${WORK}/datos --script ${WORK}/foto.txt
                WORKING_DIRECTORY ${WORK}/desde RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the run exited with ${rc}:\n${out}${err}")
endif()
file(GLOB_RECURSE dejado RELATIVE ${WORK}/desde ${WORK}/desde/*)
if(dejado)
  message(FATAL_ERROR "the run left ${dejado} in the folder it was started from")
endif()
foreach(foto foto.png)
  if(NOT EXISTS ${WORK}/datos/${foto})
    message(FATAL_ERROR "no ${foto} in the documents folder")
  endif()
endforeach()
