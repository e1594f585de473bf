// What a hypertext link does: the macro command line each link type makes of its parameter text, the
// performing of a link (addresses, jumps within the text with the way back, commands), and the tests that
// pick the link a click, the mouse, the reading position, the visible lines or the opening fire.
#include "texttools/hypertext.h"

#include "foundation/checked_wrappers.h"
#include "foundation/error_dialog.h"
#include "foundation/file_finding.h"
#include "foundation/file_reach.h"
#include "foundation/web_address.h"
#include "macros/command_lines.h"
#include "platform/events.h"
#include "platform/menus.h"
#include "platform/pstring.h"
#include "platform/text_encoding.h"
#include "resource_names.h"
#include "scroll/bookmarks.h"
#include "session/macro_state.h"
#include "session/prompter_state.h"
#include "session/script_document.h"
#include "session/session_globals.h"
#include "textengine/text_engine.h"
#include "texttools/help_window.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string_view>

namespace {

struct CommandWord {
    const char* word; // null for the types performed directly
    bool quoted;
    const char* unset = ""; // the parameter used when the link gives none
};

// Types 0-31. The stored type numbers keep these meanings; each command word is one the command table
// knows, taking the link's parameter in the form that command reads.
constexpr CommandWord kCommandWords[] = {
    {nullptr, false},
    {nullptr, false},
    {nullptr, false},
    {nullptr, false},
    {nullptr, false},
    {nullptr, false},
    {nullptr, false},
    {"OpenMusic ", true},
    {"PlaySound ", true},
    {"Speak ", true},
    {"Speak ", true},
    {nullptr, false},
    {nullptr, false},
    {"OpenText ", true},
    {"OpenText ", true},
    {"NewText ", true},
    {"OpenText ", true},
    {"InsertFile ", true},
    {"Select ", false},
    {"Find ", true},
    {"Font ", true},
    {"Size ", false},
    {"Style ", false},
    {"Colour ", false},
    {"ScrollMode ", false},
    {"Pause ", false, "toggle"},
    {"Direction ", false, "reverse"},
    {"GoToCharacter ", false},
    {"Remark ", true},
    {"SizeWindow ", false},
    {nullptr, false},
    {"RunMacro ", true},
};
static_assert(std::size(kCommandWords) == kHyperLastType + 1);

constexpr UInt16 kHyperMusic = 7;
constexpr UInt16 kHyperPlaySound = 8;
constexpr UInt16 kHyperOpenWithReturn = 13;
constexpr UInt16 kHyperOpenDocument = 14;
constexpr UInt16 kHyperOpenAsDocument = 16;
constexpr UInt16 kHyperInsertFile = 17;
constexpr UInt16 kHyperTextColor = 23;
constexpr UInt8 kLineBreak = 13; // the script's line break, a carriage return

// The command links whose parameter names a file that must be there.
bool TakesAFile(UInt16 kind) {
    return kind == kHyperMusic || kind == kHyperPlaySound || kind == kHyperOpenWithReturn ||
           kind == kHyperOpenDocument || kind == kHyperOpenAsDocument || kind == kHyperInsertFile;
}

std::string TextOf(Handle text) {
    if (!text || GetHandleSize(text) <= 0) return {};
    return std::string(*text, size_t(GetHandleSize(text)));
}

// Non-blank characters to the front in order, the blanks taken out standing at the end.
std::string Compacted(const std::string& text) {
    std::string out;
    for (char c : text)
        if (c != ' ') out += c;
    out.append(text.size() - out.size(), ' ');
    return out;
}

// A Text Style link names its style as the Style menu does ("Plain Text", "Strike-out") when it was picked
// from the link's list; the command takes the style's word, the item's letters in lower case
// ("plaintext"). A parameter that gives the word already, or more after the style, keeps the rest.
std::string StyleWord(const std::string& text) {
    MenuRef styles = MyGetMenu(kStyleMenuID, 0);
    if (!styles) return text;
    std::string out = text;
    for (UInt16 i = 1; i <= CountMenuItems(styles); ++i) {
        Str255 item;
        GetMenuItemText(styles, i, item);
        const std::string_view name = PStringView(item);
        if (name.empty() || text.size() < name.size() ||
            (text.size() > name.size() && text[name.size()] != ' '))
            continue;
        const bool same = std::equal(name.begin(), name.end(), text.begin(), [](char a, char b) {
            return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
        });
        if (!same) continue;
        std::string word;
        for (const char c : name)
            if (std::isalpha(static_cast<unsigned char>(c)))
                word += char(std::tolower(static_cast<unsigned char>(c)));
        out = word + text.substr(name.size());
        break;
    }
    DisposeMenu(styles);
    return out;
}

Handle ScriptText() {
    return myTextResource;
}

SInt32 ScriptLength() {
    return myTextResource ? SInt32(GetHandleSize(myTextResource)) : 0;
}

// The offset a jump's parameter names ("#" and a number, "&" and a text to find, or neither: the top),
// clamped to the text; -1 when the text to find is not in the script.
SInt32 JumpTarget(const std::string& parameter) {
    size_t mark = parameter.find('#');
    const bool byOffset = mark != std::string::npos;
    if (!byOffset) mark = parameter.find('&');
    if (mark == std::string::npos) return 0;
    std::string value = parameter.substr(mark + 1);
    if (!value.empty() && value.front() == '"') value.erase(0, 1);
    if (value.size() > 255) value.resize(255);
    if (!value.empty() && value.back() == '"') value.pop_back();
    const SInt32 length = ScriptLength();
    if (byOffset) {
        // The leading digits, as far as they go; a number past the text goes to its end.
        SInt64 offset = 0;
        size_t at = 0;
        while (at < value.size() && value[at] == ' ')
            ++at;
        const bool negative = at < value.size() && value[at] == '-';
        if (negative) ++at;
        for (; at < value.size() && value[at] >= '0' && value[at] <= '9'; ++at)
            offset = std::min<SInt64>(offset * 10 + (value[at] - '0'), SInt64(1) << 40);
        return negative ? 0 : SInt32(std::min<SInt64>(offset, length));
    }
    if (value.empty() || !ScriptText()) return -1;
    const std::string_view text(*ScriptText(), size_t(length));
    const size_t found = text.find(value);
    return found == std::string_view::npos ? -1 : SInt32(found);
}

SInt16 Jump(UInt16 type, const std::string& parameter) {
    const SInt32 target = JumpTarget(parameter);
    // A text that is not there moves nothing and leaves no way back to take.
    if (target < 0) return 0;
    if (type == kHyperJumpWithReturn) SetReturnBookmark(0, -1);
    if (SetReturnBookmark(0, target) == noErr) GoToReturnBookmark(1);
    return 0;
}

const HypertextLink* LinksOf(Handle list, SInt32 count, SInt32* usable) {
    *usable = 0;
    if (!list || count <= 0) return nullptr;
    *usable = SInt32(std::min<Size>(count, GetHandleSize(list) / Size(sizeof(HypertextLink))));
    return reinterpret_cast<const HypertextLink*>(*list);
}

// The index of the link whose range holds the offset, or -1.
SInt32 LinkHolding(Handle list, SInt32 count, SInt32 offset) {
    SInt32 usable = 0;
    const HypertextLink* links = LinksOf(list, count, &usable);
    for (SInt32 i = 0; i < usable; ++i)
        if (links[i].start <= offset && offset <= links[i].end) return i;
    return -1;
}

// `what` names the kind of file: "file", "sound file".
void ReportMissingLinkFile(const std::string& name, const char* what = "file") {
    DoErrorMessageText(std::string("A link in the script did nothing: the ") + what + " \"" + name +
                       "\" is not there. Check the link in the Hypertext window.");
}

// The file a link of types 4 to 6 shows (UTF-8), found in the script's folder or the program's own
// folders; empty, with a message, when there is none or the name leads elsewhere.
std::string LinkedFile(const std::string& name) {
    std::string path;
    switch (FindFileInReach(MacRomanToUtf8(name), ScriptHome(), &path)) {
    case Reach::kFound:
        return path;
    case Reach::kRefused:
        DoErrorMessageText(OutOfReachMessage("The link's file", name));
        return {};
    case Reach::kNotFound:
        break;
    }
    ReportMissingLinkFile(name);
    return {};
}

// The name a file link gives, without its double quotes, and without a place after it ("Talk.txt#120",
// "Talk.txt&Act two") when the name as given is not a file.
std::string LinkFileName(std::string name, bool marked) {
    name.erase(std::remove(name.begin(), name.end(), '"'), name.end());
    if (!marked) return name;
    std::string path;
    if (FindFileInReach(MacRomanToUtf8(name), ScriptHome(), &path) != Reach::kNotFound) return name;
    const size_t mark = name.find_first_of("#&");
    return mark == std::string::npos || mark == 0 ? name : name.substr(0, mark);
}

// Whether the file a link of `kind` names is there for its command: a sound among the program's own, or a
// file of that name beside the script, in the program's folders or where the command looks for its kind.
// A file that is not there, or one that leads out of the script's folder, is named in a message.
bool LinkedFileThere(UInt16 kind, const std::string& parameter) {
    const bool opens =
        kind == kHyperOpenWithReturn || kind == kHyperOpenDocument || kind == kHyperOpenAsDocument;
    const std::string name = LinkFileName(parameter, opens);
    if (name.empty() || name.size() > 255) return true;
    Str255 asked;
    SetPString(asked, name);
    if (kind == kHyperPlaySound)
        for (const ResType type : {FourCC("snd "), FourCC("Chip")})
            if (Handle sound = MyGetNamedResource(type, asked, 0)) {
                ReleaseResource(sound);
                return true;
            }
    std::string path;
    switch (FindFileInReach(MacRomanToUtf8(name), ScriptHome(), &path)) {
    case Reach::kFound:
        return true;
    case Reach::kRefused:
        DoErrorMessageText(
            OutOfReachMessage(kind == kHyperPlaySound ? "The link's sound file" : "The link's file", name));
        return false;
    case Reach::kNotFound:
        break;
    }
    std::string folder;
    if (kind == kHyperMusic ? FindMusicFile(asked, folder) == noErr
                            : kind != kHyperPlaySound && FindTextFile(asked, folder) == noErr)
        return true;
    ReportMissingLinkFile(name, kind == kHyperPlaySound ? "sound file" : "file");
    return false;
}

} // namespace

