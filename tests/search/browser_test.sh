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

repeat() {  # repeat N TEXT: TEXT N times
  k=0
  while [ "$k" -lt "$1" ]; do
    printf '%s' "$2"
    k=$((k + 1))
  done
}
long="$(repeat 40 'aaaa ')Quasarmail relay by Müller $(repeat 39 'bbbb ')bbbb"

rm -rf "$work"
mkdir -p "$work/book" "$work/capped" "$work/mapped" "$work/cases" "$work/paged"

{
  printf 'area\tOS/2 Communication\n'
  printf 'entry\tZMODEM.ZIP\tZmodem protocol driver for OS/2\n'
  printf 'entry\tPKZ204G.EXE\tThe PKZIP archiver, version 2.04g\n'
  printf 'entry\tMODEMDRV.ZIP\tModem driver for DOS\n'
  printf 'entry\tEVIL.TXT\t</script><script>alert(1)</script> evil\n'
  printf 'entry\tQMAIL.ZIP     48213 03-04-95\t%s\n' "$long"
  printf 'entry\tPATHS.TXT\t%swanted/%s\n' "$(repeat 60 'seg/')" "$(repeat 40 'tail/')"
  printf 'entry\tHASH.TXT\tHash %s\n' "$(repeat 200 f)"
  printf 'entry\tNIHON.TXT\t%s\n' "$(repeat 100 '日本語')"
  printf 'area\tGerman <files> & more\n'
  printf 'entry\tUEBER.TXT\t\303\234BER alles: Stra\303\237e, Mu\314\210ller\n'
  many 150
} > "$work/entries.tsv"

"$search_book" "$work/book" "$work/entries.tsv"
# Fragments so small that "common" and "file" keep only their first entries.
"$search_book" "$work/capped" "$work/entries.tsv" 200 8
"$search_book" "$work/cases" --word-cases "$word_cases"
# 250 results in two areas, for listing them a hundred at a time.
{
  printf 'area\tFirst\n'
  n=1
  while [ "$n" -le 250 ]; do
    [ "$n" -eq 121 ] && printf 'area\tSecond\n'
    printf 'entry\tPAGED%d.ZIP\tA paged file, number %d\n' "$n" "$n"
    n=$((n + 1))
  done
} > "$work/paged.tsv"
"$search_book" "$work/paged" "$work/paged.tsv"
# The search page that, once it has listed its results, asks for the next ones until all are
# listed, and then notes the address and the element that has the focus.
sed 's|<script>ZS.start();</script>|&\
<script>\
function when(done) {\
  var timer = setInterval(function () {\
    if (document.body.getAttribute("data-search") !== "done") return;\
    clearInterval(timer);\
    done();\
  }, 10);\
}\
function next() {\
  var more = document.getElementById("search-more");\
  if (more.hidden) {\
    document.body.setAttribute("data-address", location.search);\
    document.body.setAttribute("data-focus", document.activeElement.getAttribute("href"));\
    document.body.setAttribute("data-all", "listed");\
    return;\
  }\
  more.click();\
  when(next);\
}\
when(next);\
</script>|' "$work/paged/search.html" > "$work/paged/more.html"
# The search page whose button is clicked twice at once: the second click must not list the
# same hundred again while the first still loads them.
sed 's|<script>ZS.start();</script>|&\
<script>\
var timer = setInterval(function () {\
  if (document.body.getAttribute("data-search") !== "done") return;\
  clearInterval(timer);\
  var more = document.getElementById("search-more");\
  more.click();\
  more.click();\
}, 10);\
</script>|' "$work/paged/search.html" > "$work/paged/twice.html"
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
shows '<title>zmod - Search - Test book</title>'
shows '<a class="term" href="area-001.html#f1"><code class="name"><mark>ZMOD</mark>EM.ZIP</code></a>'
shows '<span class="description"><mark>Zmod</mark>em protocol driver for OS/2</span>'
shows '<a class="area" href="area-001.html">OS/2 Communication</a>'
results 1

# A second word narrows the results.
search book driver
shows '2 entries match “driver”.'
results 2
search book 'driver+dos'
shows '1 entry matches “driver dos”.'
shows 'href="area-001.html#f3"><code class="name">MODEMDRV.ZIP</code>'
shows '<span class="description">Modem <mark>driver</mark> for <mark>DOS</mark></span>'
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
shows 'href="area-001.html#f2"><code class="name"><mark>PKZ204G.EXE</mark></code>'
results 1

# Folding: lower case finds upper case, ß is ss.
search book '%C3%BCber'
shows 'href="area-002.html#f1"><code class="name">UEBER.TXT</code>'
shows "$(printf '<span class="description"><mark>ÜBER</mark> alles: Straße, Mu\314\210ller</span>')"
shows '<a class="area" href="area-002.html">German &lt;files&gt; &amp; more</a>'
search book STRASSE
shows 'UEBER.TXT'
shows 'alles: <mark>Straße</mark>'
# Accents: a letter without them finds it with them, and the other way round (drïver).
search book uber
shows 'UEBER.TXT'
search book 'DR%C3%8FVER'
shows '2 entries match “DRÏVER”.'
# A query word that ends inside a letter's folding marks the whole letter.
search book stras
shows 'alles: <mark>Straß</mark>e'
# A letter written as a base and a combining mark: the decomposed word in the index is found
# by the precomposed query and without the accent, and a decomposed query (a part of it that
# is more than one word, which is not taken whole) finds a precomposed word.
search book 'm%C3%BCller'
shows 'UEBER.TXT'
search book muller
shows 'UEBER.TXT'
search book 'U%CC%88BER%3Aalles'
shows "$(printf '1 entry matches “U\314\210BER:alles”.')"

