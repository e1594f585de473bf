// The sample lines of the macro commands, the rows each show mode of the functions window lists, the
// wrapping of its information pages, and the pop-up menus of commands and parameter values that the
// command window and the hypertext window offer.
#include "macros/functions_list.h"

#include "foundation/app_paths.h"
#include "foundation/file_types.h"
#include "foundation/program_strings.h"
#include "foundation/window_registry.h"
#include "macro_commands.h"
#include "macros/command_usage.h"
#include "macros/macro_tables.h"
#include "macros/timed_macros.h"
#include "platform/clock.h"
#include "platform/folders.h"
#include "platform/menus.h"
#include "platform/pstring.h"
#include "platform/resources.h"
#include "platform/speech.h"
#include "platform/text_encoding.h"
#include "prefs/preference_sets.h"
#include "session/menu_slots.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <initializer_list>

namespace {

// A command record carries a grid of type bytes, four forms by four parameter positions, where a
// zero byte means no parameter. gFunctionRowLines also keeps this many slots for each command, so
// the number and the grid layout must change together.
constexpr SInt32 kForms = 4;
// Four forms of four positions make 16 grid bytes, so even a command with a different type in each
// of them fits.
constexpr SInt32 kMaxRememberedTypes = 16;
constexpr SInt32 kNameLimit = 23;
constexpr SInt32 kTypeNameLimit = 25;
// Header items of a value menu: bold, italic and underlined.
constexpr SInt16 kHeaderStyle = 1 | 2 | 4;

// Points into the block behind gFunctionsList, so the result holds only while that handle stays
// loaded and unmoved. Nothing is tested here: the caller must have loaded the table and checked
// the command number.
const UInt8* CommandRecord(SInt32 command) {
    return reinterpret_cast<const UInt8*>(*gFunctionsList) + size_t(command) * kFunctionRecordSize;
}

// The grid is stored form by form: form 2, position 1 is its byte 4 * 2 + 1 = 9. The low seven
// bits are the type number, and the kOptionalParam bit marks a parameter that may be left out.
UInt8 TypeByte(SInt32 command, SInt32 form, SInt32 position) {
    return CommandRecord(command)[kFunctionGridAt + size_t(4 * form + position)];
}

// Appends text to the line held in out, keeping it within the buffer; returns the new length.
SInt32 Append(char* out, SInt32 length, const char* text, size_t count) {
    // One byte is held back for the terminating zero, so at length 250 a text of 10 characters is
    // cut to 5. A length above kSampleTextSize - 1 would make this unsigned number wrap to a huge
    // one.
    const size_t room = size_t(kSampleTextSize - 1 - length);
    count = std::min(count, room);
    std::memcpy(out + length, text, count);
    length += SInt32(count);
    out[length] = 0;
    return length;
}

SInt32 SetLine(char* out, const char* text) {
    out[0] = 0;
    return Append(out, 0, text, std::strlen(text));
}

// A record starts with a Pascal string, its length in byte 0 and the text from byte 1. A number
// outside the table gives an empty name, so callers may pass a type straight from the grid.
std::string TypeName(SInt32 type) {
    if (!gParamTypesList || type < 0 || type >= gNumParamTypes) return {};
    const auto* record =
        reinterpret_cast<const UInt8*>(*gParamTypesList) + size_t(type) * kParamTypeRecordSize;
    return std::string(reinterpret_cast<const char*>(record + 1),
                       std::min<size_t>(record[0], kTypeNameLimit));
}

std::string CommandName(SInt32 command) {
    const UInt8* record = CommandRecord(command);
    return std::string(reinterpret_cast<const char*>(record + 1), std::min<size_t>(record[0], kNameLimit));
}

// A Pascal string holds at most 255 characters, so longer text is cut first. AppendMenuItemText
// takes the text as it stands, where AppendMenu would read characters such as ; and ( as
// instructions.
void AppendItem(MenuRef menu, const std::string& text) {
    Str255 item;
    SetPString(item, std::string_view(text).substr(0, 255));
    AppendMenuItemText(menu, item);
}

// Row 0 filters the number-variable list (items 19-69 on), row 1 the string-variable list (19-30 on).
bool LinkFilter(SInt32 row, SInt32 item) {
    if (row == 0) return item >= 19 && item <= 69;
    if (row == 1) return item >= 19 && item <= 30;
    return true;
}

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// Keeps the files the kind test accepts and adds to the caller's running count, so several folders
// can share one. An unset folder adds nothing. Names become Mac Roman first, because both the test
// and the menu are given Pascal strings in that encoding.
void AppendFolderFiles(MenuRef menu, AppPathSlot slot, bool (*kind)(ConstStringPtr), SInt16& added) {
    const std::string folder = GetAppPathFolder(slot);
    if (folder.empty()) return;
    for (const std::string& name : ListFolder(folder, kListFiles)) {
        const std::string roman = Utf8ToMacRoman(name);
        Str255 pname;
        SetPString(pname, std::string_view(roman).substr(0, 255));
        if (!kind(pname)) continue;
        AppendItem(menu, Quoted(roman));
        ++added;
    }
}

bool IsMovie(ConstStringPtr name) {
    return IsMovieFile(name, false);
}

// Folders are listed one after another without comparing names, so a file name found in two of
// them appears twice. A kind without a case adds nothing.
void AppendFiles(MenuRef menu, SInt16 fileKind, SInt16& added) {
    switch (fileKind) {
    case 2:
        AppendFolderFiles(menu, kDocumentsSlot, IsTextFile, added);
        break;
    case 0:
        for (AppPathSlot slot : std::initializer_list<AppPathSlot>{kPictureDocumentsSlot,
                                                                   kPictureSequenceSlot, kChosenPicturesSlot})
            AppendFolderFiles(menu, slot, IsPictureFile, added);
        break;
    case 4:
        for (AppPathSlot slot :
             std::initializer_list<AppPathSlot>{kMovieDocumentsSlot, 15, kChosenMoviesSlot})
            AppendFolderFiles(menu, slot, IsMovie, added);
        break;
    case 7:
        for (AppPathSlot slot : std::initializer_list<AppPathSlot>{kMusicDocumentsSlot, 18, kChosenMusicSlot})
            AppendFolderFiles(menu, slot, IsSoundFile, added);
        break;
    default:
        break;
    }
}

// The names of a type's resources, in double quotes; unnamed ones are left out.
void AppendResourceNames(MenuRef menu, ResType type, SInt16& added) {
    for (SInt16 index = 1; index <= CountResources(type); ++index) {
        Handle resource = GetIndResource(type, index);
        // A resource that can't be had is passed over, so it does not end the list for those after
        // it.
        if (!resource) continue;
        ResID id = 0;
        ResType kind = 0;
        Str255 name = {0};
        GetResInfo(resource, &id, &kind, name);
        if (name[0] == 0) continue;
        AppendItem(menu, Quoted(std::string(reinterpret_cast<const char*>(name + 1), name[0])));
        ++added;
    }
}

// The items of one of the program's menus, in double quotes.
void AppendMenuItems(MenuRef menu, MenuRef source, SInt16& added) {
    if (!source) return;
    for (UInt16 item = 1; item <= CountMenuItems(source); ++item) {
        Str255 text = {0};
        GetMenuItemText(source, MenuItemIndex(item), text);
        if (text[0] == 0) continue;
        AppendItem(menu, Quoted(std::string(reinterpret_cast<const char*>(text + 1), text[0])));
        ++added;
    }
}

// The file kinds a text parameter of a command offers, in order.
std::vector<SInt16> FileKindsOfCommand(SInt32 command) {
    // The order here becomes the order of the files in the menu. With an empty list a file
    // parameter shows its heading alone.
    switch (command) {
    case kCmdOpenText:
        return {2, 0, 4, 7};
    case kCmdOpenQueue:
    case kCmdSpeak:
    case kCmdInsertFile:
    case kCmdOpenDocument:
        return {2};
    case kCmdBackgroundPicture:
        return {0};
    case kCmdBackgroundMovie:
    case kCmdOpenMovie:
        return {4};
    case kCmdOpenMusic:
    case kCmdOpenSound:
        return {7};
    default:
        return {};
    }
}

// The values of a type by its number, for the types whose values come from the program's state.
void AppendTypeValues(MenuRef menu, SInt32 type, const std::vector<SInt16>& fileKinds, SInt16& added) {
    char text[32];
    switch (type) {
    case 9: {
        const MacroDate today = DateOfSeconds(CurrentDateTime());
        std::snprintf(text, sizeof text, "%d/%d/%d", int(today.month), int(today.day), int(today.year));
        AppendItem(menu, text);
        ++added;
        break;
    }
    case 43: {
        const MacroDate now = DateOfSeconds(CurrentDateTime());
        // Only the minutes are padded: five past nine gives 9:05.
        std::snprintf(text, sizeof text, "%d:%02d", int(now.hour), int(now.minute));
        AppendItem(menu, text);
        ++added;
        break;
    }
    case 11:
        for (SInt16 kind : fileKinds)
            AppendFiles(menu, kind, added);
        break;
    case 12:
        AppendMenuItems(menu, myMenus[kFontMenuSlot], added);
        break;
    case 28:
        AppendMenuItems(menu, myMenus[kScriptsMenuSlot], added);
        break;
    case 25:
        AppendResourceNames(menu, FourCC("Chip"), added);
        AppendResourceNames(menu, FourCC("snd "), added);
        break;
    case 26:
        // Each cue picture is one colour icon here, so every one is offered.
        AppendResourceNames(menu, FourCC("cicn"), added);
        break;
    case 16: {
        const std::string folder = GetAppPathFolder(kMacroFolderSlot);
        if (folder.empty()) break;
        std::vector<std::string> names = ListFolder(folder, kListFiles);
        // The name must be longer than the six characters of the suffix: "a.macro" is offered, a
        // file called just ".macro" is not. The comparison minds capitals, and the suffix stays in
        // the item.
        for (const std::string& name : names)
            if (name.size() > 6 && name.compare(name.size() - 6, 6, ".macro") == 0) {
                AppendItem(menu, Quoted(Utf8ToMacRoman(name)));
                ++added;
            }
        break;
    }
    case 27: {
        std::vector<PreferenceSetEntry> sets;
        if (ListPreferenceSets(sets) == noErr)
            for (const PreferenceSetEntry& set : sets) {
                AppendItem(menu, Quoted(set.name));
                ++added;
            }
        break;
    }
    case 34:
        for (int rate = 100; rate <= 250; rate += 10) {
            AppendItem(menu, std::to_string(rate));
            ++added;
        }
        break;
    case 44:
        for (const std::string& voice : SpeechVoiceNames()) {
            AppendItem(menu, Quoted(Utf8ToMacRoman(voice)));
            ++added;
        }
        break;
    case 47:
        for (int pitch = 25; pitch <= 65; pitch += 5) {
            AppendItem(menu, std::to_string(pitch));
            ++added;
        }
        break;
    default:
        break;
    }
}

// The heading and the values of one type; the items added.
SInt16 AppendType(MenuRef menu, SInt32 type, const std::vector<SInt16>& fileKinds) {
    AppendItem(menu, TypeName(type));
    const SInt16 heading = SInt16(CountMenuItems(menu));
    SetItemStyle(menu, heading, kHeaderStyle);
    // A heading names the values below it; choosing it would put the type's name into a line.
    DisableMenuItem(menu, MenuItemIndex(heading));
    // The heading counts as an item, so a type without values still returns 1.
    SInt16 added = 1;
    const SInt16 list = GetParamTypeList(type);
    // Values come from a string list, or from the program's state when the list number is 4 or
    // lower. Type 44 takes the second way whatever its list number is.
    if (type != 44 && list > 4) {
        const UInt16 links = TypeForLinks(type);
        Str255 item;
        for (SInt16 index = 1; index < 1000; ++index) {
            // The first missing or empty string ends the list; the 1000 above only bounds the
            // loop.
            if (!GetOrvalisString(list, index, item) || item[0] == 0) break;
            // The filtered types have 129 or 130 here, which less 129 is filter row 0 or 1. The
            // test uses the position in the string list, not in the menu, and it applies to each
            // menu built here, not just to those for links.
            if (links >= 129 && !LinkFilter(links - 129, index)) continue;
            AppendMenuItemText(menu, item);
            ++added;
        }
        // The windows added since the list was written, by the words their rows give them.
        if (list == kMacroWindowNamesList)
            for (const WindowEntry& entry : gWindowEntries) {
                if (entry.reference == kNoWindowReference || !entry.macroName) continue;
                SetPString(item, entry.macroName);
                AppendMenuItemText(menu, item);
                ++added;
            }
    } else {
        AppendTypeValues(menu, type, fileKinds, added);
    }
    return added;
}

} // namespace

