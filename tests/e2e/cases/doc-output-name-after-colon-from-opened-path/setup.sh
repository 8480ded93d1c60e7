mv plain 'b:c.d.lst'
