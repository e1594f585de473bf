// Body of a 'crsr' resource: a colour cursor's hot spot and its picture.
#pragma once

#include "platform/bytes.h"
#include "rc/resource_header.h"
#include "rc/token_cursor.h"

// hotspot x 4 y 1 picture "cursors/arrow.png"
// x across and y down from the picture's top left, inside it; the picture is a PNG file, relative to the
// source's folder, at most kMaxColorCursorSide pixels a side. Stored as v, h (16 bits each), then the PNG.
void CompileCursorBody(TokenCursor& cursor, const ResourceHeader& header, ByteWriter& out);
