// Loading the macro language's tables from the resource file: commands ('MacF'), parameter types ('MacP'),
// parameter slots ('MFet'), keyword values ('MacV'), the stand-alone record ('MacS'), and the macro
// classes of the preference file.
#include "macros/macro_tables.h"

#include "foundation/error_dialog.h"
#include "foundation/program_colors.h"
#include "macros/command_usage.h"
#include "macros/macro_monitor_state.h"
#include "macros/macro_records.h"
#include "macros/macro_services.h"
#include "macros/macro_windows.h"
#include "platform/bytes.h"
#include "platform/memory.h"
#include "platform/resources.h"
#include "prefs/companion_records.h"
#include "prefs/prefs_file.h"
#include "session/session_globals.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr ResID kMacroTablesID = 128;
const char kClassLetters[] = "MPKAFSO";
constexpr UInt32 kClassBits = 0x7F;

// A resource taken out of the resource file's keeping: the caller owns the handle.
Handle DetachedResource(ResType type, ResID id) {
    Handle h = GetResource(type, id);
    if (!h) return nullptr;
    DetachResource(h);
    return h;
}

void ConvertBE32(UInt8* p) {
    const SInt32 v = SInt32(ReadBE32(p));
    std::memcpy(p, &v, 4);
}

void ConvertBE16(UInt8* p) {
    const UInt16 v = ReadBE16(p);
    std::memcpy(p, &v, 2);
}

// The macro classes: a leading word, then one word per command; bits 0-6 are the classes M P K A F S O.
void LoadMacroClasses() {
    if (!gMacroClasses) {
        gMacroClasses = NewHandleClear(kMacroClassesSize);
        if (!gMacroClasses) return;
        // The stored record, when there is one; reading the classes never creates a preference file.
        const Boolean make = gMakeIfDontExist;
        gMakeIfDontExist = false;
        const OSErr read = DoGetPreferences(*gMacroClasses, kPrefsKindMacroClasses, nullptr);
        gMakeIfDontExist = make;
        // A record of the right size can still hold what no run writes: it is cleared and said so once.
        if (read == noErr &&
            !MacroClassesRecordSound(reinterpret_cast<UInt8*>(*gMacroClasses), GetHandleSize(gMacroClasses)))
            ResetDamagedMacroClasses();
    }
    const SInt32 words = SInt32(GetHandleSize(gMacroClasses) / 4);
    for (SInt32 command = 0; command < gNumFunctions && command + 1 < words; ++command) {
        const char* letters = *gFunctionsList + command * kFunctionRecordSize + kFunctionClassesAt;
        UInt32 bits = 0;
        for (UInt32 k = 0; k < 7; ++k)
            if (std::memchr(letters, kClassLetters[k], 4)) bits |= 1u << k;
        UInt32 word;
        std::memcpy(&word, *gMacroClasses + (command + 1) * 4, 4);
        word = (word & ~kClassBits) | bits;
        std::memcpy(*gMacroClasses + (command + 1) * 4, &word, 4);
    }
}

} // namespace

void InitializeMacros() {
    if (gMacrosInitialized) return;
    gMacrosInitialized = true;
    for (Handle& list : gParameterValues) {
        if (list) DisposeHandle(list);
        list = nullptr;
    }
    gForceFileName[0] = 0;
    for (auto& info : gMacroMonitorState.nextLines)
        info[0] = 0;
    if (gParamLocations) DisposeHandle(gParamLocations);
    gParamLocations = DetachedResource(FourCC("MFet"), kMacroTablesID);
    if (!gParamLocations) {
        DoErrorMessageText("Error allocating Param Locations handle");
        return;
    }
    // Each slot: six 16-bit fields, two more, then the 32-bit value.
    const Size entries = GetHandleSize(gParamLocations) / Size(sizeof(ParamLocationEntry));
    auto* bytes = reinterpret_cast<UInt8*>(*gParamLocations);
    for (Size i = 0; i < entries * kParamSlotsPerCommand; ++i) {
        UInt8* slot = bytes + i * Size(sizeof(ParamLocationSlot));
        for (int f = 0; f < 8; ++f)
            ConvertBE16(slot + 2 * f);
        ConvertBE32(slot + 16);
    }
    LoadSimpleMacro();
}

