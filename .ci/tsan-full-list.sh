#!/usr/bin/env bash
# Whole runs on the 10 MB generated list (the IPF book, then the web book with its search
# index) under ThreadSanitizer with three page workers;
# their files and console output must be the bytes of runs on the main thread alone.
#   .ci/tsan-full-list.sh <zenta built with tsan> <plain zenta> <gen_list>
set -euo pipefail
tsan_zenta=$(realpath "$1")
plain_zenta=$(realpath "$2")
gen_list=$(realpath "$3")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$gen_list" 10M "$work/list.lst" "$work/list.cfg" >/dev/null
for run in tsan plain; do
  mkdir "$work/$run"
  ln -s ../list.lst "$work/$run/list.lst"
  ln -s ../list.cfg "$work/$run/list.cfg"
done
# halt_on_error: the first report ends the run with a failure.
(cd "$work/tsan" && ZENTA_THREADS=3 TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1 \
  "$tsan_zenta" list.lst /c list.cfg >console.out)
(cd "$work/plain" && ZENTA_THREADS=0 "$plain_zenta" list.lst /c list.cfg >console.out)
diff -r "$work/tsan" "$work/plain"
echo "tsan run of the 10 MB list: no report, the same bytes as one thread"
# The web book and its search index, whose pages and index are made on helper threads too.
for run in tsan plain; do rm -f "$work/$run"/list.ipf "$work/$run"/console.out; done
(cd "$work/tsan" && ZENTA_THREADS=3 TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1 \
  "$tsan_zenta" list.lst /c list.cfg /html >console.out)
(cd "$work/plain" && ZENTA_THREADS=0 "$plain_zenta" list.lst /c list.cfg /html >console.out)
diff -r "$work/tsan" "$work/plain"
echo "tsan run of the 10 MB list's web book: no report, the same bytes as one thread"
