// Built in two layers by the layering tests: the lines layer sees this header, the roster layer
// below it does not.
#include "lines/GameState.h"
