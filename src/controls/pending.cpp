// Stand-ins for what the custom controls reach in windows not built yet.
#include "controls/custom_tracking.h"
