// The about box: the program's name and version, and the credits of the people who made it, read from
// the program's resource file so that a patch file can bring them up to date.
#include "session/shell_calls.h"

#include "foundation/dialog_filters.h"
#include "foundation/window_references.h"
#include "platform/dialogs.h"
#include "platform/events.h"
#include "platform/memory.h"
#include "platform/resources.h"
#include "platform/windows.h"
#include "resource_names.h"
#include "session/session_globals.h"
#include "shell/shell_side.h"

#include <algorithm>
#include <cstring>

namespace {

// The about box and the text-was-cut notices close with their first item, the OK button.
constexpr SInt16 kOkItem = 1;

void ShowCredits(DialogPtr dialog) {
    Handle credits = GetResource(FourCC("TEXT"), kCreditsText);
    if (!credits) return;
    Str255 text;
    const size_t length = std::min<size_t>(size_t(GetHandleSize(credits)), 255);
    text[0] = UInt8(length);
    std::memcpy(text + 1, *credits, length);
    SetDialogItemText(dialog, kAboutCreditsItem, text);
}

} // namespace

void ShellSide::DoAbout(SInt16 dialogID) {
    DialogPtr dialog = GetNewDialog(dialogID, nullptr, kFirstWindowOfClass);
    if (!dialog) {
        SysBeep(10);
        return;
    }
    SetWRefCon(GetDialogWindow(dialog), dialogID);
    const WindowReference saved = GetPortReference();
    GetDialogRefandSetPort(dialog);
    if (dialogID == kAboutBox) ShowCredits(dialog);
    ShowWindow(GetDialogWindow(dialog));
    SelectWindow(GetDialogWindow(dialog));
    SetMessageButton(dialog, kOkItem);
    ++gInModal;
    for (SInt16 item = 0; item != kOkItem;)
        ModalDialog(nullptr, &item);
    --gInModal;
    DisposeDialog(dialog);
    SetPortByReference(saved);
}
