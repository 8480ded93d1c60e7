mv plain 'old.d\files'
