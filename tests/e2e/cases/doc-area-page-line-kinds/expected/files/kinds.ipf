.* created by ZENTA V1.0
:userdoc.
:title.Filelist of  kinds
:h1.kinds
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
:li.   Empty
:li.   Kinds
:esl.
:h2.Empty
:p.
:hp2. Group&colon. _group undefined,  Name&colon. Empty:ehp2.
:i1.Empty  {_group undefined}
:lines align=left.
:font facename=Courier size=10x10.
#### Area&colon. Empty
:elines.
:font facename=default.
:dl break=fit tsize=39.
:dt.#### Area&colon. Lost
:dd.
:dt.lost file
:dd.
:edl.

:h2.Kinds
:p.
:hp2. Group&colon. _group undefined,  Name&colon. Kinds:ehp2.
:i1.Kinds  {_group undefined}
:lines align=left.
:font facename=Courier size=10x10.
#### Area&colon. Kinds
:elines.
:font facename=default.
:dl break=fit tsize=39.
:dt.VERYLONGNAME&per.ZIP   12 some text
:dd.
:dt.                             |more
:dd.
:dt.SHORT&per.TXT      42
:dd.
:dt.tiny
:dd.
:dt.F&per.ZIP              1 01&per.01&per.97
:dd.first
:dt.          not a continuation
:dd.
:dt.G&per.ZIP              2 02&per.02&per.97
:dd.qqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqq tail
:dt.H&per.ZIP              3 03&per.03&per.97
:dd.rrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrr
:dt.s-rest
:dd.
:dt.I&per.ZIP              4 04&per.04&per.97
:dd.lf only
:edl.


:h1.Trailer
:lines align=left.
:font facename=Courier size=10x10.
:p.

--- end of files
bye
:elines.

:euserdoc.