#!/usr/bin/env bash
# Whole-run benchmark of zenta against a plain copy of the same list.
#
#   bench/run.sh [--smoke] [--reps N] [--sizes "1M 10M ..."] [--build DIR]
#                [--save-outputs DIR | --compare-outputs DIR]
#
# Build first:  cmake --preset bench && cmake --build --preset bench
# See bench/README.md for what is measured and the targets.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build/bench
reps=5
sizes="1M 10M 100M path1M path2M"
smoke=0
save_dir=
compare_dir=

usage() { sed -n '2,8p' "$0" | sed 's/^# \{0,1\}//'; exit 2; }
while [ $# -gt 0 ]; do
  case $1 in
    --smoke) smoke=1 ;;
    --reps) reps=$2; shift ;;
    --sizes) sizes=$2; shift ;;
    --build) build=$(cd "$2" && pwd); shift ;;
    --save-outputs) save_dir=$2; shift ;;
    --compare-outputs) compare_dir=$2; shift ;;
    -h|--help) usage ;;
    *) echo "run.sh: unknown argument $1" >&2; usage ;;
  esac
  shift
done
if [ $smoke = 1 ]; then sizes=1M; reps=1; fi
if [ -n "$save_dir" ] && [ -n "$compare_dir" ]; then
  echo "run.sh: --save-outputs and --compare-outputs exclude each other" >&2; exit 2
fi

zenta=$build/zenta
gen=$build/bench/gen_list
runstat=$build/bench/runstat
for tool in "$zenta" "$gen" "$runstat"; do
  if [ ! -x "$tool" ]; then
    echo "run.sh: $tool not found; build with: cmake --preset bench && cmake --build --preset bench" >&2
    exit 2
  fi
done

data=$build/data
scratch=$build/scratch
mkdir -p "$data" "$scratch"
if [ -n "$save_dir" ]; then mkdir -p "$save_dir"; save_dir=$(cd "$save_dir" && pwd); : >"$save_dir/SHA256SUMS"; fi
if [ -n "$compare_dir" ]; then
  compare_dir=$(cd "$compare_dir" && pwd)
  [ -f "$compare_dir/SHA256SUMS" ] || { echo "run.sh: no $compare_dir/SHA256SUMS" >&2; exit 2; }
fi
sums=$scratch/SHA256SUMS.now
: >"$sums"

median() { sort -g | awk '{v[NR]=$1} END {if (NR%2) print v[(NR+1)/2]; else printf "%.6f\n", (v[NR/2]+v[NR/2+1])/2}'; }
maximum() { sort -g | tail -n 1; }

# Generates the list of one size unless an up-to-date one is there.
prepare() {
  local size=$1
  if [ ! -f "$data/$size.lst" ] || [ "$gen" -nt "$data/$size.lst" ]; then
    "$gen" "$size" "$data/$size.lst" "$data/$size.cfg" >"$data/$size.gen"
  fi
  cat "$data/$size.lst" >/dev/null  # warm the page cache
}

clean_outputs() {
  rm -f "$scratch"/*.ipf "$scratch"/*.are "$scratch"/*.txt "$scratch"/copy.out
  rm -rf "$scratch"/*-html "$scratch"/*-html.zenta-*
}

# Runs one mode of one size `reps` times; sets med_s and max_kb.
failed=0
measure() {
  local size=$1 mode=$2 i times='' rss=''
  local -a cmd
  if [ "$mode" = copy ]; then
    cmd=(--stdout copy.out cat "$size.lst")
  else
    cmd=(--stdout console.out "$zenta" "$size.lst" /c "$size.cfg")
    [ "$mode" = plain ] || cmd+=("$mode")
  fi
  local warm=$(( smoke ? 0 : 1 ))
  for (( i = 0; i < reps + warm; i++ )); do
    clean_outputs
    sync  # no writeback of the previous run's outputs during this one
    if ! (cd "$scratch" && "$runstat" stat.out "${cmd[@]}" 2>stderr.out); then
      echo "run.sh: $size $mode failed (exit $(awk '{print $3}' "$scratch/stat.out"))" >&2
      tail -n 5 "$scratch/console.out" "$scratch/stderr.out" >&2 || true
      failed=1; med_s=nan; max_kb=nan
      return
    fi
    if (( i < warm )); then continue; fi
    times+="$(awk '{print $1}' "$scratch/stat.out") "
    rss+="$(awk '{print $2}' "$scratch/stat.out") "
  done
  med_s=$(tr ' ' '\n' <<<"$times" | grep . | median)
  max_kb=$(tr ' ' '\n' <<<"$rss" | grep . | maximum)
  if [ "$mode" != copy ]; then record_outputs "$size" "$mode"; fi
}

# Hashes the outputs of the last run (and keeps them under --save-outputs).
record_outputs() {
  local size=$1 mode=${2#/} f
  if [ "$2" = plain ]; then
    longest=$(sed -n 's/.*longest file-description: \([0-9]*\).*/\1/p' "$scratch/console.out")
  fi
  # The web book's pages count as outputs too, each by its path in the book.
  (cd "$scratch" && for f in *.ipf *.are *.txt console.out $(find . -path './*-html/*' -type f | sort); do
     if [ -e "$f" ]; then sha256sum "$f" | sed "s|  \(\./\)\{0,1\}|  $size/$mode/|"; fi
   done) >>"$sums"
  if [ -n "$save_dir" ]; then
    mkdir -p "$save_dir/$size/$mode"
    (cd "$scratch" && for f in *.ipf *.are *.txt console.out *-html; do
       if [ -e "$f" ]; then cp -r -- "$f" "$save_dir/$size/$mode/"; fi
     done)
  fi
}

