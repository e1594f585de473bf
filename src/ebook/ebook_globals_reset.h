// Putting the globals of the electronic book back to the values they hold when the program starts.
#pragma once

// The books are disposed of with everything they own, then every listed global returns to its start value.
void ResetEbookGlobals();
