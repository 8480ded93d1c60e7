.* created by ZENTA V1.0
:userdoc.
:title.Filelist of  c
:h1.c
:p.
:lines align=left.
:font facename=Courier size=10x10.
XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX
XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX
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


:h1.R&amp.D&colon. Tools&per.
:p.Group: R&amp.D&colon. Tools&per.
:p.1 Areas
:sl compact.
:li.   One&per.Two
:esl.
:h2.One&per.Two
:p.
:hp2. Group&colon. R&amp.D&colon. Tools&per.,  Name&colon. One&per.Two:ehp2.
:i1.One&per.Two  {R&amp.D&colon. Tools&per.}
:lines align=left.
:font facename=Courier size=10x10.
==
One&per.Two
:elines.
:font facename=default.
:dl break=fit tsize=24.
:dt.ONE&per.ZIP      1
:dd.first
:edl.


:euserdoc.