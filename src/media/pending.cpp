// What the media's Parts not yet built provide to the rest of the program, in their least form. Each
// definition moves to its own file when its Part is built.
#include "media/media_services.h"

// ---- The menus' media commands ----
#include "media/media_windows.h"
