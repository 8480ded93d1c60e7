{ printf '#A:\n'; for i in $(seq 1 1000); do printf '#A:n%d\n' "$i"; done; } > big.lst
