ln -s /dev/full out.ipf
