# SDL2 for the browser, compiled by scripts/web-deps from its own sources with SDL's
# SDL_config_emscripten.h: its CMake build spends five minutes in configure checks under emcc.
# Installed as <prefix>/lib/cmake/SDL2/SDL2Config.cmake.
get_filename_component(_quibbo_web_prefix "${CMAKE_CURRENT_LIST_DIR}/../../.." ABSOLUTE)
if(NOT TARGET SDL2::SDL2)
  add_library(SDL2::SDL2 STATIC IMPORTED)
  set_target_properties(SDL2::SDL2 PROPERTIES
    IMPORTED_LOCATION "${_quibbo_web_prefix}/lib/libSDL2.a"
    INTERFACE_INCLUDE_DIRECTORIES "${_quibbo_web_prefix}/include/SDL2"
    # Emscripten's own SDL 1 headers and JavaScript would otherwise come first.
    INTERFACE_COMPILE_OPTIONS "-sUSE_SDL=0"
    # SDL's audio and main loop call JavaScript functions that the linker cannot see; a file
    # names them, as a "$" on a command line does not survive CMake's and the shell's quoting.
    INTERFACE_LINK_OPTIONS "-sUSE_SDL=0;-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_CURRENT_LIST_DIR}/SDL2-library-functions.txt")
endif()
set(SDL2_FOUND TRUE)
