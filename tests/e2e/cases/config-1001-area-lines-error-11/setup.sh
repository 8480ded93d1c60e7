# Ten groups of 100 areas, then one area more than the table holds.
{
  printf 'HEADER = ====\nNAMELINE = 2\nNAMELEN = 40\nFILESLINE = 4\nDESCRIPTIONCOLUMN = 31\nGROUPS\n'
  for ((g = 1; g <= 10; g++)); do
    printf 'Group %d\n' "$g"
    for ((a = 1; a <= 100; a++)); do printf '  Area %d.%d\n' "$g" "$a"; done
    printf '\n'
  done
  printf 'Group 11\n  Area 11.1\n  Area 11.2\n'
} > areas.cfg
