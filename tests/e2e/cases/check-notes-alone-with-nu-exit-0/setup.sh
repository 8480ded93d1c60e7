# One area of 3001 entries, the first with a description of 299 bytes joined from two lines,
# and an area of no group.
{
  printf '====\nArea: Big\nName         Size Description\n'
  printf 'LONG.ZIP       100 '
  for i in $(seq 30); do printf 'word '; done
  printf '\n                   '
  for i in $(seq 30); do printf 'word '; done
  printf '\n'
  for i in $(seq 3000); do printf 'F%04d.ZIP      100 File number %d\n' "$i" "$i"; done
  printf '====\nArea: Misc\nName         Size Description\nM.ZIP          100 Misc\n'
} > files.lst
