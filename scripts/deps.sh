#!/bin/sh
# Installs the Debian packages the game needs, with sudo when not root; does nothing
# when everything is already there.
set -e
PACKAGES="build-essential cmake ninja-build pkg-config git
libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libpng-dev
libsqlite3-dev libpugixml-dev nlohmann-json3-dev libcurl4-openssl-dev libcpp-httplib-dev
libfontconfig-dev fonts-wqy-microhei
desktop-file-utils appstream dpkg-dev
libgtest-dev libgmock-dev libbenchmark-dev
clang libclang-rt-14-dev clang-format clang-tidy libc++-14-dev libc++abi-14-dev
postgresql libpqxx-dev haproxy"

missing=""
for p in $PACKAGES; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done
[ -z "$missing" ] && exit 0

echo "Installing:$missing"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
# shellcheck disable=SC2086
$SUDO apt-get install -y -qq --no-install-recommends $missing
