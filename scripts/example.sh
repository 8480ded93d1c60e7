#!/usr/bin/env bash
# Builds ZENTA and runs it on the sample file list examples/files.lst with its configuration
# examples/zenta.cfg. The run works on copies in build/example/, so the repository stays
# clean; the listings and the IPF document are left there.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake --preset default
cmake --build --preset default --target zenta -j "$(nproc)"

out=build/example
rm -rf "$out"
mkdir -p "$out"
cp examples/files.lst examples/zenta.cfg "$out"/

status=0
(cd "$out" && ../default/zenta files.lst "Harbour Light BBS" /c zenta.cfg) || status=$?
echo
echo
echo "exit status: $status"
echo "output in $(pwd)/$out:"
ls -l "$out"
exit "$status"
