# A list named like the second file of the series, which the first area starts.
# Budget at the first area: 30 + 4471 = 4501, so A1 needs zenta02.ipf.
set -eu
{
  printf 'Leading text of the list\n'
  head -c 4470 /dev/zero | tr '\0' '\n'   # empty lines
  printf 'Area A1\n'
  printf 'x\n'
  printf 'Area B1\n'
  printf 'x\n'
} > 'zenta02.ipf'
