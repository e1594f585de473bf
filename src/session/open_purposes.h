// What an open dialog's chosen file is for (the purpose codes in gIdflag), and the file types a file's name
// ending and first bytes give.
#pragma once

#include "platform/types.h"

// Purpose codes (gIdflag) of the open dialogs whose answer DoOpen handles apart from opening a script.
enum : SInt16 {
    kOpenQueueElement = -4,
    kOpenMusic = -5,
    kOpenNonverbalText = -9,
    kOpenBookmarkNames = -15,
    kOpenTextMerge = -16,
};
// The other open purposes, by what the chosen file is used for (the folders' are kChooseMusicFolder and
// its neighbours).
enum : SInt16 {
    kOpenPrefsPicturePurpose = -1,
    kOpenDocumentPurpose = -2,
    kOpenScriptPurpose = -3,
    kOpenMacroPurpose = -6,
    kOpenMacroSourcePurpose = -7,
    kOpenInsertTextPurpose = -8,
    kOpenIgnoredPurpose = -13,
    kOpenAutoFilePurpose = -14,
    kOpenHypertextHighPurpose = -17, // -17 to -22: the hypertext window's links
    kOpenHypertextLowPurpose = -22,
    kOpenSpiroPurpose = -23,
    kOpenOverlayFilePurpose = -24,
    kOpenOverlayPicturePurpose = -25,
    kOpenMediaPurpose = -26, // movies and sounds for the media list (the media queue's Add)
};

// The file types, from the name's ending and the file's first bytes (GetFileTypeOfPath).
constexpr OSType kTextFileType = FourCC("TEXT");
constexpr OSType kDosTextFileType = FourCC("RAW ");
constexpr OSType kResourceScriptFileType = FourCC("rsrc");
constexpr OSType kQueueFileType = FourCC("TpQu");
constexpr OSType kMovieFileType = FourCC("MooV");
constexpr OSType kPictureFileType = FourCC("PICT");