echo "zenta whole-run benchmark: $(date -u '+%Y-%m-%d %H:%M UTC'), $(nproc) cores," \
     "$(sed -n 's/^model name\s*: //p' /proc/cpuinfo | head -n 1)," \
     "commit $(git -C "$root" rev-parse --short HEAD 2>/dev/null || echo none), $reps repetitions (median)"
printf '%-8s %-7s %10s %9s %10s %12s\n' size mode seconds MB/s tool/copy "peak RSS KiB"

declare -A seconds mbps peak longest_of
for size in $sizes; do
  prepare "$size"
  ln -sf "$data/$size.lst" "$scratch/$size.lst"
  ln -sf "$data/$size.cfg" "$scratch/$size.cfg"
  bytes=$(stat -c %s "$data/$size.lst")
  longest=0
  measure "$size" copy
  copy_s=$med_s
  for mode in copy plain /split /a /html; do
    [ "$mode" = copy ] || measure "$size" "$mode"
    key="$size $mode"
    seconds[$key]=$med_s
    peak[$key]=$max_kb
    mbps[$key]=$(awk -v b="$bytes" -v s="$med_s" 'BEGIN {printf (s > 0 ? "%.1f" : "nan"), b / 1e6 / s}')
    ratio=$(awk -v t="$med_s" -v c="$copy_s" 'BEGIN {printf (c > 0 ? "%.2f" : "nan"), t / c}')
    printf '%-8s %-7s %10.4f %9s %10s %12s\n' "$size" "$mode" "$med_s" "${mbps[$key]}" "$ratio" "$max_kb"
  done
  longest_of[$size]=$longest
  rm -f "$scratch/$size.lst" "$scratch/$size.cfg"
  clean_outputs
done

status=$failed
if [ -n "$save_dir" ]; then
  cp "$sums" "$save_dir/SHA256SUMS"
  echo "outputs and SHA256SUMS saved in $save_dir"
fi
if [ -n "$compare_dir" ]; then
  # Compares the files of every size and mode that ran now with the saved ones.
  if awk 'NR == FNR {now[$2] = $1; run[substr($2, 1, index(substr($2, index($2, "/") + 1), "/") + index($2, "/"))] = 1; next}
          {saved[$2] = $1}
          END {
            for (f in saved) {
              prefix = substr(f, 1, index(substr(f, index(f, "/") + 1), "/") + index(f, "/"))
              if (prefix in run && !(f in now)) { print "  missing now: " f; bad = 1 }
            }
            for (f in now) {
              if (!(f in saved)) { print "  not saved:   " f; bad = 1 }
              else if (saved[f] != now[f]) { print "  DIFFERENT:   " f; bad = 1 }
            }
            exit bad
          }' "$sums" "$compare_dir/SHA256SUMS" >"$scratch/sums.diff"; then
    echo "outputs: identical to $compare_dir ($(wc -l <"$sums") files)"
  else
    echo "outputs: not identical to $compare_dir:"
    sort "$scratch/sums.diff"
    status=1
  fi
fi

[ $smoke = 1 ] && exit $status

# Targets.
target() {  # target <awk condition> <text>
  if awk "BEGIN {exit !($1)}"; then echo "  met     $2"; else echo "  MISSED  $2"; status=1; fi
}
echo
echo "targets:"
if [ -n "${seconds[100M plain]:-}" ]; then
  r=$(awk -v t="${seconds[100M plain]}" -v c="${seconds[100M copy]}" 'BEGIN {printf "%.2f", t / c}')
  target "$r <= 4" "100M full run within 4x the copy: ${r}x"
fi
if [ -n "${mbps[100M plain]:-}" ] && [ -n "${mbps[10M plain]:-}" ]; then
  r=$(awk -v a="${mbps[100M plain]}" -v b="${mbps[10M plain]}" 'BEGIN {printf "%.2f", a / b}')
  target "$r >= 0.8" "100M throughput within 20% of 10M: ${mbps[100M plain]} vs ${mbps[10M plain]} MB/s (${r})"
fi
for size in $sizes; do
  limit=8192
  case $size in path*) limit=$(( 8192 + 4 * ${longest_of[$size]:-0} / 1024 )) ;; esac
  worst=0
  for mode in plain /split /a; do
    v=${peak[$size $mode]}
    if [ "$v" = nan ]; then worst=nan; break; fi
    if (( v > worst )); then worst=$v; fi
  done
  target "\"$worst\" != \"nan\" && $worst < $limit" "$size peak RSS ${worst} KiB < ${limit} KiB"
done
for size in $sizes; do
  v=${peak[$size /html]:-nan}
  target "\"$v\" != \"nan\" && $v < 16384" "$size web book peak RSS ${v} KiB < 16384 KiB"
done
if [ -n "${seconds[100M /html]:-}" ]; then
  r=$(awk -v t="${seconds[100M /html]}" -v c="${seconds[100M plain]}" 'BEGIN {printf "%.2f", t / c}')
  # One thread (ZENTA_THREADS=0) is allowed 4x, the machine's workers 3x.
  if [ "${ZENTA_THREADS:-}" = 0 ]; then most=4; else most=3; fi
  target "$r <= $most" "100M web book within ${most}x the IPF run: ${r}x"
fi
if [ -n "${seconds[path1M plain]:-}" ] && [ -n "${seconds[path2M plain]:-}" ]; then
  r=$(awk -v a="${seconds[path2M plain]}" -v b="${seconds[path1M plain]}" 'BEGIN {printf "%.2f", a / b}')
  target "$r < 3" "long description in linear time: path2M/path1M time ratio ${r} (linear ~2, quadratic ~4)"
fi
exit $status
