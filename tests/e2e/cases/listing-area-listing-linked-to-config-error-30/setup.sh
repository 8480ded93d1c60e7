ln -s settings files.are
