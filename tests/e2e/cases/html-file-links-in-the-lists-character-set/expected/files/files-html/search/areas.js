ZS.a(["area-001.html","Utils",0]);
