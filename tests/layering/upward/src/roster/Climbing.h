#pragma once

// A roster header that reaches the lines layer by climbing out of its folder, in angle brackets:
// the layer check must refuse both.
#include "../../lines/Lower.h"
#include <lines/Lower.h>
