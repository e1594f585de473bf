// Small preview pictures of picture and movie files: a picture read at the preview's size, a movie's poster
// picture (else its first frame). Files are untrusted, so reading is bounded in bytes, frames and pixels.
// A preview can be made at once or handed to a worker thread whose finished pictures the program collects
// when it likes, so that its own thread never waits on a file. Tests use a fake decoder instead.
#pragma once

#include "platform/drawing.h"
#include "platform/media_players.h"
#include "platform/types.h"

#include <string>

enum class PreviewSource : UInt8 { kPicture, kMovie };

// A new picture of the file fitted into width x height with its proportions kept (its natural size, at
// most 4096 pixels a side, when either is 0 or less). fnfErr for a missing file, ioErr for a picture and
// mediaUnplayableErr for a movie that gives no picture; *picture is then null.
OSErr MakePreviewPicture(const std::string& path, PreviewSource source, SInt16 width, SInt16 height,
                         PicHandle* picture);

// The same made on the worker thread: a ticket (never 0) to collect it with.
using PreviewTicket = UInt32;
PreviewTicket QueuePreviewPicture(const std::string& path, PreviewSource source, SInt16 width, SInt16 height);
// False while the ticket's preview is not made yet. Once it is: true, the new picture (or null) and the
// result as MakePreviewPicture gives them, and the ticket is spent. An unknown ticket gives true, null
// and paramErr.
bool TakeFinishedPreview(PreviewTicket ticket, PicHandle* picture, OSErr* result);
// The ticket's preview is not wanted any more: it is not made when it has not started, else dropped.
void CancelPreviewPicture(PreviewTicket ticket);

// ---- The fake decoder of tests ----
// From now on previews are fakes: only files added with AddFakePreviewFile are there, each decoding to a
// plain picture of the asked size or failing as told. Queued previews are made at once unless held.
// Ended by ResetPlatformState.
void UseFakePreviewDecoder();
void AddFakePreviewFile(const std::string& path, bool decodes);
// While held, queued previews wait; releasing makes them all.
void HoldFakePreviews(bool hold);
// How many previews the fake has made (or failed), at once or queued.
SInt32 CountFakePreviewDecodes();
