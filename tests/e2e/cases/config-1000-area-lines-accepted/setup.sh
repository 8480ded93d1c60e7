# Ten groups of 100 areas: exactly as many definitions as the table holds.
{
  printf 'HEADER = ====\nNAMELINE = 2\nNAMELEN = 40\nFILESLINE = 4\nDESCRIPTIONCOLUMN = 31\nGROUPS\n'
  for ((g = 1; g <= 10; g++)); do
    printf 'Group %d\n' "$g"
    for ((a = 1; a <= 100; a++)); do printf '  Area %d.%d\n' "$g" "$a"; done
    printf '\n'
  done
} > zenta.cfg
