#!/usr/bin/env bash
# How soon the search page of a web book shows its first results, in headless Chromium from
# file://. Usage: bench/search_speed.sh BOOK_FOLDER [QUERY...]
# Each query is opened with a real-time limit of 1 s (--timeout=1000); the page sets
# data-search-ms (milliseconds from the start of its loading to the results shown) when it is
# done. A query that is not done within that second fails the run.
set -euo pipefail
book=$(cd "$1" && pwd)
shift
queries=("$@")
[ "${#queries[@]}" -gt 0 ] || queries=(zmodem the t 'the+zmodem+driver' 'PMX*' v1 386k nothingsuch)
profile=$(mktemp -d)
trap 'rm -rf "$profile"' EXIT
status=0
printf '| query | ms to results | status line |\n|---|---|---|\n'
for query in "${queries[@]}"; do
  shown=$(chromium --headless --no-sandbox --disable-gpu --no-first-run \
    --user-data-dir="$profile" --timeout=1000 --dump-dom \
    "file://$book/search.html?q=$query" 2>/dev/null || true)
  ms=$(grep -o 'data-search-ms="[0-9]*"' <<<"$shown" | grep -o '[0-9]*' || true)
  line=$(grep -o '<p id="search-status"[^<]*' <<<"$shown" | sed 's/.*>//' || true)
  if [ -z "$ms" ]; then
    ms="not within 1 s"
    status=1
  fi
  printf '| %s | %s | %s |\n' "$query" "$ms" "$line"
done
exit $status
