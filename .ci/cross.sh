#!/usr/bin/env bash
# The cross builds: zenta.exe for 64-bit Windows, its unit and end-to-end tests under wine and
# its zip; the arm64 build with its tests under qemu-user; then the outputs of both against the
# x86-64 build's (.ci/cross-outputs.sh).
#   .ci/cross.sh <x86-64 zenta> <gen_list>
# wine's prefix lies in a folder of its own, removed at the end, and its server is started
# here and stopped on the way out, so nothing of wine's stays behind.
set -euo pipefail
cd "$(dirname "$0")/.."
linux=$(realpath "$1")
gen_list=$(realpath "$2")
jobs=$(nproc)

WINEPREFIX=$(mktemp -d)
export WINEPREFIX WINEDEBUG=-all WINEDLLOVERRIDES=winemenubuilder.exe=d
stop_wine() {
  wineserver -k 2>/dev/null || true
  rm -rf "$WINEPREFIX"
}
trap stop_wine EXIT
wineserver -p
wineboot -i >/dev/null 2>&1

echo "== Windows: build, unit and end-to-end tests under wine, the zip"
cmake --preset windows
cmake --build --preset windows -j "$jobs"
ctest --preset windows -j "$jobs"
(cd build/windows && rm -f zenta-*.zip && cpack -G ZIP >/dev/null)
# The listing is read once: grep -q stopping early would kill unzip with SIGPIPE, and the
# pipeline would fail without a word.
listing=$(unzip -l build/windows/zenta-1.0-win64.zip)
for file in zenta.exe README.md LICENSE zenta.txt examples/files.lst examples/zenta.cfg; do
  grep -q "zenta-1.0-win64/$file\$" <<<"$listing" || { echo "cross: the zip lacks $file"; exit 1; }
done

echo "== arm64: build, unit and end-to-end tests under qemu-user"
cmake --preset arm64
cmake --build --preset arm64 -j "$jobs"
ctest --preset arm64 -j "$jobs"

echo "== the outputs of both against the x86-64 build"
bash .ci/cross-outputs.sh "$linux" build/windows/zenta.exe build/arm64/zenta "$gen_list"
