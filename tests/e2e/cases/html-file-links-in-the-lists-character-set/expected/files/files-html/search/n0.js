ZS.f(null,["1","0",1,"a","0",1,"and","0",1,"cp437","0",1,"letters","0",1,"name","0",1,"template","0",1,"txt","0",1,"uber.txt","0",1,"with","0",1]);
