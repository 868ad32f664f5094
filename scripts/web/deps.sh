#!/usr/bin/env bash
# Builds the libraries the browser build links, once, into a cache folder: SDL2,
# SDL2_image (PNG through its built-in stb decoder), SDL2_ttf (FreeType with only its
# TrueType driver and no hinting, no HarfBuzz),
# SDL2_mixer (WAV, and Ogg Vorbis through its built-in stb decoder), FreeType, pugixml
# and the SQLite amalgamation, all static for WebAssembly and optimised for size. The
# sources are Debian's own source packages, fetched through a private apt configuration
# so the system's apt sources stay as they are. Emscripten's ports would download from
# elsewhere, so they are not used.
#
#   scripts/web/deps.sh PREFIX      (the libraries end up in PREFIX/lib, PREFIX/include)
set -euo pipefail
PREFIX=$1
STAMP="$PREFIX/.complete-v4"
[ -f "$STAMP" ] && exit 0

WORK="$PREFIX.work"
rm -rf "$PREFIX" "$WORK"
mkdir -p "$PREFIX" "$WORK/src" "$WORK/apt/lists/partial" "$WORK/apt/cache/archives/partial" \
    "$WORK/apt/parts"
JOBS=${JOBS:-$(nproc)}
export NODE_PATH=/usr/share/nodejs

# Source lines of our own, next to the system's binary ones.
KEY=/usr/share/keyrings/debian-archive-keyring.gpg
cat >"$WORK/apt/sources.list" <<SRC
deb-src [signed-by=$KEY] http://deb.debian.org/debian bookworm main
deb-src [signed-by=$KEY] http://deb.debian.org/debian bookworm-updates main
deb-src [signed-by=$KEY] http://deb.debian.org/debian-security bookworm-security main
SRC
cat >"$WORK/apt/apt.conf" <<CONF
Dir::Etc::SourceList "$WORK/apt/sources.list";
Dir::Etc::SourceParts "$WORK/apt/parts";
Dir::State::Lists "$WORK/apt/lists";
Dir::Cache "$WORK/apt/cache";
APT::Sandbox::User "$(id -un)";
CONF
export APT_CONFIG="$WORK/apt/apt.conf"
apt-get update -qq
cd "$WORK/src"
apt-get source -qq libsdl2 libsdl2-image libsdl2-ttf libsdl2-mixer freetype pugixml sqlite3 \
    >/dev/null
unset APT_CONFIG

src() { find "$WORK/src" -maxdepth 1 -type d -name "$1-[0-9]*" | head -1; }
CFLAGS_OPT="-Os"
cmake_lib() {  # folder, then CMake options
    local dir=$1
    shift
    emcmake cmake -S "$dir" -B "$dir/build-web" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$PREFIX" -DCMAKE_PREFIX_PATH="$PREFIX" \
        -DCMAKE_FIND_ROOT_PATH="$PREFIX" -DBUILD_SHARED_LIBS=OFF \
        -DCMAKE_C_FLAGS="$CFLAGS_OPT" -DCMAKE_CXX_FLAGS="$CFLAGS_OPT" "$@" >/dev/null
    cmake --build "$dir/build-web" -j "$JOBS" >/dev/null
    cmake --install "$dir/build-web" >/dev/null
}

echo "web deps: SDL2"
# Without the blitters the page never needs: YUV, RLE, bitmaps under 8 bits, RGB565 and
# the generated blend-and-scale ones (the generic blitter still does what they did, for
# the software renderer the page falls back to without WebGL); no offscreen, dummy or
# disk drivers, which a page never selects.
SDL_LEAN="-DSDL_HAVE_YUV=0 -DSDL_HAVE_RLE=0 -DSDL_HAVE_BLIT_0=0 -DSDL_HAVE_BLIT_N_RGB565=0
    -DSDL_HAVE_BLIT_AUTO=0"
CFLAGS_OPT="-Os $(echo $SDL_LEAN)" cmake_lib "$(src libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON \
    -DSDL_TEST=OFF -DSDL_THREADS=OFF -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_SENSOR=OFF \
    -DSDL_HIDAPI=OFF -DSDL_POWER=OFF -DSDL_LOCALE=OFF -DSDL_MISC=OFF -DSDL_OPENGL=OFF \
    -DSDL_OPENGLES=ON -DSDL_OFFSCREEN=OFF -DSDL_DUMMYVIDEO=OFF -DSDL_DUMMYAUDIO=OFF \
    -DSDL_DISKAUDIO=OFF
