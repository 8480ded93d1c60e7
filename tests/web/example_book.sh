#!/usr/bin/env bash
# Writes the web book of the example list with the given zenta into a scratch folder and
# runs a web check on it: example_book.sh ZENTA (browse|check|fit|axe|filter|print|shots) [more]
# "browse" opens it in headless Chromium (browse_book.py), "check" checks it and the books of
# every end-to-end case (check_books.py). The other modes drive Chromium through the npm
# tools installed in the folder given next (install_tools.sh) and also write the book of the
# list in boxes/ (boxes and rulers, long names and lines, an empty area, a trailer):
# "fit" measures every page of all these books, of the list in phone/ (details as wide as
# a phone's line) and of the list in results/ (an area name, a file name, details and a
# description without a blank, each longer than a phone's line) at four widths, and the
# search pages listing results, "axe" runs axe-core on the example's and the boxes' books
# and on these search pages, "filter" tries the boxes' filter box, "print" its table
# printed, and "shots DIR" saves the README's screenshots of the example's book in DIR.
set -euo pipefail
zenta=$(realpath "$1")
mode=$2
shift 2
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp "$here/../../examples/files.lst" "$here/../../examples/zenta.cfg" "$scratch/"
(cd "$scratch" && "$zenta" files.lst "Harbour Light BBS" /html >/dev/null)
# The expected books of the end-to-end cases, copied with the files their cases take from the
# repository (expected/same-as: the stylesheet and the scripts), so that they show as written.
e2e_books=()
while IFS= read -r -d '' book; do
  case_dir=${book%%/expected/files/*}
  rel=${book#"$case_dir/expected/files/"}
  copy="$scratch/e2e/$(basename "$case_dir")/$rel"
  mkdir -p "$copy"
  cp -R "$book/." "$copy/"
  if [ -f "$case_dir/expected/same-as" ]; then
    while read -r output source; do
      case $output in "$rel"/*) cp "$case_dir/$source" "$scratch/e2e/$(basename "$case_dir")/$output" ;; esac
    done < "$case_dir/expected/same-as"
  fi
  e2e_books+=("$copy")
done < <(find "$here/../e2e/cases" -path '*/expected/files/*' -type d -name '*-html' -print0 | sort -z)
case "$mode" in
  fit|axe|filter|print|shots)
    tools=$(realpath "$1")
    shift
    mkdir "$scratch/boxes"
    cp "$here/boxes/files.lst" "$here/boxes/zenta.cfg" "$scratch/boxes/"
    (cd "$scratch/boxes" && "$zenta" files.lst "Box BBS" /html >/dev/null)
    mkdir "$scratch/phone"
    cp "$here/phone/files.lst" "$here/phone/zenta.cfg" "$scratch/phone/"
    (cd "$scratch/phone" && "$zenta" files.lst "Phone BBS" /html >/dev/null)
    mkdir "$scratch/results"
    cp "$here/results/files.lst" "$here/results/zenta.cfg" "$scratch/results/"
    (cd "$scratch/results" && "$zenta" files.lst "Result BBS" /html >/dev/null) ;;
esac
# The search page listing results: every entry of the results' book under its area's long
# name, a word inside a long address, and the boxes' long names and box-drawn descriptions.
results=("$scratch/results/files-html?q=unbroken" "$scratch/results/files-html?q=example"
         "$scratch/boxes/files-html?q=txt")
chromium_check() { node "$here/pages_in_chromium.mjs" "$tools" "$@"; }
case "$mode" in
  browse) python3 "$here/browse_book.py" "$scratch/files-html" "$@" ;;
  check) python3 "$here/check_books.py" "$scratch/files-html" "${e2e_books[@]}" ;;
  fit) chromium_check fit "$scratch/files-html" "$scratch/boxes/files-html" "$scratch/phone/files-html" \
         "$scratch/results/files-html" "${results[@]}" "${e2e_books[@]}" ;;
  axe) chromium_check axe "$scratch/files-html" "$scratch/boxes/files-html" "${results[@]}" ;;
  filter) chromium_check filter "$scratch/boxes/files-html" ;;
  print) chromium_check print "$scratch/boxes/files-html" ;;
  shots) chromium_check shots "$scratch/files-html" "$(realpath "$1")" ;;
  *) echo "example_book.sh: unknown mode $mode" >&2; exit 2 ;;
esac
