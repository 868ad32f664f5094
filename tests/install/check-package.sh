#!/bin/sh
# Builds the Debian package from a configured build and checks its control data and
# contents: dependencies found from the linked libraries plus the font and libcurl
# (loaded when a request is first sent), everything under /usr, and no maintainer
# scripts that could leave something behind on removal.
# The Homepage field is the configured home page, and absent when there is none.
#   check-package.sh BUILD_DIR APP_ID VERSION [HOMEPAGE]
set -eu
build=$1 id=$2 version=$3 homepage=${4:-}
here=$(cd "$(dirname "$0")" && pwd)
tmp=$(mktemp -d /tmp/pairlink-package.XXXXXX)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

deb=$("$here/../../scripts/package.sh" --build-dir "$build" --out "$tmp")
[ -f "$deb" ] || fail "no package built"
dpkg-deb --info "$deb" > "$tmp/info"
dpkg-deb --contents "$deb" > "$tmp/contents"
field() { sed -n "s/^ $1: //p" "$tmp/info"; }
[ "$(field Package)" = pairlink ] || fail "package name '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "version '$(field Version)'"
[ "$(field Section)" = games ] || fail "section '$(field Section)'"
[ "$(field Homepage)" = "$homepage" ] || fail "homepage '$(field Homepage)', not '$homepage'"
depends=$(field Depends)
for d in fonts-wqy-microhei libcurl4 libsdl2-2.0-0 libsdl2-ttf-2.0-0 libsqlite3-0 libc6; do
    echo "$depends" | grep -q "$d" || fail "Depends lacks $d: $depends"
done
for f in ./usr/bin/pairlink ./usr/share/applications/$id.desktop \
         ./usr/share/metainfo/$id.metainfo.xml ./usr/share/icons/hicolor/512x512/apps/$id.png \
         ./usr/share/pairlink/services.json ./usr/share/pairlink/xml/levels.xml \
         ./usr/share/doc/pairlink/copyright ./usr/share/pairlink/icons/icon_20.png \
         ./usr/share/pairlink/icons_fruit/icon_20.png ./usr/share/pairlink/icons_sea/icon_20.png; do
    grep -q " $f\$" "$tmp/contents" || fail "the package lacks $f"
done
if awk '{print $6}' "$tmp/contents" | grep -v '^\./usr/' | grep -qv '^\./$'; then
    fail "files outside /usr"
fi
if grep -Eq '^ +[0-9]+ bytes, +[0-9]+ lines +\*? *(pre|post)(inst|rm)' "$tmp/info"; then
    fail "maintainer scripts in the package"
fi
echo "Debian package $(basename "$deb"): ok"
