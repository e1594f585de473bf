// The two buffers FormatDouble writes its results in, used in turn, and the one it writes next.
#pragma once

extern char gFormattedDoubles[2][96];
extern int gNextFormattedDouble;
