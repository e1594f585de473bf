// The top layer includes every folder below it.
#include "high/high.h"
#include "low/low.h"
#include "side/side.h"
#include "top/top.h"
