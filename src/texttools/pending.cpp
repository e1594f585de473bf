// What the text tools' Parts not yet built provide to the rest of the program, in their least form.
// Each definition moves to its own file when its Part is built.
#include "texttools/text_tools.h"

#include "foundation/pending_calls.h"

// No swatch is ever picked up until the colour chart lets one be dragged.
void FinishMovingColorSwatch(Point) {}

// ---- No help text, word list or spelling list exists until their windows are built ----
#include "texttools/search_texts.h"

// ---- The menus' text-tool commands ----
#include "texttools/text_tools.h"

void CopyScrollWordsToDictionary(WindowPtr) {}
