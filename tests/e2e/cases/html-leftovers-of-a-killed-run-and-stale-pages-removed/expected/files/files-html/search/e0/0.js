ZS.e(0,["f1","A.ZIP        1","a"]);
