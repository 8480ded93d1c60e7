ZS.e(0,["f1","\u00DCBER.TXT     1","a name and a template with CP437 letters"]);
