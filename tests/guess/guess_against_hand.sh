#!/bin/bash
# For every layout case of /guess: the configuration that /guess writes must pass /check
# with no warning that the configuration written by hand for the list (in/hand.cfg) does
# not give as well, and give the same area listing and the same body on every area page
# as that one. The groups may differ.
set -u
zenta=$(realpath "$1")
cases=$2
scratch=$(mktemp -d "${TMPDIR:-/tmp}/zenta-guess-XXXXXX")
trap 'rm -rf "$scratch"' EXIT
failed=0

# One line per area page: its heading, then the page from the header block to the end of
# its definition list, without the lines that name the group; sorted by heading.
pages() {
  awk 'BEGIN { RS = "\r\n" }
       /^:h2\./ { if (page != "") print page; page = $0; keep = 0; next }
       /^:lines align=left\./ && page != "" { keep = 1 }
       keep { page = page "\x01" $0 }
       /^:edl\./ { keep = 0 }
       END { if (page != "") print page }' "$1" | LC_ALL=C sort
}

for case in "$cases"/guess-layout-*/; do
  name=$(basename "$case")
  hand="$scratch/$name/hand"
  guess="$scratch/$name/guess"
  mkdir -p "$hand" "$guess"
  cp "$case/in/list.lst" "$hand/" && cp "$case/in/list.lst" "$guess/"
  cp "$case/in/hand.cfg" "$hand/zenta.cfg"
  (cd "$hand" && "$zenta" list.lst >/dev/null 2>&1) || { echo "$name: the hand-written configuration fails"; failed=1; continue; }
  (cd "$guess" && "$zenta" list.lst /guess >zenta.cfg 2>/dev/null) || { echo "$name: /guess fails"; failed=1; continue; }
  # Every warning of /check on the guessed configuration must also come with the one written
  # by hand (a banner that begins like a header is an area without entries with both).
  handWarnings=$(cd "$hand" && "$zenta" list.lst /check 2>/dev/null | grep ': warning: ')
  check=$(cd "$guess" && "$zenta" list.lst /check 2>/dev/null)
  status=$?
  extra=$(grep ': warning: ' <<<"$check" | grep -vxF -f <(printf '%s\n' "$handWarnings"))
  if [ $status -gt 1 ] || [ -n "$extra" ]; then
    echo "$name: /check warns of the guessed configuration (status $status)"; echo "$check"
    failed=1; continue
  fi
  rm -f "$guess"/*.ipf "$guess"/list.are "$guess"/list.txt
  (cd "$guess" && "$zenta" list.lst >/dev/null 2>&1) || { echo "$name: the guessed configuration fails"; failed=1; continue; }
  if ! cmp -s "$hand/list.are" "$guess/list.are"; then
    echo "$name: the area listings differ"; diff "$hand/list.are" "$guess/list.are"; failed=1
  fi
  if ! cmp -s <(pages "$hand/list.ipf") <(pages "$guess/list.ipf"); then
    echo "$name: area pages differ"; diff <(pages "$hand/list.ipf" | tr '\001' '\n') <(pages "$guess/list.ipf" | tr '\001' '\n') | head -20
    failed=1
  fi
done
exit $failed
