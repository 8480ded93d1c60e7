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


:h1.Mixed
:p.Group: Mixed
:p.20 Areas
:sl compact.
:li.   GaMes
:li.   gAMES
:li.   games
:li.   GameS
:li.   GamEs
:li.   gAMeS
:li.   GAmes
:li.   gaMEs
:li.   GAmES
:li.   Games
:li.   GAmeS
:li.   gamEs
:li.   GAMES
:li.   gAMEs
:li.   gAMes
:li.   GamES
:li.   gAmes
:li.   gaMeS
:li.   GAmEs
:li.   gaMES
:esl.
:h2.GaMes
:p.
:hp2. Group&colon. Mixed,  Name&colon. GaMes:ehp2.
:i1.GaMes  {Mixed}
:lines align=left.
:font facename=Courier size=10x10.
Area GaMes
:elines.
:font facename=default.
:dl break=fit tsize=28.
:dt.x
:dd.
:edl.

:h2.gAMES
:p.
:hp2. Group&colon. Mixed,  Name&colon. gAMES:ehp2.
:i1.gAMES  {Mixed}
:lines align=left.
:font facename=Courier size=10x10.
Area gAMES
:elines.
:font facename=default.
:dl break=fit tsize=28.
:dt.x
:dd.
:edl.

:h2.games
:p.
:hp2. Group&colon. Mixed,  Name&colon. games:ehp2.
:i1.games  {Mixed}
:lines align=left.
:font facename=Courier size=10x10.
Area games
:elines.
:font facename=default.
:dl break=fit tsize=28.
:dt.x
:dd.
:edl.

:h2.GameS
:p.
:hp2. Group&colon. Mixed,  Name&colon. GameS:ehp2.
:i1.GameS  {Mixed}
:lines align=left.
:font facename=Courier size=10x10.
Area GameS
:elines.
:font facename=default.
:dl break=fit tsize=28.
:dt.x
:dd.
:edl.

:h2.GamEs
:p.
:hp2. Group&colon. Mixed,  Name&colon. GamEs:ehp2.
:i1.GamEs  {Mixed}
:lines align=left.
:font facename=Courier size=10x10.
Area GamEs
:elines.
:font facename=default.
:dl break=fit tsize=28.
:dt.x
:dd.
:edl.

:h2.gAMeS
:p.
:hp2. Group&colon. Mixed,  Name&colon. gAMeS:ehp2.
:i1.gAMeS  {Mixed}
:lines align=left.
:font facename=Courier size=10x10.
Area gAMeS
:elines.
:font facename=default.
:dl break=fit tsize=28.
:dt.x
:dd.
:edl.

:h2.GAmes
:p.
:hp2. Group&colon. Mixed,  Name&colon. GAmes:ehp2.
:i1.GAmes  {Mixed}
:lines align=left.
:font facename=Courier size=10x10.
Area GAmes
:elines.
:font facename=default.
:dl break=fit tsize=28.
:dt.x
:dd.
:edl.

:h2.gaMEs
:p.
:hp2. Group&colon. Mixed,  Name&colon. gaMEs:ehp2.
:i1.gaMEs  {Mixed}
:lines align=left.
:font facename=Courier size=10x10.
Area gaMEs
:elines.
:font facename=default.
:dl break=fit tsize=28.
:dt.x
:dd.
:edl.

:h2.GAmES
:p.
:hp2. Group&colon. Mixed,  Name&colon. GAmES:ehp2.
:i1.GAmES  {Mixed}
:lines align=left.
:font facename=Courier size=10x10.
Area GAmES
:elines.
:font facename=default.
:dl break=fit tsize=28.
:dt.x
:dd.
:edl.

:h2.Games
:p.
:hp2. Group&colon. Mixed,  Name&colon. Games:ehp2.
:i1.Games  {Mixed}
:lines align=left.
:font facename=Courier size=10x10.
Area Games
:elines.
:font facename=default.
:dl break=fit tsize=28.
:dt.x
:dd.
:edl.

:h2.GAmeS
:p.
:hp2. Group&colon. Mixed,  Name&colon. GAmeS:ehp2.
:i1.GAmeS  {Mixed}
:lines align=left.
:font facename=Courier size=10x10.
Area GAmeS
:elines.
:font facename=default.
:dl break=fit tsize=28.
:dt.x
:dd.
:edl.

:h2.gamEs
:p.
:hp2. Group&colon. Mixed,  Name&colon. gamEs:ehp2.
:i1.gamEs  {Mixed}
:lines align=left.
:font facename=Courier size=10x10.
Area gamEs
:elines.
:font facename=default.
:dl break=fit tsize=28.
:dt.x
:dd.
:edl.

:h2.GAMES
:p.
:hp2. Group&colon. Mixed,  Name&colon. GAMES:ehp2.
:i1.GAMES  {Mixed}
:lines align=left.
:font facename=Courier size=10x10.
Area GAMES
:elines.
:font facename=default.
:dl break=fit tsize=28.
:dt.x
:dd.
:edl.

:h2.gAMEs
:p.
:hp2. Group&colon. Mixed,  Name&colon. gAMEs:ehp2.
:i1.gAMEs  {Mixed}
:lines align=left.
:font facename=Courier size=10x10.
Area gAMEs
:elines.
:font facename=default.
:dl break=fit tsize=28.
:dt.x
:dd.
:edl.

:h2.gAMes
:p.
:hp2. Group&colon. Mixed,  Name&colon. gAMes:ehp2.
:i1.gAMes  {Mixed}
:lines align=left.
:font facename=Courier size=10x10.
Area gAMes
:elines.
:font facename=default.
:dl break=fit tsize=28.
:dt.x
:dd.
:edl.

:h2.GamES
:p.
:hp2. Group&colon. Mixed,  Name&colon. GamES:ehp2.
:i1.GamES  {Mixed}
:lines align=left.
:font facename=Courier size=10x10.
Area GamES
:elines.
:font facename=default.
:dl break=fit tsize=28.
:dt.x
:dd.
:edl.

:h2.gAmes
:p.
:hp2. Group&colon. Mixed,  Name&colon. gAmes:ehp2.
:i1.gAmes  {Mixed}
:lines align=left.
:font facename=Courier size=10x10.
Area gAmes
:elines.
:font facename=default.
:dl break=fit tsize=28.
:dt.x
:dd.
:edl.

:h2.gaMeS
:p.
:hp2. Group&colon. Mixed,  Name&colon. gaMeS:ehp2.
:i1.gaMeS  {Mixed}
:lines align=left.
:font facename=Courier size=10x10.
Area gaMeS
:elines.
:font facename=default.
:dl break=fit tsize=28.
:dt.x
:dd.
:edl.

:h2.GAmEs
:p.
:hp2. Group&colon. Mixed,  Name&colon. GAmEs:ehp2.
:i1.GAmEs  {Mixed}
:lines align=left.
:font facename=Courier size=10x10.
Area GAmEs
:elines.
:font facename=default.
:dl break=fit tsize=28.
:dt.x
:dd.
:edl.

:h2.gaMES
:p.
:hp2. Group&colon. Mixed,  Name&colon. gaMES:ehp2.
:i1.gaMES  {Mixed}
:lines align=left.
:font facename=Courier size=10x10.
Area gaMES
:elines.
:font facename=default.
:dl break=fit tsize=28.
:dt.x
:dd.
:edl.


:euserdoc.