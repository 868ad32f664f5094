#!/bin/sh
# Installs a build into a temporary prefix and checks what a desktop and a player get:
# the files in their places, a desktop entry and metainfo that validate, icons of the
# sizes they claim, and the installed binary finding its own data from another folder.
#   check-install.sh BUILD_DIR APP_ID VERSION
set -eu
build=$1 id=$2 version=$3
tmp=$(mktemp -d /tmp/pairlink-install.XXXXXX)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$tmp/usr" > /dev/null
root=$tmp/usr
for f in bin/pairlink share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
         share/pairlink/services.json share/pairlink/privacy-policy.html \
         share/pairlink/xml/levels.xml share/pairlink/xml/localisation.txt \
         share/pairlink/ui/background.png share/pairlink/icons_fruit/icon_20.png \
         share/pairlink/icons_sea/icon_20.png share/doc/pairlink/copyright \
         share/doc/pairlink/LICENSE share/doc/pairlink/NOTICE; do
    [ -f "$root/$f" ] || fail "$f is not installed"
done
[ -x "$root/bin/pairlink" ] || fail "bin/pairlink is not executable"
# Width and height from the PNG header, big-endian at bytes 16..23.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{print $3*256+$4 "x" $7*256+$8}'; }
for s in 48 64 128 256 512; do
    icon=$root/share/icons/hicolor/${s}x$s/apps/$id.png
    [ -f "$icon" ] || fail "no ${s}px icon"
    [ "$(png_size "$icon")" = "${s}x$s" ] || fail "the ${s}px icon is $(png_size "$icon")"
done

desktop-file-validate "$root/share/applications/$id.desktop" || fail "desktop entry invalid"
grep -q "^Categories=Game;LogicGame;$" "$root/share/applications/$id.desktop" ||
    fail "desktop entry not in Game;LogicGame"
for lang in de es fr it ja ko pl pt ru zh_CN; do
    grep -q "^Comment\[$lang\]=" "$root/share/applications/$id.desktop" ||
        fail "desktop entry has no comment in $lang"
done
appstreamcli validate --no-net "$root/share/metainfo/$id.metainfo.xml" > "$tmp/as.log" 2>&1 ||
    { cat "$tmp/as.log" >&2; fail "metainfo invalid"; }
grep -q "<release version=\"$version\"" "$root/share/metainfo/$id.metainfo.xml" ||
    fail "metainfo has no release $version"
# The licence the metainfo names is the one the copyright file gives the code.
grep -q "<project_license>Apache-2.0</project_license>" "$root/share/metainfo/$id.metainfo.xml" ||
    fail "metainfo's project_license is not Apache-2.0"
grep -q "^License: Apache-2.0$" "$root/share/doc/pairlink/copyright" ||
    fail "copyright file gives no Apache-2.0"
cmp -s "$root/share/doc/pairlink/LICENSE" /usr/share/common-licenses/Apache-2.0 ||
    fail "LICENSE is not the Apache-2.0 text"

[ "$("$root/bin/pairlink" --version)" = "pairlink $version" ] || fail "--version"

# Started from elsewhere, with no flags: it must use the installed data, not the sources.
mkdir "$tmp/elsewhere"
cd "$tmp/elsewhere"
printf 'data %s/data\nscene Menu\nframes 5\nscreenshot %s/menu.png\nlog\nquit\n' "$tmp" "$tmp" |
    "$root/bin/pairlink" --headless --script - > "$tmp/run.log" 2>&1 ||
    { cat "$tmp/run.log" >&2; fail "the installed game failed"; }
real=$(cd "$root/share/pairlink" && pwd -P)
grep -q "assets $real, services config $real/services.json" "$tmp/run.log" ||
    { cat "$tmp/run.log" >&2; fail "the installed game did not use its installed data"; }
if grep -q "not found" "$tmp/run.log"; then cat "$tmp/run.log" >&2; fail "a resource is missing"; fi
[ "$(png_size "$tmp/menu.png")" = "1280x720" ] || fail "no screenshot of the menu"
echo "install into a prefix: ok"