// Loads the tables if needed, tests the numbers, the show mode and the form, and then joins the
// name and the parameters. The longest line is 23 characters of name plus four times 28 for " [",
// a type name of 25 and "]", 135 in all, which fits the buffer.
SInt32 FunctionSampleText(SInt32 command, SInt16 form, SInt16 mode, bool withParameters, char* out) {
    if (!out) return 0;
    out[0] = 0;
    if (!gFunctionsList) GetFunctions();
    if (!gParamTypesList) GetParameters();
    if (!gFunctionsList) {
        // The message is left in out but the result is 0, so BuildFunctionRows and
        // GetFunctionsSampleText see no line, while a caller that reads the buffer finds the
        // reason.
        SetLine(out, "missing gFunctionList");
        return 0;
    }
    if (!gParamTypesList) {
        SetLine(out, "missing gParamTypesList");
        return 0;
    }
    if (command < 0 || command >= gNumFunctions || form < 0 || form >= kForms) return 0;
    if (mode != 0 && !CommandShownInMode(command, mode)) return 0;
    // Form 0 may be a bare name. A later form without a first parameter would only repeat it, so
    // it has no line.
    if (form > 0 && TypeByte(command, form, 0) == 0) return 0;
    const UInt8* record = CommandRecord(command);
    SInt32 length =
        Append(out, 0, reinterpret_cast<const char*>(record + 1), std::min<size_t>(record[0], kNameLimit));
    if (!withParameters) return length;
    for (SInt32 position = 0; position < 4; ++position) {
        const UInt8 byte = TypeByte(command, form, position);
        if (byte == 0) continue;
        const std::string name = TypeName(byte & 0x7F);
        const bool optional = byte & kOptionalParam;
        // With a type called Number, a command called Wait reads "Wait Number", or "Wait [Number]"
        // when the parameter is optional.
        length = Append(out, length, optional ? " [" : " ", optional ? 2 : 1);
        length = Append(out, length, name.data(), name.size());
        if (optional) length = Append(out, length, "]", 1);
    }
    return length;
}