void GetFunctions() {
    if (gFunctionsList) return;
    gFunctionsList = DetachedResource(FourCC("MacF"), kMacroTablesID);
    if (!gFunctionsList) return;
    gNumFunctions = SInt32(GetHandleSize(gFunctionsList) / kFunctionRecordSize);
    // The number at byte 44 and the spare words at 56 and 60 are numbers; the class letters (48-51) and
    // the second name (52-55) stay as text in reading order, as the keyword look-up compares them.
    for (SInt32 i = 0; i < gNumFunctions; ++i) {
        UInt8* record = reinterpret_cast<UInt8*>(*gFunctionsList) + i * kFunctionRecordSize;
        ConvertBE32(record + 44);
        ConvertBE32(record + 56);
        ConvertBE32(record + 60);
    }
    LoadMacroClasses();
}

void GetParameters() {
    if (gParamTypesList) return;
    gParamTypesList = DetachedResource(FourCC("MacP"), kMacroTablesID);
    if (!gParamTypesList) return;
    gNumParamTypes =
        std::min<SInt32>(SInt32(GetHandleSize(gParamTypesList) / kParamTypeRecordSize), kMaxParamTypes);
    for (SInt32 i = 0; i < gNumParamTypes; ++i) {
        UInt8* record = reinterpret_cast<UInt8*>(*gParamTypesList) + i * kParamTypeRecordSize;
        for (int f = 0; f < 4; ++f)
            ConvertBE16(record + 24 + 2 * f);
    }
}

UInt8 FunctionGridByte(SInt32 command, SInt32 position, SInt32 alternative) {
    if (!gFunctionsList) GetFunctions();
    if (!gFunctionsList || command < 0 || command >= gNumFunctions || position < 0 || position > 3 ||
        alternative < 0 || alternative > 3)
        return 0;
    return UInt8((
        *gFunctionsList)[command * kFunctionRecordSize + Size(kFunctionGridAt) + position + 4 * alternative]);
}

SInt16 GetParamTypeList(SInt32 type) {
    if (!gParamTypesList) GetParameters();
    if (!gParamTypesList || type < 0 || type >= gNumParamTypes) return 0;
    SInt16 list;
    std::memcpy(&list, *gParamTypesList + type * kParamTypeRecordSize + kParamTypeListAt, 2);
    return list;
}

ParamLocationEntry* GetParamLocationEntry(SInt32 command) {
    if (!gParamLocations || command < 0) return nullptr;
    const Size entries = GetHandleSize(gParamLocations) / Size(sizeof(ParamLocationEntry));
    if (command >= entries) return nullptr;
    return reinterpret_cast<ParamLocationEntry*>(*gParamLocations) + command;
}

bool GetValueListEntry(SInt16 list, SInt32 index, SInt32* value) {
    const SInt32 slot = list - kFirstValueListID;
    if (slot < 0 || slot >= kMaxParamTypes || index < 0) return false;
    Handle& cached = gParameterValues[slot];
    if (!cached) {
        cached = DetachedResource(FourCC("MacV"), list);
        if (!cached) return false;
        const Size records = GetHandleSize(cached) / kValueRecordSize;
        for (Size i = 0; i < records; ++i)
            ConvertBE32(reinterpret_cast<UInt8*>(*cached) + i * kValueRecordSize);
    }
    if (index >= GetHandleSize(cached) / kValueRecordSize) return false;
    SInt32 v;
    std::memcpy(&v, *cached + index * kValueRecordSize, 4);
    if (value) *value = v;
    return true;
}

SInt32 GetColorIDFromValue(SInt32 index) {
    SInt32 id = 0;
    return GetValueListEntry(kColorValueList, index, &id) ? id : kDefaultColor;
}

void CloseMacros() {
    if (gMacroData) DisposeHandle(gMacroData);
    gMacroData = nullptr;
}

MacroStruct* LoadSimpleMacro() {
    if (mySimpleMacro) return mySimpleMacro;
    Handle image = GetResource(FourCC("MacS"), kMacroTablesID);
    if (!image) return nullptr;
    auto* macro = new MacroStruct;
    if (!MacroStructFromImage(reinterpret_cast<const UInt8*>(*image), GetHandleSize(image), macro)) {
        delete macro;
        macro = nullptr;
    }
    ReleaseResource(image);
    mySimpleMacro = macro;
    return mySimpleMacro;
}

void DisposeMacroTables() {
    for (Handle* h : {&gFunctionsList, &gParamTypesList, &gParamLocations, &gMacroClasses, &gMacroData,
                      &gLabelNames, &gVariableNames, &gByteNames, &gASCIINames}) {
        if (*h) DisposeHandle(*h);
        *h = nullptr;
    }
    for (Handle& list : gParameterValues) {
        if (list) DisposeHandle(list);
        list = nullptr;
    }
}
