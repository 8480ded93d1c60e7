==
One
ONE.ZIP      1 first
