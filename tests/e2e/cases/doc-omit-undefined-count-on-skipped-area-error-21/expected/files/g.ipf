.* created by ZENTA V1.0
:userdoc.
:title.Filelist of  g
:h1.g
:p.
:lines align=left.
:font facename=Courier size=10x10.
Files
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


:h1._GROUP UNDEFINED
:p.Group: _GROUP UNDEFINED