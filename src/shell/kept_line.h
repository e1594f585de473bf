// Where a place in a script stands once its text is read again from its file: the line holding it is
// found by its words, so that another program's lines added or taken away elsewhere do not move it.
#pragma once

#include "platform/types.h"

#include <string_view>

// The offset in `after` of the place `offset` held in `before`: the same place within the same line, a
// line of the same words (of several such lines, the one as many of them follow as did before, or the last
// where fewer are left); where no such line is left, the same offset, within `after`. Lines end at a
// carriage return or a line feed.
SInt32 KeptPlaceInText(std::string_view before, SInt32 offset, std::string_view after);
