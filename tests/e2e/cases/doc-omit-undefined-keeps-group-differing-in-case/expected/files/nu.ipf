.* created by ZENTA V1.0
:userdoc.
:title.Filelist of  nu
:h1.nu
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


:h1.Games
:p.Group: Games
:p.1 Areas
:sl compact.
:li.   Chess
:esl.
:h2.Chess
:p.
:hp2. Group&colon. Games,  Name&colon. Chess:ehp2.
:i1.Chess  {Games}
:lines align=left.
:font facename=Courier size=10x10.
==
Chess
:elines.
:font facename=default.
:dl break=fit tsize=24.
:dt.C&per.ZIP        3
:dd.Chess &amp. more
:dt.End of list
:dd.
:edl.


:h1._GROUP UNDEFINED
:p.Group: _GROUP UNDEFINED
:p.2 Areas
:sl compact.
:li.   Alpha
:li.   Beta
:esl.
:h2.Alpha
:p.
:hp2. Group&colon. _GROUP UNDEFINED,  Name&colon. Alpha:ehp2.
:i1.Alpha  {_GROUP UNDEFINED}
:lines align=left.
:font facename=Courier size=10x10.
==
Alpha
:elines.
:font facename=default.
:dl break=fit tsize=24.
:dt.A&per.ZIP        2
:dd.Alpha file
:edl.


:euserdoc.