# Stops the wineserver of WINEPREFIX, with every Windows process it still
# runs, and waits until it is gone. A server that has ended by itself is
# what is wanted too: -k fails then, and that is no failure.
execute_process(COMMAND ${WINESERVER} -k OUTPUT_QUIET ERROR_QUIET)
execute_process(COMMAND ${WINESERVER} -w RESULT_VARIABLE waited)
if(NOT waited EQUAL 0)
  message(FATAL_ERROR "wineserver -w: ${waited}")
endif()
