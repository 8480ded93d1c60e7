#!/usr/bin/env bash
# A file list of more than 4 GiB, made sparse so that it takes no disk space: one area
# before a gap of NUL bytes, one area just past the 2 GiB mark (its offset does not fit a
# signed 32-bit number), another gap, and one area and the trailer just past the 4 GiB mark
# (the offset does not fit an unsigned 32-bit number either).  The NUL gaps are read as
# lines of 255 bytes whose text is empty: no header, nothing written.  Each gap ends with a
# line feed so that the next header starts a read of its own.
#
# Runs the tool with /a and without options and checks the listings and the document byte
# for byte.  usage: sparse_2gib.sh <zenta-binary>
set -u

zenta=$(realpath "$1")
work=$(mktemp -d "${TMPDIR:-/tmp}/zenta-sparse-XXXXXX")
trap 'rm -rf "$work"' EXIT
cd "$work"

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# The expected text is written with LF; output files have CR LF.
crlf() {
  local data
  data=$(cat)
  printf '%s' "${data//$'\n'/$'\r\n'}"
}

check_file() {  # name, expected bytes
  if [[ ! -f $1 ]]; then
    fail "$1 was not written"
  elif ! cmp -s "$1" <(printf '%s' "$2"); then
    fail "$1 differs:"
    diff <(printf '%s' "$2" | od -c) <(od -c "$1") | head -20
  fi
}

cat > zenta.cfg <<'EOF'
HEADER = Area
NAMELINE = 1
NAMETAG = Area
NAMELEN = 40
FILESLINE = 2
DESCRIPTIONCOLUMN = 20
TRAILER = End of list
GROUPS
Early
  After2

Late
  Before
  After1
EOF

mark1=$((2 ** 31 + 4096))  # offset of "Area After1"
mark2=$((2 ** 32 + 4096))  # offset of "Area After2"
printf 'Welcome to the big list\nArea Before\nBEFORE.ZIP   12345 Small file before the gap\n' > big.lst
truncate -s $((mark1 - 1)) big.lst || { echo "cannot make a sparse file in $work"; exit 1; }
printf '\n' >> big.lst
printf 'Area After1\nAFTER1.ZIP   23456 First area after 2 GiB\n' >> big.lst
truncate -s $((mark2 - 1)) big.lst
printf '\n' >> big.lst
printf 'Area After2\nAFTER2.ZIP   34567 Second area after 4 GiB\nEnd of list\nTotal: 3 files\n' >> big.lst
size=$(stat -c %s big.lst)

config_lines=' reading zenta.cfg 
 area header starts with: Area 
 areaname in line: 1 
 areanametag: Area 
 areanamelength: 40 
 Trailer begins with: End of list 
 files beginning in line: 2 
 file description beginning in column: 20 
 3 areas defined 
 reading big.lst 
 3 Areas found
 0 Areas in "_group undefined"
 creating big.are
 sorting Groups
 sorting Areas in Groups
 List of Groups and Areas written to big.txt'

are=$(crlf <<'EOF'
3 Areas found in big.lst 
created by ZENTA V1.0

  Before
  After1
  After2
EOF
)$'\r\n'

txt=$(crlf <<'EOF'
Groups and Areas in big.lst 
created by ZENTA V1.0

   Early 
     After2

   Late 
     After1
     Before
EOF
)

ipf=$(crlf <<'EOF'
.* created by ZENTA V1.0
:userdoc.
:title.Filelist of  big
:h1.big
:p.
:lines align=left.
:font facename=Courier size=10x10.
Welcome to the big list
:elines.

:h1.ZENTA
:p.
:lines align=center.
:p.

this document has been created by
:font facename=Helv size=24x18.

ZENTA Version 1.0
:font facename=default.

written by the ZENTA project
:elines.

:font facename=Courier size=10x10.
:lines align=left.
:p.

You can reach me at
:p.  Fido&colon.            none
  Internet&colon.        zenta&atsign.example.org
  CompuServe&colon.      none
  World Wide Web&colon.  https&colon.//zenta.example.org
:font facename=default.
:p.
:elines.


:h1.Early
:p.Group: Early
:p.1 Areas
:sl compact.
:li.   After2
:esl.
:h2.After2
:p.
:hp2. Group&colon. Early,  Name&colon. After2:ehp2.
:i1.After2  {Early}
:lines align=left.
:font facename=Courier size=10x10.
Area After2
:elines.
:font facename=default.
:dl break=fit tsize=28.
:dt.AFTER2&per.ZIP   34567
:dd.Second area after 4 GiB
:edl.


:h1.Late
:p.Group: Late
:p.2 Areas
:sl compact.
:li.   After1
:li.   Before
:esl.
:h2.After1
:p.
:hp2. Group&colon. Late,  Name&colon. After1:ehp2.
:i1.After1  {Late}
:lines align=left.
:font facename=Courier size=10x10.
Area After1
:elines.
:font facename=default.
:dl break=fit tsize=28.
:dt.AFTER1&per.ZIP   23456
:dd.First area after 2 GiB
:edl.

:h2.Before
:p.
:hp2. Group&colon. Late,  Name&colon. Before:ehp2.
:i1.Before  {Late}
:lines align=left.
:font facename=Courier size=10x10.
Area Before
:elines.
:font facename=default.
:dl break=fit tsize=28.
:dt.BEFORE&per.ZIP   12345
:dd.Small file before the gap
:edl.


:h1.Trailer
:lines align=left.
:font facename=Courier size=10x10.
:p.

End of list
Total&colon. 3 files
:elines.

:euserdoc.
EOF
)

run() {  # expected exit code, expected stdout, arguments...
  local want_code=$1 want_out=$2
  shift 2
  local start=$SECONDS
  env -i PATH="$PATH" HOME="$work" LANG=C TZ=UTC "$zenta" "$@" > stdout 2> stderr
  local code=$?
  echo "zenta $* took $((SECONDS - start)) s"
  [[ $code == "$want_code" ]] || fail "zenta $*: exit code $code, expected $want_code"
  cmp -s stdout <(printf '%s' "$want_out") || { fail "zenta $*: stdout differs"; diff <(printf '%s\n' "$want_out") stdout; }
  [[ -s stderr ]] && fail "zenta $*: stderr: $(head -c 300 stderr)"
  rm -f stdout stderr
}

run 0 " creating lists of areas and groups only 
$config_lines
 Success" big.lst /a
check_file big.are "$are"
check_file big.txt "$txt"
[[ -e big.ipf ]] && fail "/a wrote big.ipf"
rm -f big.are big.txt

run 0 "$config_lines
 creating big.ipf
 longest file-description: 25 (25) bytes
 Success" big.lst
check_file big.are "$are"
check_file big.txt "$txt"
check_file big.ipf "$ipf"

[[ $(stat -c %s big.lst) == "$size" ]] || fail "the file list changed its size"

if ((failures > 0)); then
  echo "$failures check(s) failed"
  exit 1
fi
echo "all checks passed"
