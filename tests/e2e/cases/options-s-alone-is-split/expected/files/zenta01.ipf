.* created by ZENTA V1.0
:userdoc.
:title.Filelist of  list
:h1.list
:p.
:lines align=left.
:font facename=Courier size=10x10.
Leading text of the list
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


:h1.Alpha
:p.Group: Alpha
:p.1 Areas
:sl compact.
:li.   A1
:esl.
:h2.A1
:p.
:hp2. Group&colon. Alpha,  Name&colon. A1:ehp2.
:i1.A1  {Alpha}
:lines align=left.
:font facename=Courier size=10x10.
Area A1
:elines.
:font facename=default.
:dl break=fit tsize=28.
:dt.x
:dd.
:edl.


:h1.Beta
:p.Group: Beta
:p.1 Areas
:sl compact.
:li.   B1
:esl.
:h2.B1
:p.
:hp2. Group&colon. Beta,  Name&colon. B1:ehp2.
:i1.B1  {Beta}
:lines align=left.
:font facename=Courier size=10x10.
Area B1
:elines.
:font facename=default.
:dl break=fit tsize=28.
:dt.x
:dd.
:edl.


:euserdoc.