// Includes the layer above its own and its peer's: the check must name it.
#include "top/top.h"
