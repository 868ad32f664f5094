# The layer walls: which folders the code of each folder may include, besides its own.
# A folder may also use everything the folders it names may use, so each line names
# only the next layers down. Read by CMakeLists.txt (each target's include view) and by
# CheckLayers.cmake (every include of every file, whatever its spelling).
#
# Order, bottom up: engine/base, engine/store, engine (with ads, net, gui), engine/null
# (the backend with no platform library), engine/sdl, engine/web (the browser backend,
# on engine/sdl); model (the game's plain rules and state, on engine/base alone);
# audio and data; framework; services; board and level (one layer: `Game` spans both);
# screens; scenes; app. Tests may use everything, the benchmarks everything but tests
# except tests/support, the helpers the two share. The leaderboard server stands apart,
# on the model alone.

set(LAYER_FOLDERS
    engine/base engine/store engine engine/ads engine/net engine/gui engine/null engine/sdl
    engine/web
    model audio data framework services board level screens scenes app server
    tests/support bench tests tools/fuzz tools/assetgen)

set(LAYER_USES_engine/base "")
set(LAYER_USES_engine/store engine/base)
set(LAYER_USES_engine engine/store)
set(LAYER_USES_engine/ads engine)
set(LAYER_USES_engine/net engine)
set(LAYER_USES_engine/gui engine)
set(LAYER_USES_engine/null engine)
set(LAYER_USES_engine/sdl engine/gui)
set(LAYER_USES_engine/web engine/sdl)
set(LAYER_USES_audio engine)
set(LAYER_USES_model engine/base)
set(LAYER_USES_data engine model)
set(LAYER_USES_framework audio data)
set(LAYER_USES_services framework engine/ads engine/net engine/gui)
set(LAYER_USES_board services level)
set(LAYER_USES_level services board)
set(LAYER_USES_screens board level)
set(LAYER_USES_scenes screens)
set(LAYER_USES_app scenes engine/null engine/sdl engine/web)
set(LAYER_USES_server model)
set(LAYER_USES_tests/support app)
set(LAYER_USES_bench app tests/support)
set(LAYER_USES_tests app bench tests/support tools/fuzz tools/assetgen server)
set(LAYER_USES_tools/fuzz app server)
set(LAYER_USES_tools/assetgen "")

# LAYER_ALLOWED_<folder>: the folder itself and every folder below it.
foreach(_folder IN LISTS LAYER_FOLDERS)
  set(_seen ${_folder})
  set(_todo ${LAYER_USES_${_folder}})
  while(_todo)
    list(POP_FRONT _todo _next)
    if(NOT _next IN_LIST _seen)
      list(APPEND _seen ${_next})
      list(APPEND _todo ${LAYER_USES_${_next}})
    endif()
  endwhile()
  set(LAYER_ALLOWED_${_folder} ${_seen})
endforeach()
unset(_seen)
unset(_todo)
unset(_next)
