# The layer walls: which folders the code of each folder may include, besides its own.
# A folder may also use everything the folders it names may use, so each line names
# only the next layers down. Read by CMakeLists.txt (each target's include view) and by
# CheckLayers.cmake (every include of every file, whatever its spelling).
#
# Order, bottom up: engine/base, engine/store, engine (with ads, net, gui), engine/sdl,
# engine/web (the browser backend, on engine/sdl);
# audio and data; framework; services; board and level (one layer: `Game` spans both);
# screens; scenes; app. Tests may use everything, the benchmarks everything but tests.
# The leaderboard server stands apart: engine/base and a few files of the rules.

set(LAYER_FOLDERS
    engine/base engine/store engine engine/ads engine/net engine/gui engine/sdl engine/web
    audio data framework services board level screens scenes app server
    bench tests tools/fuzz tools/assetgen)

set(LAYER_USES_engine/base "")
set(LAYER_USES_engine/store engine/base)
set(LAYER_USES_engine engine/store)
set(LAYER_USES_engine/ads engine)
set(LAYER_USES_engine/net engine)
set(LAYER_USES_engine/gui engine)
set(LAYER_USES_engine/sdl engine/gui)
set(LAYER_USES_engine/web engine/sdl)
set(LAYER_USES_audio engine)
set(LAYER_USES_data engine)
set(LAYER_USES_framework audio data)
set(LAYER_USES_services framework engine/ads engine/net engine/gui)
set(LAYER_USES_board services level)
set(LAYER_USES_level services board)
set(LAYER_USES_screens board level)
set(LAYER_USES_scenes screens)
set(LAYER_USES_app scenes engine/sdl engine/web)
set(LAYER_USES_server engine/base)
set(LAYER_USES_bench app)
set(LAYER_USES_tests app bench tools/fuzz tools/assetgen server)
set(LAYER_USES_tools/fuzz app server)

# LAYER_FILES_<folder>: single files of other layers a folder may include besides its
# layers. The server replays games on the game's pure rules, which still live among the
# scene's code in board/; it may read these and nothing else of board/ or engine/ (each
# of them includes only files of this list and the standard library).
set(LAYER_FILES_server
    board/Grid.h board/PathSearch.h board/MoveScan.h board/Deal.h board/ClearableDeal.h
    board/Solver.h board/Bonuses.h board/LevelRules.h board/LevelEnd.h engine/Random.h)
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