# A description that tries to end the script is found as text, and runs nothing.
search book alert
shows '<span class="description">&lt;/script&gt;&lt;script&gt;<mark>alert</mark>(1)&lt;/script&gt; evil</span>'
lacks '<script>alert(1)'
results 1

# A long description shows the passage around the first word found, cut at blanks, with
# every word found marked; the term's words and a whole term are marked as well.
before="…$(repeat 10 'aaaa ')"
after="$(repeat 15 'bbbb ')bbbb…</span>"
search book 'quasar+qmail.zip'
shows '<code class="name"><mark>QMAIL.ZIP</mark></code></a> <code class="details">48213 03-04-95</code>'
shows "<span class=\"description\">$before<mark>Quasar</mark>mail relay by Müller $after"
search book 'quasar+4821'
shows '<code class="name">QMAIL.ZIP</code></a> <code class="details"><mark>4821</mark>3 03-04-95</code>'
shows "<span class=\"description\">$before<mark>Quasar</mark>mail relay by Müller $after"
search book 'aaa'
shows "<span class=\"description\">$(repeat 31 '<mark>aaa</mark>a ')<mark>aaa</mark>a…</span>"
# Without blanks the passage starts at the word found and ends where a word ends.
search book wanted
shows "<span class=\"description\">…<mark>wanted</mark>/$(repeat 30 'tail/')…</span>"
# A word longer than the passage is cut inside (CJK text has no blanks), and so is one after
# a blank that would leave the passage short.
search book hash
shows "<span class=\"description\"><mark>Hash</mark> $(repeat 155 f)…</span>"
search book '%E6%97%A5%E6%9C%AC%E8%AA%9E'
shows "<span class=\"description\"><mark>日本語</mark>$(repeat 52 '日本語')日…</span>"
# An accented word is found and marked from its letters without accents.
search book muller
shows "<span class=\"description\">…$(repeat 6 'aaaa ')Quasarmail relay by <mark>Müller</mark> $(repeat 19 'bbbb ')bbbb…</span>"

# The first 100 of all, and how many there are.
search book common
shows 'Results 1-100 of 150 entries that match “common”.'
shows 'href="area-003.html#f100"><code class="name"><mark>COMMON</mark>100.ZIP</code>'
shows '>Show the next 100</button>'
lacks '</mark>101.ZIP'
results 100

# A word too common for its fragment: its first entries and the count; the results say so.
# Its prefix's count is then a lower bound (the other words under it kept their first entries
# only), whatever the number of threads that wrote the index.
search capped common
shows 'of 150 or more entries that match “common”.'
search capped 'common+file'
shows 'or more.'
shows 'the results are incomplete'

# A prefix whose entries are a map finds them all, alone and with another word.
search mapped c
shows 'Results 1-100 of 400 entries that match “c”.'
shows 'href="area-001.html#f1"><code class="name"><mark>C</mark>OMMON1.ZIP</code>'
shows '<mark>C</mark>OMMON100.ZIP'
lacks '<mark>C</mark>OMMON101.ZIP'
results 100
search mapped 'c+number'
shows 'Results 1-100 of 400 entries that match “c number”.'

# Results a hundred at a time: the count line says which are listed, the button lists the
# next ones below them, and the address says where the last hundred began.
search paged paged
shows 'Results 1-100 of 250 entries that match “paged”.'
shows '>Show the next 100</button>'
results 100
open_page "file://$work/paged/more.html?q=paged"
shows 'data-all="listed"'
shows '250 entries match “paged”.'
shows 'data-address="?q=paged&amp;from=200"'
shows 'data-focus="area-002.html#f81"'
shows 'hidden="">Show the next 100</button>'
results 250
open_page "file://$work/paged/twice.html?q=paged"
shows 'data-search="done"'
shows 'Results 1-200 of 250 entries that match “paged”.'
shows 'href="area-002.html#f80"'
shows '>Show the next 100</button>'
results 200
# An address with from= opens there, and goes on from there; one past the end opens at the
# last hundred, one that is no number at the first.
search paged 'paged&from=200'
shows 'Results 201-250 of 250 entries that match “paged”.'
shows '<p class="first"><a class="first" href="?q=paged">Show the first 100</a></p>'
shows '<ol id="search-results" class="results" start="201"><li class="result"><a class="term" href="area-002.html#f81">'
shows '<a class="area" href="area-002.html">Second</a>'
lacks 'href="area-001.html'
results 50
search paged 'paged&from=100'
shows 'Results 101-200 of 250'
shows 'href="area-001.html#f101"'
shows '>Show the next 100</button>'
results 100
open_page "file://$work/paged/more.html?q=paged&from=100"
shows 'Results 101-250 of 250 entries that match “paged”.'
shows 'data-address="?q=paged&amp;from=200"'
results 150
search paged 'paged&from=999'
shows 'Results 201-250 of 250'
search paged 'paged&from=x1'
shows 'Results 1-100 of 250'
lacks 'Show the first'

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
shows 'href="area-001.html#f2"><code class="name">BINK.ZIP</code></a> <code class="details">2</code>'
shows '<span class="description"><mark>Binkley</mark>Term mailer</span>'
open_page "file://$work/list/files-html/area-001.html#f2"
shows '<tr id="f2"><td class="name">BINK.ZIP</td><td class="details">2</td><td>BinkleyTerm mailer</td></tr>'

echo "search pages: as expected"
