.* created by ZENTA V1.0
:userdoc.
:title.Filelist of  disks
:h1.disks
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


:h1.Disks
:p.Group: Disks
:p.2 Areas
:sl compact.
:li.   Games
:li.   Tools
:esl.
:h2.Games
:p.
:hp2. Group&colon. Disks,  Name&colon. Games:ehp2.
:i1.Games  {Disks}
:lines align=left.
:font facename=Courier size=10x10.
Volume Games
:elines.
:font facename=default.
:dl break=fit tsize=28.
:dt.Volume label&colon. GAMES-01
:dd.
:dt.DOOM&per.ZIP     1&per.2M 
:dd.Doom, the shareware episode
:edl.

:h2.Tools
:p.
:hp2. Group&colon. Disks,  Name&colon. Tools:ehp2.
:i1.Tools  {Disks}
:lines align=left.
:font facename=Courier size=10x10.
Volume Tools
:elines.
:font facename=default.
:dl break=fit tsize=28.
:dt.TOOLS&per.ZIP    300K 
:dd.Disk tools
:edl.


:euserdoc.