ZS.e(0,["f1","A\u0026B%1.ZIP    1","ampersand and percent","f2","CAF\u00E9.TXT     2","an accent in CP437"]);