std::string GetFunctionsSampleText(SInt32 command, SInt16 form, SInt16 mode, bool withParameters) {
    std::array<char, kSampleTextSize> line;
    const SInt32 length = FunctionSampleText(command, form, mode, withParameters, line.data());
    return length > 0 ? std::string(line.data(), size_t(length)) : std::string();
}

// Each form of a command has a fixed slot for its line, command * 4 + form, so command 10, form 2
// uses slot 42. The line is written straight into its slot and a row is kept when the line has a
// length; sorting then moves only the small rows and finds the lines by slot.
void BuildFunctionRows(SInt16 mode, bool sorted, std::vector<FunctionRow>& rows) {
    rows.clear();
    if (!gFunctionsList) GetFunctions();
    if (!gParamTypesList) GetParameters();
    if (!gFunctionsList || !gParamTypesList) return;
    const size_t most = size_t(gNumFunctions) * kForms;
    // The vector grows here but does not shrink, so a slot may still hold an older line; only rows
    // tells which slots count.
    if (gFunctionRowLines.size() < most) gFunctionRowLines.resize(most);
    rows.reserve(most);
    // FunctionRow keeps the command in 16 bits, so the loop stops at 65535 before a number could
    // wrap.
    for (SInt32 command = 0; command < gNumFunctions && command <= 0xFFFF; ++command)
        for (SInt16 form = 0; form < kForms; ++form) {
            const size_t at = size_t(command) * kForms + size_t(form);
            if (FunctionSampleText(command, form, mode, true, gFunctionRowLines[at].data()) > 0)
                rows.push_back(FunctionRow{UInt16(command), UInt16(form)});
        }
    if (!sorted) return;
    const auto line = [](const FunctionRow& row) {
        return reinterpret_cast<const unsigned char*>(
            gFunctionRowLines[size_t(row.command) * kForms + row.form].data());
    };
    // Byte order of the Mac Roman gFunctionRowLines, capitals before small letters; equal gFunctionRowLines
    // keep their order.
    std::stable_sort(rows.begin(), rows.end(), [&](const FunctionRow& a, const FunctionRow& b) {
        // strcmp compares bytes as unsigned, so the Mac Roman letters from 128 up follow the plain
        // ones.
        return std::strcmp(reinterpret_cast<const char*>(line(a)), reinterpret_cast<const char*>(line(b))) <
               0;
    });
}

