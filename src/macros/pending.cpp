// What the macro language's Parts not yet built provide to the rest of the program, in their least form.
// Each definition moves to its own file when its Part is built.
#include "foundation/pending_calls.h"
