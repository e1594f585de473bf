// The format palette's preview pictures of the book's media.
#pragma once

#include "platform/drawing.h"
#include "platform/preview_pictures.h"
#include "platform/types.h"

#include <string>

// The picture file at folderPath followed by name, read into a new picture (full size without a
// rectangle, else fitted into it); null for an empty name or a file that is not there or does not read.
PicHandle GetTheFormatPalPicture(ConstStr255Param name, ConstStr255Param folderPath, SInt32 ignored,
                                 const Rect* rect, SInt16 flag);

// What the preview of one entry of a media list is made from: the file, how it is read, the size, and the
// program's picture shown instead when the file gives none (empty: nothing instead).
struct FormatPalPreviewPlan {
    std::string path;
    PreviewSource source = PreviewSource::kPicture;
    SInt16 width = 0, height = 0;
    std::string placeholder;
};
// The plan for the entry (its name and index) of a media kind listed from the folder (UTF-8, ending in
// '/'); false for kinds without a preview and entries that have none.
bool PlanFormatPalPreview(SInt32 kind, ConstStr255Param name, const std::string& folder, SInt32 index,
                          const Rect* frame, FormatPalPreviewPlan* plan);
// Makes the plan's preview at once, the placeholder standing in for a file that gives none.
PicHandle MakeFormatPalPreview(const FormatPalPreviewPlan& plan, OSErr* fileResult = nullptr);
