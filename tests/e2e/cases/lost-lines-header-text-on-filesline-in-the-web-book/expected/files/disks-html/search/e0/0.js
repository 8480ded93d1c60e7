ZS.e(0,["f1","DOOM.ZIP     1.2M","Doom, the shareware episode","f1","TOOLS.ZIP    300K","Disk tools"]);
