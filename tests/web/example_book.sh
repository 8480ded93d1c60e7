#!/usr/bin/env bash
# Writes the web book of the example list with the given zenta into a scratch folder and
# runs a web check on it: example_book.sh ZENTA (browse|check) [more arguments]
# "browse" opens it in headless Chromium (browse_book.py), "check" checks it and the books of
# every end-to-end case (check_books.py).
set -euo pipefail
zenta=$(realpath "$1")
mode=$2
shift 2
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp "$here/../../examples/files.lst" "$here/../../examples/zenta.cfg" "$scratch/"
(cd "$scratch" && "$zenta" files.lst "Harbour Light BBS" /html >/dev/null)
case "$mode" in
  browse) python3 "$here/browse_book.py" "$scratch/files-html" "$@" ;;
  check)
    books=("$scratch/files-html")
    while IFS= read -r -d '' book; do books+=("$book"); done < <(
      find "$here/../e2e/cases" -path '*/expected/files/*' -type d -name '*-html' -print0 | sort -z)
    python3 "$here/check_books.py" "${books[@]}" ;;
  *) echo "example_book.sh: unknown mode $mode" >&2; exit 2 ;;
esac
