# Compiles a source that holds only `#include "HEADER"` with the include folders INCLUDES
# (separated by |). EXPECT=found: it must compile. EXPECT=missing: it must fail, and the
# compiler must say that it cannot find HEADER, so that some other fault does not pass for it.
file(MAKE_DIRECTORY ${WORK})
set(source ${WORK}/probe.cpp)
file(WRITE ${source} "#include \"${HEADER}\"\n")
string(REPLACE "|" ";" folders "${INCLUDES}")
list(TRANSFORM folders PREPEND -I)
execute_process(COMMAND ${COMPILER} -std=c++20 -fsyntax-only ${folders} ${source}
  RESULT_VARIABLE status ERROR_VARIABLE errors OUTPUT_VARIABLE output)

if(EXPECT STREQUAL "found")
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${HEADER} does not compile here:\n${errors}")
  endif()
elseif(EXPECT STREQUAL "missing")
  string(REGEX MATCH "${HEADER}[^\n]*(No such file or directory|file not found)" refused
         "${errors}")
  if(status EQUAL 0)
    message(FATAL_ERROR "${HEADER} was found: a module reaches a header of a module above it")
  elseif(NOT refused)
    message(FATAL_ERROR "the probe failed, but not for want of ${HEADER}:\n${errors}")
  endif()
else()
  message(FATAL_ERROR "EXPECT is found or missing, not '${EXPECT}'")
endif()
