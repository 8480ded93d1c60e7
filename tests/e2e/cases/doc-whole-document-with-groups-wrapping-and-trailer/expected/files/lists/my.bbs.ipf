.* created by ZENTA V1.0
:userdoc.
:title.Filelist of  lists/my&per.bbs
:h1.lists/my&per.bbs
:p.
:lines align=left.
:font facename=Courier size=10x10.
Welcome to My BBS&colon. files &amp. more&per.

   
AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA&per.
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
:p.2 Areas
:sl compact.
:li.   Arcade games
:li.   Board games
:esl.
:h2.Arcade games
:p.
:hp2. Group&colon. Games,  Name&colon. Arcade games:ehp2.
:i1.Arcade games  {Games}
:lines align=left.
:font facename=Courier size=10x10.
==== Area 3 ====
Area&colon. Arcade games
-------------
:elines.
:font facename=default.
:dl break=fit tsize=39.
:dt.BIG&per.ZIP        99999 09&per.10&per.97
:dd.abcdefghi abcdefghi abcdefghi abcdefghi abcdefghi abcdefghi abcdefghi abcdefghi abcdefghi abcdefghi abcdefghi abcdefghi abcdefghi abcdefghi abcdefghi abcdefghi abcdefghi abcdefghi abcdefghi abcdefghi KKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKK LLLLL)
:dt.
:dd.MMMMM)NNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNN
:edl.

:h2.Board games
:p.
:hp2. Group&colon. Games,  Name&colon. Board games:ehp2.
:i1.Board games  {Games}
:lines align=left.
:font facename=Courier size=10x10.
==== Area 1 ====
Area&colon. Board games
 Board &amp. card games
:elines.
:font facename=default.
:dl break=fit tsize=39.
:dt.CHESS&per.ZIP      12345 01&per.02&per.97
:dd.A chess game&colon. the classic&per. kings &amp. queens
:dt.GO&per.ZIP          2048 03&per.04&per.97
:dd.second line
:dt.   
:dd.
:dt. A remark&colon. see above&per.
:dd.
:dt.COLONS&per.TXT       140 05&per.06&per.97
:dd.x&colon.x&colon.x&colon.x&colon.x&colon.x&colon.x&colon.x&colon.x&colon.x&colon.x&colon.x&colon.x&colon.x&colon.x&colon.x&colon.x&colon.x&colon.x&colon.x&colon.x&colon.x&colon.x&colon.x&colon.x&colon.x&colon.x&colon.x&colon.x&colon.x&colon.x&colon.
:dt.
:dd.x&colon.x&colon.x&colon.x&colon.x&colon.x&colon.x&colon.x&colon.x&colon.x&colon.x&colon.x&colon.x&colon.x&colon.x&colon.x&colon.x&colon.x&colon.x&colon.x&colon.x&colon.x&colon.x&colon.x&colon.x&colon.x&colon.x&colon.x&colon.x&colon.x&colon.x&colon.
:dt.
:dd.x&colon.x&colon.x&colon.x&colon.x&colon.x&colon.x&colon.x&colon.
:edl.


:h1.Utilities
:p.Group: Utilities
:p.1 Areas
:sl compact.
:li.   Archivers
:esl.
:h2.Archivers
:p.
:hp2. Group&colon. Utilities,  Name&colon. Archivers:ehp2.
:i1.Archivers  {Utilities}
:lines align=left.
:font facename=Courier size=10x10.
==== Area 4 ====
Area&colon. Archivers

:elines.
:font facename=default.
:dl break=fit tsize=39.
:dt.ZIP&per.EXE         1234 11&per.12&per.97
:dd.The zip tool
:edl.


:h1._group undefined
:p.Group: _group undefined
:p.1 Areas
:sl compact.
:li.   Misc stuff
:esl.
:h2.Misc stuff
:p.
:hp2. Group&colon. _group undefined,  Name&colon. Misc stuff:ehp2.
:i1.Misc stuff  {_group undefined}
:lines align=left.
:font facename=Courier size=10x10.
==== Area 2 ====
Area&colon. Misc stuff

:elines.
:font facename=default.
:dl break=fit tsize=39.
:dt.README&per.TXT        10 07&per.08&per.97
:dd.Read me first
:edl.


:h1.Trailer
:lines align=left.
:font facename=Courier size=10x10.
:p.

End of list
Thanks &amp. bye&per.
:elines.

:euserdoc.