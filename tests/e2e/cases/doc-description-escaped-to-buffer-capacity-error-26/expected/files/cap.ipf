.* created by ZENTA V1.0
:userdoc.
:title.Filelist of  cap
:h1.cap
:p.
:lines align=left.
:font facename=Courier size=10x10.
:elines.

:h1.ZENTA
:p.
:lines align=center.
:p.

this document has been created by
:font facename=Helv size=24x18.

ZENTA Version 1.0
:font facename=default.

written by the ZENTA project
:elines.

:font facename=Courier size=10x10.
:lines align=left.
:p.

You can reach me at
:p.  Fido&colon.            none
  Internet&colon.        zenta&atsign.example.org
  CompuServe&colon.      none
  World Wide Web&colon.  https&colon.//zenta.example.org
:font facename=default.
:p.
:elines.


:h1._group undefined
:p.Group: _group undefined
:p.1 Areas
:sl compact.
:li.   Cap
:esl.
:h2.Cap
:p.
:hp2. Group&colon. _group undefined,  Name&colon. Cap:ehp2.
:i1.Cap  {_group undefined}
:lines align=left.
:font facename=Courier size=10x10.
==
Cap
:elines.
:font facename=default.
:dl break=fit tsize=23.
:dt.X1&per.TXT       
:dd.wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww
:dt.
:dd.www
:dt.X2&per.TXT       
:dd.&colon.&colon.&colon.&colon.&colon.&colon.&colon.&colon.&colon.&colon.&colon.&colon.&colon.&colon.&colon.&colon.&colon.&colon.&colon.&colon.&colon.&colon.&colon.&colon.&colon.&colon.&colon.&colon.&colon.&colon.&colon.&colon.&colon.&colon.&colon.&colon.
:dt.
:dd.&colon.&colon.&colon.&colon.&colon.&colon.&colon.&colon.&colon.&colon.&colon.&colon.&colon.&colon.&colon.&colon.&colon.&colon.&colon.&colon.&colon.&colon.&colon.&colon.&colon.&colon.&colon.&colon.&colon.&colon.&colon.&colon.&colon.&colon.&colon.&colon.
:dt.
:dd.&colon.
:dt.X3&per.TXT       