mkdir list.lst
