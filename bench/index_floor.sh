#!/usr/bin/env bash
# What the web book costs on one thread with less and less of its search index, against the
# IPF run of the same list: the tool of one commit as it is, and built with
# bench/index_floor.patch, which stops the index at a given stage (see bench/README.md, "The
# floor of the one-thread run"). Both are built from that commit apart from the work tree.
#
#   bench/index_floor.sh [--reps N] [--size 100M] [--commit REV]
#
# The commit is the one the patch was written for unless --commit names another it applies to.
# Build the list generator and the timer first:  cmake --preset bench && cmake --build --preset bench
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build/bench
reps=7
size=100M
commit=348a584  # the patch was written for this commit

usage() { sed -n '2,10p' "$0" | sed 's/^# \{0,1\}//'; exit 2; }
while [ $# -gt 0 ]; do
  case $1 in
    --reps) reps=$2; shift ;;
    --size) size=$2; shift ;;
    --commit) commit=$2; shift ;;
    -h|--help) usage ;;
    *) echo "index_floor.sh: unknown argument $1" >&2; usage ;;
  esac
  shift
done

gen=$build/bench/gen_list
runstat=$build/bench/runstat
for tool in "$gen" "$runstat"; do
  if [ ! -x "$tool" ]; then
    echo "index_floor.sh: $tool not found; build with: cmake --preset bench && cmake --build --preset bench" >&2
    exit 2
  fi
done

# Builds the sources of the commit, patched when asked, into $build/index-floor/NAME.
build_at_commit() {
  local name=$1 patched=$2 src=$build/index-floor/$1-src out=$build/index-floor/$1
  rm -rf "$src"
  mkdir -p "$src" "$out"
  git -C "$root" archive "$commit" | tar -x -C "$src"
  if [ "$patched" = yes ]; then
    patch -s -d "$src" -p1 <"$root/bench/index_floor.patch"
  fi
  cmake -S "$src" -B "$out" -DCMAKE_BUILD_TYPE=Release -DZENTA_BUILD_TESTS=OFF >/dev/null
  cmake --build "$out" --target zenta -j "$(nproc)" >/dev/null
}
build_at_commit plain no
build_at_commit floor yes
zenta=$build/index-floor/plain/zenta
floor_zenta=$build/index-floor/floor/zenta

data=$build/data
scratch=$build/scratch-floor
mkdir -p "$data" "$scratch"
if [ ! -f "$data/$size.lst" ] || [ "$gen" -nt "$data/$size.lst" ]; then
  "$gen" "$size" "$data/$size.lst" "$data/$size.cfg" >"$data/$size.gen"
fi
cat "$data/$size.lst" >/dev/null  # warm the page cache
ln -sf "$data/$size.lst" "$scratch/$size.lst"
ln -sf "$data/$size.cfg" "$scratch/$size.cfg"

# name, binary, /html or -, the variables of the run (or -)
modes=(
  "ipf $zenta - -"
  "web-book $zenta /html -"
  "prefixes $floor_zenta /html ZENTA_INDEX_FLOOR=prefixes"
  "prefixes-1024 $floor_zenta /html ZENTA_INDEX_FLOOR=prefixes,ZENTA_RECORDS_PER_FILE=1024"
  "buckets $floor_zenta /html ZENTA_INDEX_FLOOR=buckets"
  "buckets-1024 $floor_zenta /html ZENTA_INDEX_FLOOR=buckets,ZENTA_RECORDS_PER_FILE=1024"
  "words $floor_zenta /html ZENTA_INDEX_FLOOR=words"
  "no-words $floor_zenta /html ZENTA_INDEX_FLOOR=none"
  "pages $floor_zenta /html ZENTA_INDEX_FLOOR=pages"
)
declare -A times
# Interleaved rounds, so that each mode sees the same minutes of the machine; one round to warm.
for (( round = 0; round <= reps; round++ )); do
  for mode in "${modes[@]}"; do
    read -r name bin html vars <<<"$mode"
    rm -rf "$scratch"/*-html "$scratch"/*-html.zenta-* "$scratch"/*.ipf
    sync
    args=("$bin" "$size.lst" /c "$size.cfg")
    [ "$html" = - ] || args+=("$html")
    env_args=(ZENTA_THREADS=0)
    if [ "$vars" != - ]; then
      IFS=, read -r -a more <<<"$vars"
      env_args+=("${more[@]}")
    fi
    (cd "$scratch" && env "${env_args[@]}" "$runstat" stat.out --stdout console.out "${args[@]}")
    if (( round > 0 )); then times[$name]+="$(awk '{print $1}' "$scratch/stat.out") "; fi
  done
done

median() { tr ' ' '\n' | grep . | sort -g | awk '{v[NR]=$1} END {if (NR%2) print v[(NR+1)/2]; else printf "%.6f\n", (v[NR/2]+v[NR/2+1])/2}'; }
echo "index floor, $size list, ZENTA_THREADS=0, $reps interleaved rounds (median), commit $(git -C "$root" rev-parse --short "$commit")"
ipf=$(median <<<"${times[ipf]}")
printf '%-14s %9s %8s\n' run seconds "/ IPF"
for mode in "${modes[@]}"; do
  read -r name _ <<<"$mode"
  s=$(median <<<"${times[$name]}")
  printf '%-14s %9.4f %8.2f\n' "$name" "$s" "$(awk -v a="$s" -v b="$ipf" 'BEGIN {print a / b}')"
done
