#!/usr/bin/env bash
# Builds the libFuzzer targets (preset "fuzz") and runs each for a bounded time on a copy of
# its seed corpus. Exits non-zero on any crash, sanitizer report, leak, timeout or
# out-of-memory, and prints where the reproducer was saved.
#
#   FUZZ_SECONDS   seconds per target (default 60)
#   FUZZ_TARGETS   targets to run (default: all seven)
#   FUZZ_KEEP=1    keep the work directory even when everything passed
#
# Before fuzzing, every file under fuzz/regressions/<target>/ is run once: an input that
# failed once must keep passing.
set -uo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root" || exit 2

seconds=${FUZZ_SECONDS:-60}
targets=${FUZZ_TARGETS:-"fuzz_config fuzz_text fuzz_run fuzz_search fuzz_html fuzz_check fuzz_guess"}

cmake --preset fuzz >/dev/null || { echo "fuzz: configure failed" >&2; exit 2; }
cmake --build --preset fuzz --parallel "$(nproc 2>/dev/null || echo 2)" >/dev/null ||
  { echo "fuzz: build failed" >&2; exit 2; }

work=$(mktemp -d "${TMPDIR:-/tmp}/zenta-fuzz.XXXXXX") || exit 2
# The targets' scratch directories go here too: a process that dies cannot remove its own.
mkdir -p "$work/tmp" && export TMPDIR="$work/tmp"
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:allocator_may_return_null=0:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:report_error_type=1"

# Largest input per target: a run must stay fast.
max_len() {
  case "$1" in
    fuzz_config) echo 16384 ;;
    fuzz_text) echo 65536 ;;
    fuzz_run) echo 32768 ;;
    fuzz_search) echo 8192 ;;
    fuzz_html | fuzz_check | fuzz_guess) echo 16384 ;;
    *) echo 4096 ;;
  esac
}

dict_of() {
  case "$1" in
    fuzz_config) echo "$root/fuzz/dict/config.dict" ;;
    fuzz_text) echo "$root/fuzz/dict/text.dict" ;;
    fuzz_run) echo "$root/fuzz/dict/run.dict" ;;
    fuzz_search) echo "$root/fuzz/dict/search.dict" ;;
    fuzz_html | fuzz_check | fuzz_guess) echo "$root/fuzz/dict/web.dict" ;;
  esac
}

# A log shows a failure when the fuzzer failed or any sanitizer spoke.
log_failed() {
  grep -qE '^SUMMARY: |ERROR: (AddressSanitizer|LeakSanitizer|UndefinedBehaviorSanitizer|libFuzzer)|runtime error: |fuzz invariant broken' "$1"
}

report() {
  local target=$1 log=$2 artifacts=$3 bin=$4
  echo "fuzz: $target FAILED" >&2
  grep -E '^(==[0-9]+==ERROR|SUMMARY: )|runtime error: |fuzz invariant broken|^    #[0-9]+ ' "$log" | head -40 >&2
  local found=0
  for file in "$artifacts"/*; do
    [ -e "$file" ] || continue
    found=1
    echo "fuzz: reproducer: $file" >&2
    echo "fuzz:   replay with: $bin $file" >&2
  done
  [ "$found" = 1 ] || echo "fuzz: no reproducer was written; see $log" >&2
  echo "fuzz: full log: $log" >&2
}

status=0
for target in $targets; do
  bin="$root/build/fuzz/fuzz/$target"
  [ -x "$bin" ] || { echo "fuzz: $bin missing" >&2; status=1; continue; }
  corpus="$work/corpus/$target"
  artifacts="$work/artifacts/$target"
  mkdir -p "$corpus" "$artifacts"
  [ -d "$root/fuzz/corpus/$target" ] && cp -R "$root/fuzz/corpus/$target/." "$corpus/"

  common=(-timeout=5 -rss_limit_mb=2048 -detect_leaks=1 -max_len="$(max_len "$target")"
          -artifact_prefix="$artifacts/")

  # Regressions: every saved reproducer is run once.
  regressions=()
  if [ -d "$root/fuzz/regressions/$target" ]; then
    while IFS= read -r -d '' file; do regressions+=("$file"); done \
      < <(find "$root/fuzz/regressions/$target" -type f ! -name '*.md' ! -name '.*' -print0 | sort -z)
  fi
  if [ "${#regressions[@]}" -gt 0 ]; then
    log="$work/$target.regressions.log"
    if ! "$bin" "${common[@]}" "${regressions[@]}" >"$log" 2>&1 || log_failed "$log"; then
      report "$target (regressions)" "$log" "$artifacts" "$bin"
      status=1
      continue
    fi
  fi

  log="$work/$target.log"
  started=$(date +%s)
  "$bin" "${common[@]}" -dict="$(dict_of "$target")" -max_total_time="$seconds" \
    -print_final_stats=1 "$corpus" >"$log" 2>&1
  code=$?
  elapsed=$(( $(date +%s) - started ))
  if [ "$code" -ne 0 ] || log_failed "$log" || [ -n "$(ls -A "$artifacts")" ]; then
    report "$target" "$log" "$artifacts" "$bin"
    status=1
  else
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    echo "fuzz: $target passed: ${runs:-?} inputs in ${elapsed} s"
  fi
done

if [ "$status" -eq 0 ] && [ "${FUZZ_KEEP:-0}" != 1 ]; then
  rm -rf "$work"
else
  echo "fuzz: work directory kept: $work" >&2
fi
exit "$status"
