ln -s /dev/full list.txt
