ZS.a(["area-001.html","Games",0,"area-002.html","Tools",1]);
