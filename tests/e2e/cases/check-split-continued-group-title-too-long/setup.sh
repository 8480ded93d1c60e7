# Two groups, each cut inside by /split: A2 and B2 start zenta02.ipf and zenta03.ipf under
# " (Part 2)" headings. The first group's name is 247 bytes long once escaped (its continued
# title 256), the second's 248 (257, one too many).
# Budget before A2: 31 + 8 (group section) + 9 + 2 + 2*3000 = 6050.
# zenta02: 2 + 2 + 11 = 15 before B1; + 8 + 9 + 2 + 2*3000 = 6034 before B2.
set -eu
{
  printf 'Leading text of the list\n'
  printf 'Area A1\n'
  printf '%-12s %5s %s\n' A1.ZIP 100 'First file'
  yes ' x' | head -n 3000
  printf 'Area A2\n'
  printf '%-12s %5s %s\n' A2.ZIP 200 'Second file'
  printf 'Area B1\n'
  printf '%-12s %5s %s\n' B1.ZIP 300 'Third file'
  yes ' x' | head -n 3000
  printf 'Area B2\n'
  printf '%-12s %5s %s\n' B2.ZIP 400 'Fourth file'
} > list.lst
