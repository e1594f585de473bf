// ExecuteMacroCommand: the frame every command shares, and the routing of each command to the function its
// row of the command table names.
#include "macros/macro_dispatch.h"

#include "foundation/wiring_faults.h"
#include "macros/stranger_writes.h"
#include "prefs/prefs_record.h"
#include "prefs/strangers_settings.h"
#include "session/macro_state.h"

#include <algorithm>
#include <array>

namespace {

constexpr SInt32 kLastCommand = kMacroCommandCount - 1;
static_assert(sizeof kMacroCommandNames / sizeof kMacroCommandNames[0] == size_t(kMacroCommandCount),
              "a group for every command");

// The function each command's row names, by number; null for the declarations.
constexpr auto kCommandFunctions = [] {
    std::array<MacroCommandFunction, size_t(kMacroCommandCount)> table{};
#define ORVALIS_COMMAND_ROW(command, function) table[size_t(command)] = &function;
    ORVALIS_MACRO_COMMAND_FUNCTIONS(ORVALIS_COMMAND_ROW)
#undef ORVALIS_COMMAND_ROW
    return table;
}();

// A setting a stranger's command changes holds for the session only, unless the operator agreed. The
// macro's own steering (the flow group) changes no setting and runs without the frame.
MacroAnswer RunInStrangersFrame(SInt16 command, const MacroSlots& p, bool given, MacroStruct* macro,
                                SInt16* status, SInt32 nextPC, SInt32 counterAt) {
    const MacroCommandGroup group = kMacroCommandNames[command].group;
    if (group == MacroCommandGroup::kFlow)
        return RunMacroCommandGroup(group, command, p, given, macro, status, nextPC, counterAt);
    const bool stranger = StrangerRunsCommand(macro);
    const bool agreedOuter = gSettingAgreed;
    gSettingAgreed = false;
    PrefsRecord before;
    if (stranger) CopyPreferences(&gThePreferences, &before);
    const MacroAnswer answer =
        RunMacroCommandGroup(group, command, p, given, macro, status, nextPC, counterAt);
    if (stranger && gSettingAgreed) AdoptSettings(before, gThePreferences);
    if (stranger && !gSettingAgreed) NoteStrangersSettings(before, gThePreferences);
    gSettingAgreed = agreedOuter;
    return answer;
}

} // namespace

MacroCommandFunction MacroCommandFunctionOf(SInt16 command) {
    return command >= 0 && command <= kLastCommand ? kCommandFunctions[size_t(command)] : nullptr;
}

MacroAnswer RunMacroCommandGroup(MacroCommandGroup group, SInt16 command, const MacroSlots& p, bool given,
                                 MacroStruct* macro, SInt16* status, SInt32 nextPC, SInt32 repeatCounterAt) {
    if (command < 0 || command > kLastCommand || kMacroCommandNames[command].group != group)
        return MacroAnswer::NotMine();
    // Declarations do nothing when run; every other row names the function that runs it.
    if (group == MacroCommandGroup::kDeclaration) return true;
    const MacroCommandFunction function = kCommandFunctions[size_t(command)];
    if (!function) return MacroAnswer::NotMine();
    return MacroAnswer(function(MacroCall{command, p, given, macro, status, nextPC, repeatCounterAt}));
}

MacroAnswer RunMacroCommand(SInt16 command, const MacroSlots& p, MacroStruct* macro, SInt16* status) {
    const MacroCommandFunction function = MacroCommandFunctionOf(command);
    if (!function) return MacroAnswer::NotMine();
    return MacroAnswer(function(MacroCall{command, p, false, macro, status, -1, -1}));
}

bool ExecuteMacroCommand(SInt16 command, SInt32 count, const MacroParam* params, MacroStruct* macro,
                         SInt16* status, SInt32 nextPC, SInt32 repeatCounterAt) {
    gAutoDialogAnswer = macro ? SInt16(std::clamp<SInt32>(macro->dialogAnswer, 0, 32767)) : SInt16(0);
    bool result = true;
    if (command >= 0 && command <= kLastCommand) {
        // The slots are filled only for a command the table has: its entry is read after the range check.
        MacroSlots slots;
        const bool given = GetMyParams(command, count, params, macro, &slots);
        const MacroAnswer answer =
            RunInStrangersFrame(command, slots, given, macro, status, nextPC, repeatCounterAt);
        if (!answer.Taken()) NoteWiringFault("a macro command that no group of commands runs");
        result = bool(answer);
    }
    gAutoDialogAnswer = 0;
    return result;
}
