// Body of a 'DITL' resource: a dialog's item list.
#pragma once

#include "platform/bytes.h"
#include "rc/resource_header.h"
#include "rc/token_cursor.h"

// One item per statement: KIND rect T L B R [ "text" | id N ] [disabled] [as kName]
//   text kinds: button check radio static edit   (text optional, default "")
//   id kinds:   control icon picture              (id N required)
//   user                                          (no data)
// A list that continues another one in the same window begins with `first N`: its items are numbered from
// N there, and `as kName` gives them those numbers. The compiled bytes are the same either way.
void CompileItemListBody(TokenCursor& cursor, const ResourceHeader& header, ByteWriter& out);
