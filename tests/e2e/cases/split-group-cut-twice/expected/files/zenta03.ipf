:userdoc.
:title.Filelist of list

:h1.Alpha (Part 2)
:p.Group: Alpha (Part 2)
:h2.A3
:p.
:hp2. Group&colon. Alpha (Part 2),  Name&colon. A3:ehp2.
:i1.A3  {Alpha (Part 2)}
:lines align=left.
:font facename=Courier size=10x10.
Area A3
:elines.
:font facename=default.
:dl break=fit tsize=28.
:dt.x
:dd.
:edl.


:h1.Beta
:p.Group: Beta
:p.1 Areas
:sl compact.
:li.   B1
:esl.
:h2.B1
:p.
:hp2. Group&colon. Beta,  Name&colon. B1:ehp2.
:i1.B1  {Beta}
:lines align=left.
:font facename=Courier size=10x10.
Area B1
:elines.
:font facename=default.
:dl break=fit tsize=28.
:dt.x
:dd.
:edl.


:euserdoc.