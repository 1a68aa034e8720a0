# Generates the demo BBS into DEMO with MAKE_DEMO, only when it is not
# there: a build never writes over what the sysop has changed in it.
# RESET set: the demo is thrown away and generated afresh.
if(RESET)
  file(REMOVE_RECURSE "${DEMO}")
endif()
if(NOT EXISTS "${DEMO}/RA")
  execute_process(COMMAND "${MAKE_DEMO}" "${DEMO}" RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "make_demo could not write the demo BBS into ${DEMO}")
  endif()
  message(STATUS "The demo BBS is in ${DEMO}")
endif()