std::string MakeMacroCommandFromHypertext(UInt16 type, Handle parameter) {
    if (type == 0 || type > kHyperLastType) return {};
    const std::string text = TextOf(parameter);
    const CommandWord& command = kCommandWords[type];
    if (!command.word) return text;
    std::string line = command.word;
    if (text.empty()) return line + command.unset;
    if (type == kHyperTextColor) return line + Compacted(text);
    if (type == kHyperTextStyle) return line + StyleWord(text);
    const bool quote = command.quoted && !text.empty() && text.front() != '"';
    if (quote) line += '"';
    line += text;
    if (quote) line += '"';
    return line;
}

Handle MakeMacroCommandHandleFromHypertext(UInt16 type, Handle parameter) {
    const std::string line = MakeMacroCommandFromHypertext(type, parameter);
    Handle out = nullptr;
    if (line.empty() || PtrToHand(line.data(), &out, Size(line.size())) != noErr) return nullptr;
    return out;
}

std::string HypertextAddress(UInt16 type, const std::string& line) {
    return AddressWithScheme(std::string_view(line).substr(0, 255), type == kHyperMailAddress).substr(0, 255);
}

SInt16 ExecuteThisHyper(SInt16 type, Handle parameter) {
    if (type <= 0 || type > SInt16(kHyperLastType)) return 0;
    const UInt16 kind = UInt16(type);
    const std::string line = MakeMacroCommandFromHypertext(kind, parameter);
    if (line.empty()) return 0;
    switch (kind) {
    case kHyperWebAddress:
    case kHyperMailAddress: {
        Str255 address;
        SetPString(address, HypertextAddress(kind, line));
        DoWeb(address);
        return 0;
    }
    case kHyperPopupMessage:
        ShowHelpPopupMessage(line.substr(0, 255));
        return 0;
    case 4:
    case 5:
    case 6: {
        std::string name = line.substr(0, 255);
        name.erase(std::remove(name.begin(), name.end(), '"'), name.end());
        const std::string path = LinkedFile(name);
        if (path.empty()) return 0;
        OpenHelpWindowOnFile(path, SInt16(kind - 4));
        return 1;
    }
    case kHyperJumpWithReturn:
    case kHyperJump:
        return Jump(kind, line);
    default:
        break;
    }
    if (TakesAFile(kind) && !LinkedFileThere(kind, TextOf(parameter))) return 0;
    const std::string document = gOutPath + gDocument.outName;
    if (kind == kHyperOpenWithReturn) SetReturnBookmark(1, -1);
    gDontCheckSaveStatus = true;
    gLinkCommandRunning = true;
    const SInt32 command = ParseCommand(line.data(), SInt32(line.size()), CommandLineSource::kLink);
    gLinkCommandRunning = false;
    gDontCheckSaveStatus = false;
    // An open that did not happen (the save question cancelled, the file refused) leaves no way back.
    if (kind == kHyperOpenWithReturn && gOutPath + gDocument.outName == document) DropReturnBookmark();
    return command >= 0 ? 1 : 0;
}

