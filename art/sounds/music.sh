# Music recipes: placeholder until the loops are written.
