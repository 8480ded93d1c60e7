mkdir list.txt
