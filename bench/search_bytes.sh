#!/usr/bin/env bash
# What the search page of a web book loads for a query's first results, in headless Chromium
# from file://. Usage: bench/search_bytes.sh BOOK_FOLDER [QUERY...]
# For each query, the files the page loaded (the script elements it added) are summed by kind:
# the fragments of the index (search/n<id>.js) and the records of the results listed
# (search/e<k>/<n>.js). The three tables every query loads (trie.js, chars.js, areas.js) are
# left out.
set -euo pipefail
book=$(cd "$1" && pwd)
shift
queries=("$@")
[ "${#queries[@]}" -gt 0 ] || queries=(386k zmodem 'zmodem+driver')
profile=$(mktemp -d)
trap 'rm -rf "$profile"' EXIT
printf '| query | fragment bytes | records files | records bytes | status line |\n'
printf '|---|---:|---:|---:|---|\n'
for query in "${queries[@]}"; do
  shown=$(chromium --headless --no-sandbox --disable-gpu --no-first-run \
    --user-data-dir="$profile" --virtual-time-budget=10000 --dump-dom \
    "file://$book/search.html?q=$query" 2>/dev/null || true)
  line=$(grep -o '<p id="search-status"[^<]*' <<<"$shown" | sed 's/.*>//' || true)
  fragments=0
  records=0
  files=0
  for src in $(grep -o 'src="search/[ne][^"]*"' <<<"$shown" | sed 's/^src="//; s/"$//' | sort -u); do
    size=$(stat -c %s "$book/$src")
    case $src in
      search/n*) fragments=$((fragments + size)) ;;
      *) records=$((records + size)); files=$((files + 1)) ;;
    esac
  done
  printf '| %s | %d | %d | %d | %s |\n' "$query" "$fragments" "$files" "$records" "$line"
done