echo "web deps: FreeType"
# The page's one font is a TrueType subset without hinting instructions: the TrueType
# driver and the smooth renderer are all it needs, without the bytecode interpreter,
# the auto-hinter, variations, embedded bitmaps, colour or compressed fonts.
FT=$(src freetype)
cat >"$FT/include/freetype/config/ftmodule.h" <<'MODULES'
FT_USE_MODULE( FT_Driver_ClassRec, tt_driver_class )
FT_USE_MODULE( FT_Module_Class, sfnt_module_class )
FT_USE_MODULE( FT_Renderer_Class, ft_smooth_renderer_class )
MODULES
for opt in FT_CONFIG_OPTION_USE_LZW FT_CONFIG_OPTION_USE_ZLIB FT_CONFIG_OPTION_MAC_FONTS \
    FT_CONFIG_OPTION_GUESSING_EMBEDDED_RFORK FT_CONFIG_OPTION_INCREMENTAL FT_CONFIG_OPTION_SVG \
    TT_CONFIG_OPTION_EMBEDDED_BITMAPS TT_CONFIG_OPTION_COLOR_LAYERS \
    TT_CONFIG_OPTION_BYTECODE_INTERPRETER TT_CONFIG_OPTION_SUBPIXEL_HINTING \
    TT_CONFIG_OPTION_GX_VAR_SUPPORT TT_CONFIG_OPTION_BDF; do
    sed -i "s|^#define $opt\b.*|/* #undef $opt */|" "$FT/include/freetype/config/ftoption.h"
done
cmake_lib "$FT" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
echo "web deps: SDL2_image"
cmake_lib "$(src libsdl2-image)" -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
    -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_AVIF=OFF \
    -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_BMP=OFF \
    -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF \
    -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XCF=OFF \
    -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF
echo "web deps: SDL2_ttf"
cmake_lib "$(src libsdl2-ttf)" -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF \
    -DSDL2TTF_HARFBUZZ=OFF
echo "web deps: SDL2_mixer"
cmake_lib "$(src libsdl2-mixer)" -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
    -DSDL2MIXER_WAVE=ON -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
    -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=STB
echo "web deps: pugixml"
cmake_lib "$(src pugixml)" -DPUGIXML_BUILD_TESTS=OFF

# Debian's SQLite source has no amalgamation: make it natively, then compile it alone.
# Without what the game's store never asks for: SQL JSON, window and UTF-16 functions,
# CTEs, upserts, foreign keys, generated columns, ANALYZE, REINDEX, EXPLAIN, incremental
# blobs, shared cache, tracing, the deprecated calls. The parser and its keywords are
# made with the same options, so they know nothing of what is left out.
echo "web deps: SQLite"
SQL=$(src sqlite3)
SQL_OPTS="-DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_OMIT_JSON -DSQLITE_OMIT_UTF16
    -DSQLITE_OMIT_WINDOWFUNC -DSQLITE_OMIT_CTE -DSQLITE_OMIT_UPSERT -DSQLITE_OMIT_FOREIGN_KEY
    -DSQLITE_OMIT_GENERATED_COLUMNS -DSQLITE_OMIT_ANALYZE -DSQLITE_OMIT_REINDEX
    -DSQLITE_OMIT_EXPLAIN -DSQLITE_OMIT_INCRBLOB -DSQLITE_OMIT_AUTHORIZATION
    -DSQLITE_OMIT_INTROSPECTION_PRAGMAS -DSQLITE_OMIT_SHARED_CACHE -DSQLITE_OMIT_DEPRECATED
    -DSQLITE_OMIT_PROGRESS_CALLBACK -DSQLITE_OMIT_DECLTYPE -DSQLITE_OMIT_COMPLETE
    -DSQLITE_OMIT_GET_TABLE -DSQLITE_OMIT_TRACE -DSQLITE_OMIT_COMPILEOPTION_DIAGS
    -DSQLITE_OMIT_DESERIALIZE -DSQLITE_UNTESTABLE"
SQL_OPTS=$(echo $SQL_OPTS)
(cd "$SQL" && ./configure --disable-tcl >/dev/null && make -j "$JOBS" sqlite3.c OPTS="$SQL_OPTS" \
    >/dev/null)
mkdir -p "$PREFIX/lib" "$PREFIX/include"
# shellcheck disable=SC2086
emcc $CFLAGS_OPT -DSQLITE_THREADSAFE=0 -DSQLITE_DEFAULT_MEMSTATUS=0 -DSQLITE_MAX_EXPR_DEPTH=0 \
    $SQL_OPTS -c "$SQL/sqlite3.c" -o "$WORK/sqlite3.o"
emar rcs "$PREFIX/lib/libsqlite3.a" "$WORK/sqlite3.o"
cp "$SQL/sqlite3.h" "$PREFIX/include/"

# Header-only JSON: the system's copy (nlohmann-json3-dev) serves both builds.
cp -r /usr/include/nlohmann "$PREFIX/include/"

rm -rf "$WORK"
touch "$STAMP"
echo "web deps: done in $PREFIX"
