ZS.e(0,["f1","S.ZIP        1","seven","f1","T.ZIP        1","twelve"]);
