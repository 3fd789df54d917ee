# Strict warnings for the project's own targets.
function(panfable_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror -Wformat=2
                                           -Wformat-security)
endfunction()
