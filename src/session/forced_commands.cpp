// Menu commands carried out on the prompter as if it were in front.
#include "session/forced_commands.h"

#include "foundation/window_references.h"
#include "session/commands.h"
#include "session/macro_state.h"
#include "session/shell_calls.h"

void ForcePrompterCommand(SInt16 menu, SInt16 item) {
    gForceCommandFromMacro = kPrompterWindowReference;
    DoCommand(MakeMenuCommand(menu, item));
    gForceCommandFromMacro = 0;
}