std::string FunctionRowText(const FunctionRow& row) {
    // Mode 0 leaves out the show mode test: the row passed it when it was built, and its line can
    // still be had after the mode has changed.
    return GetFunctionsSampleText(row.command, SInt16(row.form), 0, true);
}

// Each line up to a carriage return is wrapped by itself. At width 20 with indent, "Wait   Pauses
// the macro for a while" gives "Wait   Pauses the", then "macro for a" and "while", both behind 7
// blanks. An empty text gives one empty row, and a return at the very end gives an empty last row.
std::vector<std::string> WrapInfoText(const std::string& text, SInt32 width, bool indent) {
    std::vector<std::string> rows;
    width = std::max<SInt32>(width, 8);
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\r', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\n') line.pop_back();
        // The continuation indent: the first word and the blanks after it.
        size_t lead = 0;
        if (indent) {
            const size_t word = line.find(' ');
            if (word != std::string::npos) {
                // A line that begins with blanks is found at its first character, so its
                // continuation rows line up under those leading blanks. A line with nothing after
                // the blank gets no indent.
                lead = line.find_first_not_of(' ', word);
                if (lead == std::string::npos) lead = 0;
                if (lead >= 16) lead = 11;
            }
        }
        const std::string pad(lead, ' ');
        bool first = true;
        while (true) {
            const SInt32 room = first ? width : width - SInt32(lead);
            // An indent as wide as the row leaves no room; the rest then goes out as one long row,
            // since cutting at such a width would not move forward.
            if (SInt32(line.size()) <= room || room <= 0) {
                rows.push_back(first ? line : pad + line);
                break;
            }
            // The search starts at the character just past the room, because a blank there means
            // the row is filled exactly. Without a blank, or with one only at the very start, the
            // word itself is cut at the room.
            size_t cut = line.rfind(' ', size_t(room));
            if (cut == std::string::npos || cut == 0) cut = size_t(room);
            rows.push_back(first ? line.substr(0, cut) : pad + line.substr(0, cut));
            // Blanks at the break are dropped, so the next row starts with a word. The rest gets
            // shorter on each turn, which ends the loop.
            size_t next = line.find_first_not_of(' ', cut);
            line = next == std::string::npos ? std::string() : line.substr(next);
            first = false;
            if (line.empty()) break;
        }
        if (end >= text.size()) break;
        start = end + 1;
    }
    return rows;
}

