// The format palette's preview pictures of the book's media.
#pragma once

#include "platform/drawing.h"
#include "platform/types.h"

// The picture file at folderPath followed by name, read into a new picture (full size without a
// rectangle); null for an empty name or a file that is not there.
PicHandle GetTheFormatPalPicture(ConstStr255Param name, ConstStr255Param folderPath, SInt32 ignored,
                                 const Rect* rect, SInt16 flag);
