mkdir out.ipf
