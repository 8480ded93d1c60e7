# The file list is a pipe: it can be read, but it has no read positions.
mkfifo list.lst
nohup bash -c 'printf "opening text\nArea One\n" > list.lst' </dev/null >/dev/null 2>&1 &
