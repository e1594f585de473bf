// DoMacroMessage: two texts (or a text and a number) for the macro message dialog.
#include "macros/macro_message.h"

#include "macros/macro_dialog.h"
#include "platform/pstring.h"

#include <algorithm>
#include <string_view>

namespace {

// Turns two counted texts, or a text and a number, into Pascal strings and shows them in one macro
// dialog whose answer it returns.
constexpr SInt16 kTextEntryKind = 3;
constexpr SInt32 kTimeOutSeconds = 30;

// Null gives an empty string; a negative length counts as 0, since cast to size_t it would become
// huge.
void TakeText(const char* text, SInt32 length, StringPtr out) {
    SetPString(out, text ? std::string_view(text, size_t(std::max<SInt32>(0, length))) : std::string_view());
}

} // namespace

SInt16 DoMacroMessage(const char* text, SInt32 length, const char* secondText, SInt32 secondLength,
                      SInt32 number) {
    Str255 message, second;
    TakeText(text, length, message);
    // A second text that is empty but not null still wins over the number.
    if (secondText)
        TakeText(secondText, secondLength, second);
    else
        NumToString(number, second);
    return DoMacroDialog(kTextEntryKind, message, second, kTimeOutSeconds, nullptr);
}
