// ExecuteMacroCommand: the frame every command shares, and the routing of each command to the one group
// function that runs it, by the group its row of the command table names.
#include "macros/macro_dispatch.h"

#include "foundation/wiring_faults.h"
#include "macros/stranger_writes.h"
#include "prefs/prefs_record.h"
#include "prefs/strangers_settings.h"
#include "session/macro_state.h"

#include <algorithm>

namespace {

constexpr SInt32 kLastCommand = kMacroCommandCount - 1;
static_assert(sizeof kMacroCommandNames / sizeof kMacroCommandNames[0] == size_t(kMacroCommandCount),
              "a group for every command");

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

MacroAnswer RunMacroCommandGroup(MacroCommandGroup group, SInt16 command, const MacroSlots& p, bool given,
                                 MacroStruct* macro, SInt16* status, SInt32 nextPC, SInt32 repeatCounterAt) {
    switch (group) {
    case MacroCommandGroup::kFlow:
        return DoFlowMacroCommand(command, p, given, macro, status, nextPC, repeatCounterAt);
    case MacroCommandGroup::kDeclaration:
        // Declarations do nothing when run.
        if (kMacroCommandNames[command].group != MacroCommandGroup::kDeclaration)
            return MacroAnswer::NotMine();
        return true;
    case MacroCommandGroup::kDocument:
        return DoDocumentMacroCommand(command, p, macro, status);
    case MacroCommandGroup::kTextFormat:
        return DoTextFormatMacroCommand(command, p, macro);
    case MacroCommandGroup::kFormatMenu:
        return DoFormatMenuMacroCommand(command, p, macro);
    case MacroCommandGroup::kScrolling:
        return DoScrollingMacroCommand(command, p, macro);
    case MacroCommandGroup::kDisplay:
        return DoDisplayMacroCommand(command, p, macro);
    case MacroCommandGroup::kDisplaySetting:
        return DoDisplaySettingMacroCommand(command, p, macro);
    case MacroCommandGroup::kWindow:
        return DoWindowMacroCommand(command, p, macro);
    case MacroCommandGroup::kText:
        return DoTextMacroCommand(command, p, macro);
    case MacroCommandGroup::kMedia:
        return DoMediaMacroCommand(command, p, macro);
    case MacroCommandGroup::kRecord:
        return DoRecordMacroCommand(command, p, macro);
    case MacroCommandGroup::kString:
        return DoStringMacroCommand(command, p, macro);
    case MacroCommandGroup::kState:
        return DoStateMacroCommand(command, p, macro, status);
    case MacroCommandGroup::kValue:
        return DoValueMacroCommand(command, p, macro);
    }
    return MacroAnswer::NotMine();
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
