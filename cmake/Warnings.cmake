# One warning set for every target of ours. ./test builds with RUBOUT_WERROR on,
# so a warning fails the build there; a local build only shows it.
option(RUBOUT_WERROR "Treat warnings of our own code as errors" OFF)
add_library(rubout_warnings INTERFACE)
target_compile_options(rubout_warnings INTERFACE -Wall -Wextra -Wpedantic -Wnon-virtual-dtor $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local>
                                                 $<$<BOOL:${RUBOUT_WERROR}>:-Werror>)
