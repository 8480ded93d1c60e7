.* created by ZENTA V1.0
:userdoc.
:title.Filelist of  long
:h1.long
:p.
:lines align=left.
:font facename=Courier size=10x10.