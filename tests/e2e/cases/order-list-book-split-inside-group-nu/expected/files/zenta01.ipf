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


:h1.library
:p.Group: library
:p.7 Areas
:sl compact.
:li.   25&per. Printer
:li.   7&per. Database
:li.   12&per. Editors
:li.   007 Spy
:li.   30&per. Sheets
:li.   8&per. Desk
:li.   7 Up
:esl.
:h2.25&per. Printer
:p.
:hp2. Group&colon. library,  Name&colon. 25&per. Printer:ehp2.
:i1.25&per. Printer  {library}
:lines align=left.
:font facename=Courier size=10x10.
Area 25&per. Printer
:elines.
:font facename=default.
:dl break=fit tsize=28.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:edl.

:h2.7&per. Database
:p.
:hp2. Group&colon. library,  Name&colon. 7&per. Database:ehp2.
:i1.7&per. Database  {library}
:lines align=left.
:font facename=Courier size=10x10.
Area 7&per. Database
:elines.
:font facename=default.
:dl break=fit tsize=28.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:edl.

:h2.12&per. Editors
:p.
:hp2. Group&colon. library,  Name&colon. 12&per. Editors:ehp2.
:i1.12&per. Editors  {library}
:lines align=left.
:font facename=Courier size=10x10.
Area 12&per. Editors
:elines.
:font facename=default.
:dl break=fit tsize=28.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:dt.x
:dd.
:edl.


:euserdoc.