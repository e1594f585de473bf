// Declarations only: nothing here defines a variable.
#pragma once

extern int gShown;
int Shown();
