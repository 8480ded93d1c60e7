.* created by ZENTA V1.0
:userdoc.
:title.Filelist of  long
:h1.long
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
:p.2 Areas
:sl compact.
:li.   Alpha
:li.   Zed
:esl.
:h2.Alpha
:p.
:hp2. Group&colon. _group undefined,  Name&colon. Alpha:ehp2.
:i1.Alpha  {_group undefined}
:lines align=left.
:font facename=Courier size=10x10.
#### Area&colon. Alpha
:elines.
:font facename=default.
:dl break=fit tsize=25.
:dt.A&per.ZIP          
:dd.first
:edl.

:h2.Zed
:p.
:hp2. Group&colon. _group undefined,  Name&colon. Zed:ehp2.
:i1.Zed  {_group undefined}
:lines align=left.
:font facename=Courier size=10x10.
#### Area&colon. Zed
:elines.
:font facename=default.
:dl break=fit tsize=25.
:dt.aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa
:dd.
:dt.                                        b
:dd.
:edl.


:euserdoc.