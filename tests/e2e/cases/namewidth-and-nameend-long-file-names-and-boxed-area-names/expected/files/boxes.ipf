.* created by ZENTA V1.0
:userdoc.
:title.Filelist of  boxes
:h1.boxes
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


:h1.Sound
:p.Group: Sound
:p.2 Areas
:sl compact.
:li.   Open box
:li.   Sight &amp. Sound
:esl.
:h2.Open box
:p.
:hp2. Group&colon. Sound,  Name&colon. Open box:ehp2.
:i1.Open box  {Sound}
:lines align=left.
:font facename=Courier size=10x10.
+------------------------------+
| Area&colon. Open box
+------------------------------+
:elines.
:font facename=default.
:dl break=fit tsize=39.
:dt.AMIGA-DEMO-DISK2&per.LHA   654321
:dd.Demo disk two
:edl.

:h2.Sight &amp. Sound
:p.
:hp2. Group&colon. Sound,  Name&colon. Sight &amp. Sound:ehp2.
:i1.Sight &amp. Sound  {Sound}
:lines align=left.
:font facename=Courier size=10x10.
+------------------------------+
| Area&colon. Sight &amp. Sound          |
+------------------------------+
:elines.
:font facename=default.
:dl break=fit tsize=39.
:dt.AMIGA-DEMO-DISK1&per.LHA   123456
:dd.Demo disk one
:dt.short&per.txt                 512
:dd.A short name continued here
:dt.README&per.TXT   1K   not an entry with names of 20 columns
:dd.
:edl.


:euserdoc.