# Runs one script headless in a fresh, empty data folder and fails the test when the run does.
# -DPROGRAM=... -DSCRIPT=... -DWORK=...
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
string(REGEX REPLACE "\\.txt$" ".datos.txt" SAVE ${SCRIPT})
if(EXISTS ${SAVE})
  configure_file(${SAVE} ${WORK}/datos.txt COPYONLY)
endif()
execute_process(COMMAND ${PROGRAM} --headless --data-dir ${WORK} --script ${SCRIPT}
                WORKING_DIRECTORY ${WORK} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "script ${SCRIPT} exited with ${rc}")
endif()
