.* created by ZENTA V1.0
:userdoc.
:title.Filelist of  open
:h1.open
:p.
:lines align=left.
:font facename=Courier size=10x10.
Hi      there&colon.  files
        second line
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
:li.   One
:esl.
:h2.One
:p.
:hp2. Group&colon. _group undefined,  Name&colon. One:ehp2.
:i1.One  {_group undefined}
:lines align=left.
:font facename=Courier size=10x10.
#### Area&colon. One
:elines.
:font facename=default.
:dl break=fit tsize=25.
:dt.A&per.ZIP          
:dd.first
:edl.


:h1.Trailer
:lines align=left.
:font facename=Courier size=10x10.
:p.

End     of list
:elines.

:euserdoc.