Welcome to the test board
====
Area: Games
Name         Size Description
ARC.ZIP        100 An arcade game
                   more text
BOARD.ZIP      200 A board game
====
Area: Tools
Name         Size Description
ZIP.ZIP        300 Zipper
Remark about tools
