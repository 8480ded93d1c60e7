# Findings on lines 2, 3, 60 and 61, then ten groups' 1000 area lines, and on line 1031
# the 1001st area line, written so that it too would be a finding if it were read.
set -eu
{
  printf 'HEADER = ====\nNAMELINE = 3\nNamelen = 40\nNAMELEN = 40\nFILESLINE = 4\n'
  printf 'DESCRIPTIONCOLUMN = 31\n; a comment\nNAMELINE = 2\nGROUPS\n'
  for ((g = 1; g <= 10; g++)); do
    printf 'Group %d\n' "$g"
    for ((a = 1; a <= 100; a++)); do
      if ((g == 1 && a == 50)); then
        printf '  ;Area 1.50\n'
      elif ((g == 1 && a == 51)); then
        printf 'NAMETAG = Area:\n'
      else
        printf '  Area %d.%d\n' "$g" "$a"
      fi
    done
    printf '\n'
  done
  printf 'Group 11\n  ;Area 11.1\n  Area 11.2\n'
} > zenta.cfg