// Each search starts behind the separator found before, so the n-th separator is taken for item n,
// and an entry left out of the text would shift those after it. An offset points at the separator
// itself. The first miss ends the search and the remaining places keep 0.
std::vector<SInt32> InfoEntryOffsets(const std::string& text, const std::string& separator, SInt32 count) {
    std::vector<SInt32> offsets(size_t(std::max<SInt32>(count, 0)), 0);
    if (separator.empty()) return offsets;
    size_t from = 0;
    for (SInt32 i = 0; i < count; ++i) {
        const size_t found = text.find(separator, from);
        if (found == std::string::npos) break;
        offsets[size_t(i)] = SInt32(found);
        from = found + separator.size();
    }
    return offsets;
}

// The text returned begins with whatever stands at the offset, the separator included, and runs to
// the end of the text when no empty line follows.
std::string InfoEntryAt(const std::string& text, SInt32 offset) {
    if (offset < 0 || size_t(offset) >= text.size()) return {};
    const size_t end = text.find("\r\r", size_t(offset));
    return text.substr(size_t(offset), end == std::string::npos ? std::string::npos : end - size_t(offset));
}

// The pattern may stand anywhere in a name and minds capitals. When appending, the new names are
// sorted among themselves and the items already in the menu keep their places.
void PutFunctionsInPopup(MenuRef menu, const std::string& pattern, bool sorted, bool append) {
    if (!menu) return;
    if (!append) DeleteMenuItems(menu, 1, CountMenuItems(menu));
    if (!gFunctionsList) GetFunctions();
    if (!gFunctionsList) return;
    std::vector<std::string> names;
    for (SInt32 command = 0; command < gNumFunctions; ++command) {
        std::string name = CommandName(command);
        if (name.empty() || (!pattern.empty() && name.find(pattern) == std::string::npos)) continue;
        names.push_back(std::move(name));
    }
    if (sorted) std::stable_sort(names.begin(), names.end());
    for (const std::string& name : names)
        AppendItem(menu, name);
}

