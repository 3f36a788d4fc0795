#!/bin/sh
# Installs the Debian packages the build and the tests need, when any is missing.
# shared-mime-info: the kinds of files the file dialog names, in Castilian and Basque.
# xdg-utils and dillo: Help > Instructions opens its page through xdg-open in a
# web browser, dillo where the desktop has none.
set -e
PKGS="build-essential cmake ninja-build pkg-config qt6-base-dev qt6-base-dev-tools qt6-svg-dev
libgl-dev libsqlite3-dev sqlite3 libzint-dev libminizip-dev zlib1g-dev libgtest-dev
fonts-liberation poppler-utils libzxing-dev unzip zip libxml2-utils xvfb x11-utils shared-mime-info
xdg-utils dillo"
# `install-deps.sh clang` or `install-deps.sh fuzz`: Debian's default clang, with
# libFuzzer and the sanitizer runtimes, and llvm-symbolizer for readable reports.
case "$1" in
  clang|fuzz) PKGS="$PKGS clang libclang-rt-dev llvm" ;;
esac
missing=""
for p in $PKGS; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
echo "Installing:$missing"
if [ "$(id -u)" = 0 ]; then SUDO=""; else SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends $missing
