// The use counts and last-use moments of the macro commands, the recent and favourite sets kept from
// them, the search marks of the functions window and the checks of the record as the preference file
// gives it back.
#include "macros/command_usage.h"

#include "foundation/error_dialog.h"
#include "macros/functions_list.h"
#include "macros/functions_window.h"
#include "macros/functions_window_state.h"
#include "macros/macro_services.h"
#include "macros/macro_tables.h"
#include "platform/clock.h"
#include "platform/memory.h"
#include "platform/pstring.h"
#include "prefs/companion_records.h"
#include "texttools/fuzzy_search.h"

#include <array>
#include <cstring>

namespace {

bool HasWord(SInt32 word) {
    return gMacroClasses && word >= 0 && Size(word + 1) * 4 <= GetHandleSize(gMacroClasses);
}

UInt32 Word(SInt32 word) {
    if (!HasWord(word)) return 0;
    UInt32 value;
    std::memcpy(&value, *gMacroClasses + word * 4, 4);
    return value;
}

void SetWord(SInt32 word, UInt32 value) {
    if (HasWord(word)) std::memcpy(*gMacroClasses + word * 4, &value, 4);
}

bool Counted(SInt32 command) {
    return command >= 0 && command < kUsageCommands;
}

UInt32 RecordWord(const UInt8* record, SInt32 word) {
    UInt32 value;
    std::memcpy(&value, record + word * 4, 4);
    return value;
}

} // namespace

UInt32 CommandFlags(SInt32 command) {
    return Counted(command) ? Word(kUsageFlagsAt + command) : 0;
}

UInt32 CommandLastUse(SInt32 command) {
    return Counted(command) ? Word(kUsageLastUseAt + command) : 0;
}

UInt32 CommandUseCount(SInt32 command) {
    return Counted(command) ? Word(kUsageCountAt + command) : 0;
}

void SetCommandFlags(SInt32 command, UInt32 flags) {
    if (Counted(command)) SetWord(kUsageFlagsAt + command, flags);
}

void FunctionsUsed(SInt32 command) {
    if (!Counted(command)) return;
    if (!gMacroClasses) GetFunctions();
    if (!gMacroClasses) return;
    const UInt32 count = CommandUseCount(command);
    // A count at its limit stays there rather than wrapping round to the least used of all.
    if (count < 0x7FFFFFFF) SetWord(kUsageCountAt + command, count + 1);
    SetWord(kUsageLastUseAt + command, CurrentDateTime());
    gFunctionsWindowState.usageChanged = true;
    FunctionsRecentFavoritesRoutine(command);
    gClassPrefsChanged = true;
}

void FunctionsRecentFavoritesRoutine(SInt32 command) {
    gFunctionsWindowState.usageChanged = false;
    if (!Counted(command) || !gMacroClasses) return;
    SInt32 recent = 0, favourites = 0, oldest = -1, leastUsed = -1;
    for (SInt32 c = 0; c < kUsageCommands; ++c) {
        const UInt32 flags = CommandFlags(c);
        if (flags & kUsageRecent) {
            ++recent;
            if (oldest < 0 || CommandLastUse(c) < CommandLastUse(oldest)) oldest = c;
        }
        if (flags & kUsageFavourite) {
            ++favourites;
            if (leastUsed < 0 || CommandUseCount(c) < CommandUseCount(leastUsed)) leastUsed = c;
        }
    }
    UInt32 flags = CommandFlags(command);
    if (!(flags & kUsageRecent)) {
        if (recent < kUsageSetLimit) {
            flags |= kUsageRecent;
        } else if (oldest >= 0 && CommandLastUse(command) >= CommandLastUse(oldest)) {
            // A command used in the same second as the oldest recent one is still the one just used:
            // it takes the place, so the command used last is always among the recent ones.
            flags |= kUsageRecent;
            SetCommandFlags(oldest, CommandFlags(oldest) & ~kUsageRecent);
        }
    }
    if (!(flags & kUsageFavourite)) {
        if (favourites < kUsageSetLimit) {
            flags |= kUsageFavourite;
        } else if (leastUsed >= 0 && CommandUseCount(command) > CommandUseCount(leastUsed)) {
            flags |= kUsageFavourite;
            SetCommandFlags(leastUsed, CommandFlags(leastUsed) & ~kUsageFavourite);
        }
    }
    SetCommandFlags(command, flags);
}

