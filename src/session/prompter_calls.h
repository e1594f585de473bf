// What the features and the shell ask of the prompter: moving the scroll position, the prompter window's
// layout and colours, the edit window, the scroll monitor and the nonverbal-cue window, the pause and the
// cue marker. The prompter sits beside the features, so each call goes through a hook that the prompter
// installs at start-up (InstallPrompterCalls, which InstallLayerHooks runs); before that a call does
// nothing and answers a neutral value, and notes a wiring fault, which fails a test that reaches it.
#pragma once

#include "platform/drawing.h"
#include "platform/geometry.h"
#include "platform/types.h"
#include "platform/windows.h"
#include "prefs/prefs_changed.h"
#include "prefs/prefs_record.h"

#define PROMPTER_CALL(result, name, parameters, arguments) result name parameters;
#include "session/prompter_calls.def"
#undef PROMPTER_CALL

// The name selected whole.
inline bool GetFontSetName(StringPtr name, SInt16 dialogID) {
    return GetFontSetName(name, dialogID, false);
}

// The rectangle alone, without the screens it covers.
inline void GetWindowRectIfScrolling(Rect* out) {
    GetWindowRectIfScrolling(out, nullptr, nullptr);
}

// The prompter's definitions of the calls above, one pointer each.
struct PrompterCalls {
#define PROMPTER_CALL(result, name, parameters, arguments) result(*name) parameters = nullptr;
#include "session/prompter_calls.def"
#undef PROMPTER_CALL
};

// The definitions in place (none until the prompter installs them).
extern PrompterCalls gPrompterCalls;

// Puts the prompter's definitions in place.
void SetPrompterCalls(const PrompterCalls& calls);
