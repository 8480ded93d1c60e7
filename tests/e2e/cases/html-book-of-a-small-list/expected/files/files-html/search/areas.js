ZS.a(["area-003.html","Chess",0,"area-004.html","Gr\u00FC\u00DFe",1,"area-001.html","Utils \u0026 \u003Cb\u003EMore\u003C/b\u003E",2]);
