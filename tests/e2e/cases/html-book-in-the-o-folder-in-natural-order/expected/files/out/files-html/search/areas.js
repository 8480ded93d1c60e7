ZS.a(["area-002.html","Lib 7",0,"area-001.html","Lib 12",1]);
