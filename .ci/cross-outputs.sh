#!/usr/bin/env bash
# The Windows exe (under wine) and the arm64 binary (under qemu-user) write the same bytes as
# the x86-64 Linux build, and say the same on the console (the exe's CR LF taken as LF): five
# real lists and the generated 10 MB list, each plain, with /split and with /html. Where the
# real lists are not beside the clone (../shared/real-lists), the generated 1 MB list and the
# example stand in for them.
#   .ci/cross-outputs.sh <zenta> <zenta.exe> <arm64 zenta> <gen_list>
set -euo pipefail
cd "$(dirname "$0")/.."
linux=$(realpath "$1")
windows=$(realpath "$2")
arm64=$(realpath "$3")
gen_list=$(realpath "$4")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

inputs=()
real=../shared/real-lists
if [ -d "$real" ]; then
  for name in beehive-availist walnut-cpm-cdindex genie-cpm-roundtable computercountry-ra-boxes \
              cybahq-superbbs-fbutil; do
    mkdir "$work/$name"
    cp "$real/$name/list.lst" "$real/$name/zenta.cfg" "$work/$name/"
    inputs+=("$name")
  done
else
  echo "cross-outputs: no $real beside the clone: the 1 MB list and the example instead"
  mkdir "$work/gen1m" "$work/example"
  "$gen_list" 1M "$work/gen1m/list.lst" "$work/gen1m/zenta.cfg" >/dev/null
  cp examples/files.lst "$work/example/list.lst"
  cp examples/zenta.cfg "$work/example/zenta.cfg"
  inputs+=(gen1m example)
fi
mkdir "$work/gen10m"
"$gen_list" 10M "$work/gen10m/list.lst" "$work/gen10m/zenta.cfg" >/dev/null
inputs+=(gen10m)

run() {  # run <system> <input> <mode> <program...>
  local out="$work/runs/$1/$2-$3"
  mkdir -p "$out"
  cp "$work/$2/list.lst" "$work/$2/zenta.cfg" "$out/"
  local options=()
  [ "$3" = plain ] || options=("/$3")
  local code=0
  (cd "$out" && ZENTA_THREADS=3 "${@:4}" list.lst /c zenta.cfg "${options[@]}" >console 2>&1) || code=$?
  echo "exit $code" >>"$out/console"
  # The console of Windows ends its lines with CR LF.
  [ "$1" != windows ] || sed -i 's/\r$//' "$out/console"
}

failed=0
for input in "${inputs[@]}"; do
  for mode in plain split html; do
    run linux "$input" "$mode" "$linux"
    run windows "$input" "$mode" env WINEDEBUG=-all LC_CTYPE=C.UTF-8 wine "$windows"
    run arm64 "$input" "$mode" qemu-aarch64 -L /usr/aarch64-linux-gnu \
      -E LD_LIBRARY_PATH=/usr/aarch64-linux-gnu/lib -E GCONV_PATH=/usr/lib/aarch64-linux-gnu/gconv \
      "$arm64"
    for system in windows arm64; do
      if diff -r "$work/runs/linux/$input-$mode" "$work/runs/$system/$input-$mode" >/dev/null; then
        echo "cross-outputs: $system $input $mode: the same bytes"
      else
        echo "cross-outputs: $system $input $mode: DIFFERENT"
        diff -r "$work/runs/linux/$input-$mode" "$work/runs/$system/$input-$mode" | head -20 || true
        failed=1
      fi
    done
  done
done
exit $failed
