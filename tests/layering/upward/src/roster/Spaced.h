#pragma once

// A roster header that reaches the lines layer with the blanks and tabs the preprocessor allows
// around "#" and "include": the layer check must read them as it does, and refuse all three.
#  include  "../../lines/Lower.h"
  #	include	<lines/Lower.h>
# include"lines/Lower.h"
