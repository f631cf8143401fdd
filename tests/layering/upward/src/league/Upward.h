#pragma once

// A league header that reaches up into the lines layer: the layer check must refuse it.
#include "lines/Lower.h"
