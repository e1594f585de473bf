// The macro command that edits the text merge entries: removing, adding and setting a part of an entry,
// and reading a part into string variable 20.
#include "macros/macro_dispatch.h"
#include "macros/macro_texts.h"
#include "platform/pstring.h"
#include "session/script_document.h"
#include "texttools/text_merge.h"

#include <string_view>

namespace {

// Each call works on one entry of the document's merge list: the slots give an action, one of
// three parts, an entry and a text, and actedOn stays -1 unless the action succeeds. Both number
// results are written even after a refused action, so a macro can tell failure from success. Only
// a missing action leaves them untouched.
constexpr SInt32 kSecondResult = 20;
constexpr SInt32 kResultString = 20;

enum : SInt32 { kRemoveEntry = 0, kAddEntry = 1, kSetPart = 2, kReadPart = 3 };

} // namespace

void DoMergeEntryCommand(const MacroSlots& p, MacroStruct* macro) {
    if (!p.Given(0)) return;
    const SInt32 action = p.Number(0);
    const SInt32 part = p.Given(1) ? p.Number(1) : 0;
    // Without an entry the last one is meant; an empty list gives -1, which the bounds checks
    // below refuse.
    SInt32 entry = p.Given(2) ? p.Number(2) : gDocument.mergeEntries.entryCount - 1;
    Str255 text;
    SetPString(text, std::string_view(p.Text(3)).substr(0, 255));
    SInt32 actedOn = -1;
    // Checked for every action, because part indexes the three-element array when reading.
    if (part >= 0 && part <= 2) {
        switch (action) {
        case kRemoveEntry:
            if (entry >= 0 && entry < gDocument.mergeEntries.entryCount && RemoveTextMergeText(entry))
                actedOn = entry;
            break;
        case kAddEntry:
            if (AddTextMergeText()) {
                // The new entry is taken to be the last one, whatever entry the macro named.
                entry = gDocument.mergeEntries.entryCount - 1;
                if (p.Given(3)) SetTextMergeText(entry, SInt16(part), text);
                actedOn = entry;
            }
            break;
        case kSetPart:
            if (entry >= 0 && entry < gDocument.mergeEntries.entryCount &&
                SetTextMergeText(entry, SInt16(part), text))
                actedOn = entry;
            break;
        case kReadPart: {
            Str255 parts[3] = {};
            if (entry >= 0 && entry < gDocument.mergeEntries.entryCount &&
                GetTextMergeText(SInt16(entry), parts[0], parts[1], parts[2])) {
                SetParamStringPtr(kParamStringVariable, kResultString, parts[part], macro);
                actedOn = entry;
            }
            break;
        }
        default:
            break;
        }
    }
    if (actedOn >= 0 && action != kReadPart) PutTextMergeInList();
    SetParamNumberValue(kParamNumberVariable, kMacroResultVariable, actedOn, macro);
    // Counted after the action: removing one of three entries leaves 1 here.
    SetParamNumberValue(kParamNumberVariable, kSecondResult, gDocument.mergeEntries.entryCount - 1, macro);
}
