# The browser build's own part: the browser backend, and the game linked as a page
# (pairlink.js, pairlink.wasm, and pairlink.data holding the assets the first screen
# needs, the service settings and the font subset; scripts/web.sh packs the rest of the
# assets in a second file fetched after the first frame) and turns them into the site.
option(PAIRLINK_WEB_TEST_HOOKS "The page answers driver commands (browser tests only)" OFF)
if(NOT WEB_FONT)
  message(FATAL_ERROR "the browser build needs -DWEB_FONT=<the font subset to ship>")
endif()
if(NOT WEB_ASSETS)
  set(WEB_ASSETS ${CMAKE_SOURCE_DIR}/assets)
endif()

target_compile_definitions(engine_sdl PRIVATE PAIRLINK_FONT_FILE="/fonts/game.ttf")
layer_library(engine_web engine/web)
target_link_libraries(engine_web PUBLIC engine_sdl)
target_link_libraries(app PUBLIC engine_web)
target_compile_definitions(app PUBLIC PAIRLINK_HAS_WEB=1)
if(PAIRLINK_WEB_TEST_HOOKS)
  target_compile_definitions(app PRIVATE PAIRLINK_WEB_TEST_HOOKS=1)
endif()

# CMake and Ninja would mangle the '$' of these names on a command line.
set(WEB_RSP ${CMAKE_BINARY_DIR}/web-link.rsp)
file(WRITE ${WEB_RSP}
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=['$autoResumeAudioContext','$dynCall']\n")
set(WEB_RUNTIME "['FS']")
if(PAIRLINK_WEB_TEST_HOOKS)
  set(WEB_RUNTIME "['FS','ccall']")
endif()
# -Oz at the link too: wasm-opt and the JS minifier shrink what the page downloads.
target_link_options(pairlink PRIVATE
  "@${WEB_RSP}"
  -Oz
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=33554432
  -sENVIRONMENT=web
  -sFORCE_FILESYSTEM=1
  -sEXPORTED_RUNTIME_METHODS=${WEB_RUNTIME}
  -lidbfs.js
  "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/web/pre.js"
  "SHELL:--preload-file ${WEB_ASSETS}@/assets"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/config/services.json@/config/services.json"
  "SHELL:--preload-file ${WEB_FONT}@/fonts/game.ttf")
set_property(TARGET pairlink APPEND PROPERTY LINK_DEPENDS
  ${CMAKE_SOURCE_DIR}/web/pre.js ${WEB_FONT} ${CMAKE_SOURCE_DIR}/config/services.json)
# The package is made again whenever what it holds changes (site.py writes the stamp).
if(EXISTS ${WEB_ASSETS}.stamp)
  set_property(TARGET pairlink APPEND PROPERTY LINK_DEPENDS ${WEB_ASSETS}.stamp)
endif()
set_target_properties(pairlink PROPERTIES SUFFIX .js)
