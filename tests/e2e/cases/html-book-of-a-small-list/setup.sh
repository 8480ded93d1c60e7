touch -d "1997-12-24 12:00:00" files.lst