bool GetHypertextLinkAction(SInt32 index, SInt16* type, Handle* parameter) {
    if (type) *type = 0;
    if (parameter) *parameter = nullptr;
    const HypertextLink* link = HypertextLinkAt(index);
    if (!link || !MayRunHypertext(link->type, link->activation)) return false;
    if (type) *type = SInt16(link->type);
    if (parameter) *parameter = HypertextParameter(*link);
    return true;
}

void PutCaretBelowLink(SInt32 end) {
    if (!ScrollWEHandle || end < 0) return;
    const SInt32 length = WEGetTextLength(ScrollWEHandle);
    SInt32 below = std::min(end, length);
    while (below < length && WEGetChar(below, ScrollWEHandle) != kLineBreak)
        ++below;
    below = std::min(below + 1, length);
    WESetSelection(below, below, 0, ScrollWEHandle);
}

SInt32 ClickInWhichHyper(Handle list, SInt32 count, SInt32 offset) {
    const SInt32 i = LinkHolding(list, count, offset);
    return i >= 0 && reinterpret_cast<const HypertextLink*>(*list)[i].activation == kHyperOnClick ? i : -1;
}

SInt32 PointAtWhichHyper(Handle list, SInt32 count, SInt32 offset) {
    const SInt32 i = LinkHolding(list, count, offset);
    return i >= 0 && reinterpret_cast<const HypertextLink*>(*list)[i].activation == kHyperPointAt ? i : -1;
}

