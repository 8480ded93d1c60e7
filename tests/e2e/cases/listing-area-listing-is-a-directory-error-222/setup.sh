mkdir list.are
