# SDL2_ttf for the browser: its one source file compiled by scripts/web-deps against the wasm
# SDL2 and FreeType. Installed as <prefix>/lib/cmake/SDL2_ttf/SDL2_ttfConfig.cmake.
get_filename_component(_quibbo_web_prefix "${CMAKE_CURRENT_LIST_DIR}/../../.." ABSOLUTE)
if(NOT TARGET SDL2_ttf::SDL2_ttf)
  add_library(SDL2_ttf::SDL2_ttf STATIC IMPORTED)
  set_target_properties(SDL2_ttf::SDL2_ttf PROPERTIES
    IMPORTED_LOCATION "${_quibbo_web_prefix}/lib/libSDL2_ttf.a"
    INTERFACE_INCLUDE_DIRECTORIES "${_quibbo_web_prefix}/include/SDL2"
    INTERFACE_LINK_LIBRARIES "${_quibbo_web_prefix}/lib/libfreetype.a")
endif()
set(SDL2_ttf_FOUND TRUE)
