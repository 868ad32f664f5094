# The browser build's libraries, from the cache scripts/web/deps.sh fills (WEB_DEPS),
# under the names the desktop build finds them by, so the targets link the same.
# libcurl and fontconfig have no place in a page: the HTTP client is the browser's
# fetch and the font ships with the page.
set(PAIRLINK_TESTS OFF CACHE BOOL "" FORCE)
set(PAIRLINK_BENCH OFF CACHE BOOL "" FORCE)
if(NOT WEB_DEPS)
  message(FATAL_ERROR "the browser build needs -DWEB_DEPS=<folder of scripts/web/deps.sh>")
endif()
list(PREPEND CMAKE_FIND_ROOT_PATH ${WEB_DEPS})
list(PREPEND CMAKE_PREFIX_PATH ${WEB_DEPS})

find_package(SDL2 REQUIRED CONFIG)
# SDL2_image decodes PNG with its built-in stb code, yet its package asks for libpng.
add_library(PNG::PNG INTERFACE IMPORTED)
find_package(SDL2_image REQUIRED CONFIG)
find_package(SDL2_ttf REQUIRED CONFIG)
find_package(SDL2_mixer REQUIRED CONFIG)
find_package(pugixml REQUIRED CONFIG)
# Static builds export only the -static targets.
foreach(lib SDL2_image SDL2_ttf SDL2_mixer)
  if(NOT TARGET ${lib}::${lib})
    add_library(${lib}::${lib} INTERFACE IMPORTED)
    set_target_properties(${lib}::${lib} PROPERTIES INTERFACE_LINK_LIBRARIES ${lib}::${lib}-static)
  endif()
endforeach()
if(NOT TARGET SDL2::SDL2)
  add_library(SDL2::SDL2 INTERFACE IMPORTED)
  set_target_properties(SDL2::SDL2 PROPERTIES INTERFACE_LINK_LIBRARIES SDL2::SDL2-static)
endif()
if(NOT TARGET pugixml::pugixml)
  add_library(pugixml::pugixml INTERFACE IMPORTED)
  set_target_properties(pugixml::pugixml PROPERTIES INTERFACE_LINK_LIBRARIES pugixml::static)
endif()

add_library(SQLite::SQLite3 STATIC IMPORTED)
set_target_properties(SQLite::SQLite3 PROPERTIES IMPORTED_LOCATION ${WEB_DEPS}/lib/libsqlite3.a
  INTERFACE_INCLUDE_DIRECTORIES ${WEB_DEPS}/include)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES ${WEB_DEPS}/include)
add_library(CURL::libcurl INTERFACE IMPORTED)
add_library(PkgConfig::FONTCONFIG INTERFACE IMPORTED)

# What this libc++ lacks of C++20 (<coroutine>) comes from cmake/web/include.
include_directories(BEFORE SYSTEM ${CMAKE_SOURCE_DIR}/cmake/web/include)
add_compile_options(-fwasm-exceptions)
# The page is downloaded before it runs: its code is optimised for size.
set(CMAKE_C_FLAGS_RELEASE "-Oz -DNDEBUG")
set(CMAKE_CXX_FLAGS_RELEASE "-Oz -DNDEBUG")
add_link_options(-fwasm-exceptions)
set(PLATFORM_EXCLUDE "/engine/net/Curl[^/]*\\.cpp$")
set(ASSETS_AT /assets)