SInt32 ReadPositionWhichHyper(Handle list, SInt32 count, SInt32 position, SInt32 last, SInt16 direction) {
    if (direction == 0) return -1;
    SInt32 usable = 0;
    const HypertextLink* links = LinksOf(list, count, &usable);
    for (SInt32 i = 0; i < usable; ++i) {
        if (links[i].activation != kHyperReadPosition) continue;
        if (direction >= 1 && position >= links[i].start && (i > last || last == -1)) return i;
        if (direction < 0 && position <= links[i].end && (i < last || last == -1)) return i;
    }
    return -1;
}

SInt32 ScrollToWhichHyper(Handle list, SInt32 count, SInt32 first, SInt32 lastVisible, SInt32 lastFired,
                          SInt16 direction) {
    SInt32 usable = 0;
    const HypertextLink* links = LinksOf(list, count, &usable);
    for (SInt32 i = 0; i < usable; ++i) {
        if (links[i].activation != kHyperScrolledIntoView) continue;
        if (links[i].end < first || links[i].start > lastVisible) continue;
        if (direction == 0 || lastFired == -1) return i;
        if ((direction >= 1 && i > lastFired) || (direction < 0 && i < lastFired)) return i;
    }
    return -1;
}

SInt32 GetNextOnOpenHyper(Handle list, SInt32 count, SInt32 after) {
    SInt32 usable = 0;
    const HypertextLink* links = LinksOf(list, count, &usable);
    for (SInt32 i = std::max(after + 1, SInt32(0)); i < usable; ++i)
        if (links[i].activation == kHyperOnOpen) return i;
    return -1;
}

void PointAtHypertext(SInt32 offset) {
    const SInt32 link = PointAtWhichHyper(gHypertextList, gNumHypertext, offset);
    if (link != -1 && link != gLastPointAtHyper) {
        gLastPointAtHyper = link;
        SInt16 type = 0;
        Handle parameter = nullptr;
        if (GetHypertextLinkAction(link, &type, &parameter)) ExecuteThisHyper(type, parameter);
    }
    gLastPointAtHyper = link;
}
