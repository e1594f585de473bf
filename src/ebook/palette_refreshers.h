// The refreshers of the format palette's panels: each brings the items its mask names into line with the
// prompter's format or the book; a collapsed panel takes its values without drawing.
#pragma once

#include "controls/control_records.h"

void ConsistifyFormatChar(MyDialogHandle dialog, UInt32 mask);
void ConsistifyFormatPage(MyDialogHandle dialog, UInt32 mask);
void ConsistifyFormatLayout(MyDialogHandle dialog, UInt32 mask);
void ConsistifyFormatExtras(MyDialogHandle dialog, UInt32 mask);
void ConsistifyFormatSpecial(MyDialogHandle dialog, UInt32 mask);
void ConsistifyeBookInfo(MyDialogHandle dialog, UInt32 mask);
void ConsistifyeBookOtherText(MyDialogHandle dialog, UInt32 mask);
void ConsistifyeBookChapters(MyDialogHandle dialog, UInt32 mask);
void ConsistifyeBookAddMedia(MyDialogHandle dialog, UInt32 mask);
void ConsistifyeBookViewMedia(MyDialogHandle dialog, UInt32 mask);
void ConsistifyeBookSectionsPages(MyDialogHandle dialog, UInt32 mask);
void ConsistifyeBookAddModify(MyDialogHandle dialog, UInt32 mask);
void ConsistifyeBookCustomize(MyDialogHandle dialog, UInt32 mask);
void ConsistifyeBookTextWidgets(MyDialogHandle dialog, UInt32 mask);
void ConsistifyeBookEffects(MyDialogHandle dialog, UInt32 mask);
void ConsistifyeBookEvents(MyDialogHandle dialog, UInt32 mask);
void ConsistifyeBookActions(MyDialogHandle dialog, UInt32 mask);
