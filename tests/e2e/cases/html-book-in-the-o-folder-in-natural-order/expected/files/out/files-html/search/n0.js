ZS.f(null,["1","00",2,"s.zip","0",1,"seven","0",1,"t.zip","1",1,"twelve","1",1,"zip","00",2]);
