// Includes the folder beside it in the same layer: allowed both ways.
#include "high/high.h"
#include "side/side.h"
