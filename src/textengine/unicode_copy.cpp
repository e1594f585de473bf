// Telling the Unicode layout of text inserted into or deleted from the record: the paragraphs there are laid
// out again from the record's bytes when they are next asked for.
#include "textengine/engine_internal.h"

OSErr _WEInsertUnicode(SInt32 offset, const UInt8*, SInt32 length, WEReference we) {
    WERec& r = RecordOf(we);
    if (r.atsuInfo) ATSUTextInserted((*r.atsuInfo)->layout, offset, length);
    return noErr;
}

void _WEDeleteUnicode(SInt32 start, SInt32 end, WEReference we) {
    WERec& r = RecordOf(we);
    if (r.atsuInfo) ATSUTextDeleted((*r.atsuInfo)->layout, start, end - start);
}
