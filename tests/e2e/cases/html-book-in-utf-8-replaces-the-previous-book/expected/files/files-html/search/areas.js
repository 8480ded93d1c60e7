ZS.a(["area-001.html","Caf\u00E9",0]);