// Goes through the forms in order, gathers the types this position can take and lets AppendType
// write each one. The menu is emptied before the numbers are tested, so a bad command leaves it
// empty, except for links, where the old items stay.
SInt16 PutFunctionParamsInPopup(MenuRef menu, SInt32 command, SInt16 position, bool forLinks) {
    if (!menu) return 0;
    if (!forLinks) DeleteMenuItems(menu, 1, CountMenuItems(menu));
    if (!gFunctionsList) GetFunctions();
    if (!gParamTypesList) GetParameters();
    if (!gFunctionsList || !gParamTypesList || command < 0 || command >= gNumFunctions || position < 0 ||
        position > 3)
        return 0;
    std::array<SInt32, kMaxRememberedTypes> listed{};
    SInt32 listedCount = 0;
    SInt16 added = 0;
    const std::vector<SInt16> fileKinds = FileKindsOfCommand(command);
    for (SInt32 form = 0; form < kForms; ++form) {
        // Each optional parameter of the form lets the search look one position further. With type
        // A optional at position 0 and B at position 1, position 0 offers A and then B.
        SInt32 optional = 0;
        for (SInt32 p = 0; p < 4; ++p)
            optional += (TypeByte(command, form, p) & kOptionalParam) ? 1 : 0;
        // A token may stand for a later parameter when earlier optional ones were left out.
        for (SInt32 p = position; p < 4; ++p) {
            const UInt8 byte = TypeByte(command, form, p);
            if (byte == 0) break;
            const SInt32 type = byte & 0x7F;
            // A type used by several forms or positions gets its heading and values once.
            const bool seen =
                std::find(listed.begin(), listed.begin() + listedCount, type) != listed.begin() + listedCount;
            if (type < gNumParamTypes && !seen && (!forLinks || TypeForLinks(type) != 0)) {
                if (listedCount < kMaxRememberedTypes) listed[size_t(listedCount++)] = type;
                added = SInt16(added + AppendType(menu, type, fileKinds));
            }
            if (optional == 0) break;
            --optional;
        }
    }
    return added;
}

// Type 0 is refused as well, since 0 in the grid means no parameter. The file kind matters to type
// 11 only; the other types ignore it.
bool PutParamsInPopup(MenuRef menu, SInt32 type, SInt16 fileKind) {
    if (!menu) return false;
    if (!gParamTypesList) GetParameters();
    if (!gParamTypesList || type <= 0 || type >= gNumParamTypes) return false;
    AppendType(menu, type, {fileKind});
    return true;
}

// Only the texts move: checks, styles and disabled items stay at their positions. A menu with
// headings would be mixed up by this, so it suits plain lists such as the one PutFunctionsInPopup
// makes.
void SortFunctionsPopup(MenuRef menu) {
    if (!menu) return;
    const UInt16 count = CountMenuItems(menu);
    std::vector<std::string> items;
    items.reserve(count);
    for (UInt16 i = 1; i <= count; ++i) {
        Str255 text;
        GetMenuItemText(menu, i, text);
        items.emplace_back(PStringView(text));
    }
    std::stable_sort(items.begin(), items.end());
    for (UInt16 i = 1; i <= count; ++i) {
        Str255 text;
        SetPString(text, items[i - 1]);
        SetMenuItemText(menu, i, text);
    }
}

UInt16 TypeForLinks(SInt32 type) {
    if (type < 0 || type >= 80) return 0;
    if (type == 0 || type == 3 || type == 15 || type >= 76) return 0;
    if (type == 13) return 129;
    if (type == 36) return 130;
    return 1;
}

// Only types 13 and 36 can refuse an item. A type that links may not carry gets true here too, so
// TypeForLinks has to be asked about the type itself.
bool ValueOfferedForType(SInt32 type, SInt32 item) {
    const UInt16 links = TypeForLinks(type);
    return links < 129 || LinkFilter(links - 129, item);
}
