// The script queue that is loaded, which the media's queue edits and the prompter and the shell read.
#pragma once

#include "platform/memory.h"

// The current script queue: a 780-byte header (u32 element count at 768, current index at 772, opening
// index at 776), then 1,060-byte elements (file name at 256, folder at 512, both length-prefixed Mac Roman;
// u16 is-text-file at 1042 and line-end flag at 1044); null when none is loaded.
extern Handle gQueue;

// Whether the script on air (gDocument.currentScriptItem, 1-based) is an element of the queue that goes on
// to the next when it ends scrolling forward (u16 at 1052 of the current element, 772), and there is a next
// one.
bool QueueGoesOnFromScriptOnAir();
