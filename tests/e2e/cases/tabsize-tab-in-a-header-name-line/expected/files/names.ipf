.* created by ZENTA V1.0
:userdoc.
:title.Filelist of  names
:h1.names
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


:h1.Tools
:p.Group: Tools
:p.1 Areas
:sl compact.
:li.   My        Files
:esl.
:h2.My        Files
:p.
:hp2. Group&colon. Tools,  Name&colon. My        Files:ehp2.
:i1.My        Files  {Tools}
:lines align=left.
:font facename=Courier size=10x10.
####    Area&colon. My        Files
Size    Date    Description
:elines.
:font facename=default.
:dl break=fit tsize=25.
:dt.A&per.ZIP          
:dd.first
:edl.


:h1._group undefined
:p.Group: _group undefined
:p.1 Areas
:sl compact.
:li.   Start
:esl.
:h2.Start
:p.
:hp2. Group&colon. _group undefined,  Name&colon. Start:ehp2.
:i1.Start  {_group undefined}
:lines align=left.
:font facename=Courier size=10x10.
#### Area&colon. Start
Size    Date    Description
:elines.
:font facename=default.
:dl break=fit tsize=25.
:dt.S&per.ZIP          
:dd.one
:edl.


:euserdoc.