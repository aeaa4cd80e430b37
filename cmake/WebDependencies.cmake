# The browser build's libraries: built with emscripten by scripts/build-web-libs
# into build/web-libs/install, under the names the native build finds them by.
set(RUBOUT_WEB_LIBS "${PROJECT_SOURCE_DIR}/build/web-libs/install" CACHE PATH "Libraries built for the browser")
if(NOT EXISTS "${RUBOUT_WEB_LIBS}/.built")
  message(FATAL_ERROR "the browser's libraries are not built in ${RUBOUT_WEB_LIBS}: run scripts/build-web-libs")
endif()
set(web_lib "${RUBOUT_WEB_LIBS}/lib")
set(web_include "${RUBOUT_WEB_LIBS}/include")

function(rubout_web_library name)
  add_library(${name} INTERFACE IMPORTED)
  set_target_properties(${name} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${web_include}" INTERFACE_LINK_LIBRARIES "${ARGN}")
endfunction()
rubout_web_library(SQLite::SQLite3 ${web_lib}/libsqlite3.a)
rubout_web_library(box2d::box2d ${web_lib}/libbox2d.a)
rubout_web_library(nlohmann_json::nlohmann_json)
rubout_web_library(CLI11::CLI11)
rubout_web_library(PkgConfig::SDL2 ${web_lib}/libSDL2_ttf.a ${web_lib}/libSDL2_mixer.a ${web_lib}/libharfbuzz.a
                   ${web_lib}/libfreetype.a ${web_lib}/libSDL2.a)
set_property(TARGET PkgConfig::SDL2 APPEND PROPERTY INTERFACE_INCLUDE_DIRECTORIES "${web_include}/SDL2")
# Emscripten's sysroot has SDL 1.2's SDL.h on its system path: SDL2's must come first.
set_property(TARGET PkgConfig::SDL2 PROPERTY IMPORTED_NO_SYSTEM ON)
add_library(stb INTERFACE)
target_include_directories(stb SYSTEM INTERFACE "${web_include}/stb")

# Headers the C++ library of emscripten 3.1.6 lacks (cmake/web-compat).
include_directories(SYSTEM ${CMAKE_CURRENT_LIST_DIR}/web-compat)

# The game reports bad input by throwing (JSON, the command line): catching
# needs emscripten's exception support, off by default.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# A sequence that ends hands over to the one awaiting it as a tail call
# (engine/tasks): WebAssembly's tail calls, in every current browser engine.
add_compile_options(-mtail-call)
# The C++20 names of cmake/web-compat/coroutine lead clang 14 to its experimental support, which it warns of.
add_compile_options(-Wno-deprecated-experimental-coroutine)
add_link_options(-mtail-call)
