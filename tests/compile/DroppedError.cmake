# A dropped error result must fail the build. Every case of the source
# drops one and must not compile, for that reason; case 0 uses them all and
# must compile, so that a failure cannot come from anything else.
#   cmake -DCOMPILER=... -DINCLUDE=... -DSOURCE=... -P DroppedError.cmake
file(STRINGS ${SOURCE} cases REGEX "^#elif CASE == [0-9]+")
list(LENGTH cases count)
if(count EQUAL 0)
  message(FATAL_ERROR "${SOURCE} has no case that drops a result")
endif()

function(compile case code output)
  execute_process(
    COMMAND ${COMPILER} -std=c++20 -fsyntax-only -Werror=unused-result -I${INCLUDE} -DCASE=${case} ${SOURCE}
    RESULT_VARIABLE result OUTPUT_VARIABLE text ERROR_VARIABLE text)
  set(${code} ${result} PARENT_SCOPE)
  set(${output} "${text}" PARENT_SCOPE)
endfunction()

compile(0 code output)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "case 0 uses every result and must compile:\n${output}")
endif()
foreach(case RANGE 1 ${count})
  compile(${case} code output)
  if(code EQUAL 0)
    message(FATAL_ERROR "case ${case} drops an error result and compiled")
  endif()
  if(NOT output MATCHES "unused-result")
    message(FATAL_ERROR "case ${case} failed, but not for the dropped result:\n${output}")
  endif()
endforeach()
message(STATUS "${count} dropped results fail the build; case 0 compiles")
