ZS.e(0,["f1","F.ZIP        1","\u201Cquoted\u201D \uFFFD end"]);
