.* created by ZENTA V1.0
:userdoc.
:title.Filelist of  tabs
:h1.tabs
:p.
:lines align=left.
:font facename=Courier size=10x10.
Files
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
:li.   Tabs
:esl.
:h2.Tabs
:p.
:hp2. Group&colon. _group undefined,  Name&colon. Tabs:ehp2.
:i1.Tabs  {_group undefined}
:lines align=left.
:font facename=Courier size=10x10.
#### Area&colon. Tabs
:elines.
:font facename=default.
:dl break=fit tsize=25.
:dt.        x
:dd.
:dt.a       x
:dd.
:dt.ab      x
:dd.
:dt.abc     x
:dd.
:dt.abcd    x
:dd.
:dt.abcde   x
:dd.
:dt.abcdef  x
:dd.
:dt.abcdefg x
:dd.
:dt.abcdefgh       
:dd.x
:dt.FILE&per.ZIP       
:dd.A file
:dt.a              
:dd.x
:edl.


:euserdoc.