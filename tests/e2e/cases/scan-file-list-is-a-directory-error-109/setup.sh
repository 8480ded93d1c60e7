mkdir box
