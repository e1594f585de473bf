// What the text tools reach in Parts not built yet: nothing is left here.
