ZS.e(0,["f1","M.ZIP        1","Mu\u0308ller und Franc\u0327ais \u0301end","f2","P.ZIP        2","M\u00DCLLER"]);
