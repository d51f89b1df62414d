# The browser build's page: quibbo.html, quibbo.js, quibbo.wasm and
# quibbo.data, which holds the two fonts cut down to the letters the game writes (67 KB gzipped
# instead of 1.5 MB). Included by src/app/CMakeLists.txt when building with Emscripten.
set(QUIBBO_WEB_FONT_DIR /usr/share/fonts/truetype/dejavu CACHE PATH
    "Where the DejaVu Sans fonts to cut down for the page are (the fonts-dejavu-core package)")
find_program(PYFTSUBSET pyftsubset REQUIRED)

# Latin with its first extension, punctuation, the euro, arrows and the replacement character.
set(web_font_letters "U+0020-007E,U+00A0-017F,U+2000-206F,U+20AC,U+2122,U+2190-2199,U+FFFD")
set(web_data_dir ${CMAKE_CURRENT_BINARY_DIR}/web-data)
set(web_fonts "")
foreach(face DejaVuSans DejaVuSans-Bold)
  set(font ${web_data_dir}/fonts/${face}.ttf)
  add_custom_command(OUTPUT ${font}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${web_data_dir}/fonts
                     COMMAND ${PYFTSUBSET} ${QUIBBO_WEB_FONT_DIR}/${face}.ttf
                             --unicodes=${web_font_letters} --output-file=${font}
                     DEPENDS ${QUIBBO_WEB_FONT_DIR}/${face}.ttf
                     COMMENT "Cutting ${face} down to the letters the game writes")
  list(APPEND web_fonts ${font})
endforeach()
add_custom_target(quibbo_web_data DEPENDS ${web_fonts})
add_dependencies(quibbo quibbo_web_data)

set_target_properties(quibbo PROPERTIES SUFFIX .html LINK_DEPENDS
  "${web_fonts};${PROJECT_SOURCE_DIR}/web/pre.js;${PROJECT_SOURCE_DIR}/web/shell.html")
# Emscripten 3.1.6 crashes minifying the page (it hands htmlmin its options as one list). The page
# is our own shell; pre.js mounts the saves from IndexedDB, and FS lets the browser test read them.
target_link_options(quibbo PRIVATE
  "SHELL:--pre-js ${PROJECT_SOURCE_DIR}/web/pre.js"
  "SHELL:--shell-file ${PROJECT_SOURCE_DIR}/web/shell.html"
  -sEXPORTED_RUNTIME_METHODS=FS -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=web -sMINIFY_HTML=0 -lidbfs.js
  "SHELL:--preload-file ${web_data_dir}@/")
