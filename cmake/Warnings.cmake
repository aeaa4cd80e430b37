# One warning set for every target of ours.
add_library(rubout_warnings INTERFACE)
target_compile_options(rubout_warnings INTERFACE -Wall -Wextra -Wpedantic -Wnon-virtual-dtor $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local>)
