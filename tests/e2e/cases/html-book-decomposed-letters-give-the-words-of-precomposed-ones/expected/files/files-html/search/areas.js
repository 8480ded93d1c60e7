ZS.a(["area-001.html","Mac",0]);
