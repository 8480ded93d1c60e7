ZS.f(null,["1","0",1,"2m","0",1,"300k","1",1,"disk","1",1,"doom","0",1,"doom.zip","0",1,"episode","0",1,"shareware","0",1,"the","0",1,"tools","1",1,"tools.zip","1",1,"zip","00",2]);
