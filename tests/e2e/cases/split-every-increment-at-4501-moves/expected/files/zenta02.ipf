:userdoc.
:title.Filelist of list

:h1.Tools
:p.Group: Tools
:p.1 Areas
:sl compact.
:li.   T1
:esl.
:h2.T1
:p.
:hp2. Group&colon. Tools,  Name&colon. T1:ehp2.
:i1.T1  {Tools}
:lines align=left.
:font facename=Courier size=10x10.
===============================
Area&colon. T1
Name         Size  Date      Description
------------ ----------------- -----------
:elines.
:font facename=default.
:dl break=fit tsize=40.
:dt.TOOL&per.ZIP     1 97-12-04       
:dd.Hammer
:edl.


:h1.Trailer
:lines align=left.
:font facename=Courier size=10x10.
:p.

End of list
Total&colon. 4 files
:elines.

:euserdoc.