SInt16 SearchFunctions(std::string_view text, bool allForms) {
    if (!gFunctionsList) GetFunctions();
    if (!gParamTypesList) GetParameters();
    if (!gFunctionsList || !gMacroClasses) return 0;
    const SInt32 commands = std::min<SInt32>(gNumFunctions, kUsageCommands);
    Str255 pattern;
    SetPString(pattern, text.substr(0, 255));
    std::array<char, 256> sample;
    for (SInt32 command = 0; command < commands; ++command) {
        UInt32 flags = CommandFlags(command) & ~kUsageSearchMatch;
        if (pattern[0] == 0) {
            flags |= kUsageSearchMatch;
        } else {
            const auto holds = [&](const char* text, SInt32 length) {
                SInt32 found = 0;
                return length > 0 && FindNextInText(kSourceBuffer, pattern, text, length, false, false,
                                                    kFindExact, &found, nullptr) >= 0;
            };
            for (SInt16 form = 0; form < (allForms ? 4 : 1); ++form) {
                const SInt32 length = FunctionSampleText(command, form, 0, allForms, sample.data());
                if (holds(sample.data(), length)) {
                    flags |= kUsageSearchMatch;
                    break;
                }
            }
            // The extended search also reads what the command does, so that "speed" finds the pacing
            // commands whose names do not say it.
            if (allForms && !(flags & kUsageSearchMatch)) {
                const std::string about = CommandInformation(command);
                if (holds(about.data(), SInt32(about.size()))) flags |= kUsageSearchMatch;
            }
        }
        SetCommandFlags(command, flags);
    }
    return 1;
}

UInt32 ShowModeMask(SInt16 mode) {
    // Each mode from 1 on picks one flag bit, mode n bit n - 1. The table this follows gives mode 13 as
    // 0x1064, which breaks that rule: it would list the key, sound and window commands (0x4, 0x20, 0x40)
    // again under a title of its own. Mode 13 is bit 12 (0x1000) like its neighbours, a bit the macro
    // core keeps free, so it lists nothing until a flag of that meaning exists.
    if (mode <= 0 || mode >= kShowModeCount) return 0;
    return 1u << (mode - 1);
}

bool CommandShownInMode(SInt32 command, SInt16 mode) {
    if (mode <= 0 || mode >= kShowModeCount) return true;
    return (CommandFlags(command) & ShowModeMask(mode)) != 0;
}

bool MacroClassesRecordSound(UInt8* record, Size size) {
    if (!record || size != kMacroClassesSize) return false;
    SInt32 recent = 0, favourites = 0;
    bool sound = true;
    for (SInt32 c = 0; c < kUsageCommands; ++c) {
        UInt32 flags = RecordWord(record, kUsageFlagsAt + c);
        // The search marks belong to one run's search, not to the record.
        flags &= ~kUsageSearchMatch;
        std::memcpy(record + (kUsageFlagsAt + c) * 4, &flags, 4);
        recent += (flags & kUsageRecent) ? 1 : 0;
        favourites += (flags & kUsageFavourite) ? 1 : 0;
        if (SInt32(RecordWord(record, kUsageCountAt + c)) < 0) sound = false;
    }
    return sound && recent <= kUsageSetLimit && favourites <= kUsageSetLimit;
}

void ResetDamagedMacroClasses() {
    if (!gMacroClasses) return;
    std::memset(*gMacroClasses, 0, size_t(GetHandleSize(gMacroClasses)));
    gClassPrefsChanged = true;
    DoErrorMessageText("The record of how often each macro command was used was damaged; it has been "
                       "cleared and starts afresh.");
}
