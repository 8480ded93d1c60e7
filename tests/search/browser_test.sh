#!/bin/sh
# Opens the search page of small books from file:// in headless Chromium and checks what it
# shows. Usage: browser_test.sh SEARCH_BOOK WORD_CASES WORK_FOLDER ZENTA
set -eu
search_book=$1
word_cases=$2
work=$3
zenta=$4

many() {  # many N: an area of N common files
  printf 'area\tMany\n'
  n=1
  while [ "$n" -le "$1" ]; do
    printf 'entry\tCOMMON%d.ZIP\tA common file, number %d\n' "$n" "$n"
    n=$((n + 1))
  done
}

rm -rf "$work"
mkdir -p "$work/book" "$work/capped" "$work/mapped" "$work/cases"

{
  printf 'area\tOS/2 Communication\n'
  printf 'entry\tZMODEM.ZIP\tZmodem protocol driver for OS/2\n'
  printf 'entry\tPKZ204G.EXE\tThe PKZIP archiver, version 2.04g\n'
  printf 'entry\tMODEMDRV.ZIP\tModem driver for DOS\n'
  printf 'entry\tEVIL.TXT\t</script><script>alert(1)</script> evil\n'
  printf 'area\tGerman <files> & more\n'
  printf 'entry\tUEBER.TXT\t\303\234BER alles: Stra\303\237e\n'
  many 150
} > "$work/entries.tsv"

"$search_book" "$work/book" "$work/entries.tsv"
# Fragments so small that "common" and "file" keep only their first entries.
"$search_book" "$work/capped" "$work/entries.tsv" 200 8
"$search_book" "$work/cases" --word-cases "$word_cases"
# Fragments so small that short prefixes are split: the entries of "c" are a map.
many 400 > "$work/many.tsv"
"$search_book" "$work/mapped" "$work/many.tsv" 200 100000
if ! grep -q '^ZS.f(\["~' "$work/mapped/search/"n*.js; then
  echo "FAIL: no prefix of $work/mapped has its entries as a map"
  exit 1
fi

page=""
open_page() {  # open_page FILE_URL [chromium options]: the page as the browser shows it
  page=$1
  shift
  chromium --headless --no-sandbox --disable-gpu --no-first-run \
    --user-data-dir="$work/profile" --virtual-time-budget=10000 "$@" \
    --dump-dom "$page" 2>/dev/null > "$work/shown.html"
}
fail() {
  echo "FAIL ($page): $1"
  cat "$work/shown.html"
  exit 1
}
shows() { grep -qF -- "$1" "$work/shown.html" || fail "does not show: $1"; }
lacks() { ! grep -qF -- "$1" "$work/shown.html" || fail "shows: $1"; }
results() {  # results N: exactly N results are listed
  count=$(grep -o '<li class="result">' "$work/shown.html" | wc -l)
  [ "$count" -eq "$1" ] || fail "lists $count results, not $1"
}
search() {  # search BOOK QUERY (as it stands in the address)
  open_page "file://$work/$1/search.html?q=$2"
  shows 'data-search="done"'
}

search book zmod
shows '1 entry matches “zmod”.'
shows '<a class="term" href="area-001.html#f1"><code>ZMODEM.ZIP</code></a>'
shows '<span class="area">OS/2 Communication</span>'
results 1

# A second word narrows the results.
search book driver
shows '2 entries match “driver”.'
results 2
search book 'driver+dos'
shows '1 entry matches “driver dos”.'
shows 'href="area-001.html#f3"><code>MODEMDRV.ZIP</code>'
results 1

search book nothingsuch
shows 'No entry matches “nothingsuch”.'
results 0

search book ''
shows 'the query is empty'
results 0

search book '%2B%2B'
shows 'the query holds no letter or digit'

# The whole term is one more word.
search book PKZ204G.EXE
shows 'href="area-001.html#f2"><code>PKZ204G.EXE</code>'
results 1

# Folding: lower case finds upper case, ß is ss.
search book '%C3%BCber'
shows 'href="area-002.html#f1"><code>UEBER.TXT</code>'
shows '<span class="area">German &lt;files&gt; &amp; more</span>'
search book STRASSE
shows 'UEBER.TXT'
# Accents: a letter without them finds it with them, and the other way round (drïver).
search book uber
shows 'UEBER.TXT'
search book 'DR%C3%8FVER'
shows '2 entries match “DRÏVER”.'

# A description that tries to end the script is found as text, and runs nothing.
search book alert
shows '<span class="description">&lt;/script&gt;&lt;script&gt;alert(1)&lt;/script&gt; evil</span>'
lacks '<script>alert(1)'
results 1

# The first 100 of all, and how many there are.
search book common
shows '150 entries match “common”. The first 100 are shown.'
shows 'href="area-003.html#f100"><code>COMMON100.ZIP</code>'
lacks 'COMMON101.ZIP'
results 100

# A word too common for its fragment: its first entries and the count; the results say so.
# Its prefix's count is then a lower bound (the other words under it kept their first entries
# only), whatever the number of threads that wrote the index.
search capped common
shows '150 entries match “common” or more.'
search capped 'common+file'
shows 'or more.'
shows 'the results are incomplete'

# A prefix whose entries are a map finds them all, alone and with another word.
search mapped c
shows '400 entries match “c”. The first 100 are shown.'
shows 'href="area-001.html#f1"><code>COMMON1.ZIP</code>'
shows 'COMMON100.ZIP'
lacks 'COMMON101.ZIP'
results 100
search mapped 'c+number'
shows '400 entries match “c number”.'

# Without scripts the search page says what it needs (a browser without scripts shows what
# <noscript> holds; headless Chromium cannot show a page with scripts off).
page=search.html
cp "$work/book/search.html" "$work/shown.html"
shows '<noscript>Searching needs JavaScript, which is off in this browser; the <a href="index.html">contents</a> lead to every area.</noscript>'

# The page splits and folds words as the index writer does.
open_page "file://$work/cases/word_cases.html"
shows '<pre id="out">all agree</pre>'

# A web book written by zenta: the search box on its pages, a result that leads to the
# entry's anchor on its area page.
mkdir -p "$work/list"
printf '==\r\nArea: Mailers\r\nZMODEM.ZIP   1 Zmodem driver\r\nBINK.ZIP     2 BinkleyTerm mailer\r\n' \
  > "$work/list/files.lst"
printf 'HEADER = ==\nNAMELINE = 2\nNAMETAG = Area:\nNAMELEN = 40\nFILESLINE = 3\nDESCRIPTIONCOLUMN = 16\nGROUPS\nMail\n  Mailers\n' \
  > "$work/list/zenta.cfg"
(cd "$work/list" && "$zenta" files.lst /html > /dev/null)
for name in index.html area-001.html; do
  page=$name
  cp "$work/list/files-html/$name" "$work/shown.html"
  shows '<form class="search" action="search.html" method="get" role="search">'
done
search list/files-html binkley
shows 'href="area-001.html#f2"><code>BINK.ZIP     2</code>'
open_page "file://$work/list/files-html/area-001.html#f2"
shows '<tr id="f2"><td class="term">BINK.ZIP     2</td><td>BinkleyTerm mailer</td></tr>'

echo "search pages: as expected"
