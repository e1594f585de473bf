// The hypertext window and its drawer as windows: opening, placing and closing them, drawing the style
// samples, and what each item does when clicked or when a key reaches its fields.
#include "controls/control_drawing.h"
#include "controls/control_focus.h"
#include "controls/control_hit.h"
#include "controls/control_values.h"
#include "controls/custom_controls.h"
#include "controls/edit_fields.h"
#include "controls/list_controls.h"
#include "controls/window_callbacks.h"
#include "foundation/checked_wrappers.h"
#include "foundation/dialog_size.h"
#include "foundation/error_dialog.h"
#include "foundation/file_dialogs.h"
#include "foundation/global_lists.h"
#include "foundation/list_items.h"
#include "foundation/program_strings.h"
#include "foundation/window_references.h"
#include "macros/command_window.h"
#include "macros/functions_list.h"
#include "macros/macro_dialog.h"
#include "macros/macro_services.h"
#include "platform/drawing.h"
#include "platform/events.h"
#include "platform/menus.h"
#include "platform/pstring.h"
#include "platform/text_drawing.h"
#include "platform/windows.h"
#include "prefs/companion_records.h"
#include "prefs/prefs_fields.h"
#include "resource_names.h"
#include "scroll/mouse_wheel.h"
#include "scroll/prompter_window.h"
#include "scroll/screens.h"
#include "scroll/scroll_position.h"
#include "scroll/scroll_windows.h"
#include "scroll/window_placement.h"
#include "session/commands.h"
#include "session/file_search.h"
#include "session/session_globals.h"
#include "session/shell_calls.h"
#include "textengine/text_engine.h"
#include "texttools/find_style.h"
#include "texttools/hypertext_window.h"
#include "texttools/text_tool_windows.h"
#include "texttools/text_tools.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr WindowReference kReference = kHypertextWindowReference;
constexpr SInt16 kDialogID = kHypertextDialogID;
constexpr SInt16 kTypeMenu = kHypertextTypeMenu, kSuggestionMenu = kHypertextParameterMenu,
                 kActivationMenu = kHypertextActivationMenu;
// The style button's titles of string list 129: pick the link styles, or they are being picked.
constexpr SInt16 kDoubleClickTicks = 30;
constexpr SInt16 kDrawerWidth = 200, kDrawerHeight = 230;
// What a new link looks like until its styles are picked: underlined in blue.
constexpr HypertextStyle kLinkStyle{0, 4, 0, 0, 0, 0, 0xFFFF};
constexpr HypertextInclude kLinkInclude{0, 0, {0, 0, 1, 0, 0, 0, 0}, 1, {}};

// The file chooser by link type: the open kind, its prompt (an item of the program's texts) and file type.
struct FileKind {
    SInt16 kind, prompt;
    OSType type;
};
FileKind FileKindOf(UInt16 type) {
    switch (type) {
    case 1:
        return {-17, 25, FourCC("HTML")};
    case 4:
    case 10:
    case 13:
    case 14:
    case 16:
    case 17:
        return {-18, 25, FourCC("TEXT")};
    case 5:
        return {-19, 3, FourCC("PICT")};
    case 6:
        return {-20, 40, FourCC("MooV")};
    case 7:
        return {-21, 54, FourCC("mp3 ")};
    case 31:
        return {-22, 65, FourCC("OMac")};
    default:
        return {0, 0, 0};
    }
}

// The prompter shows the links as they are now.
void RedrawPrompter() {
    if (!myScrollWindow) return;
    const Rect content = GetScrollWindowContent();
    InvalWindowRect(myScrollWindow, &content);
}

MyControlItem* Item(SInt16 n) {
    return gHypertextDialog ? ControlFromItemNum(gHypertextDialog, n) : nullptr;
}

void SetTitle(SInt16 item, SInt16 textIndex) {
    if (!gHypertextDialog) return;
    Str255 text;
    GetOrvalisString(kProgramTexts, textIndex, text);
    SetMyControlTitle(kReference, gHypertextDialog, item, text);
}

void ShowNumber(SInt16 item, SInt32 number) {
    if (gHypertextDialog) SetMyControlEditNum(kReference, gHypertextDialog, item, number, kMyEditText);
}

// The parameter field into gHypertextData.
void ReadParameter() {
    if (gHypertextDialog)
        gHypertextData = GetNewTextHandleFromEditControl(gHypertextData, kReference, gHypertextDialog,
                                                         kHypertextParameterField);
}

void ShowParameter() {
    if (!gHypertextDialog) return;
    const Size size = gHypertextData ? GetHandleSize(gHypertextData) : 0;
    SetMyControlEditText(kReference, gHypertextDialog, kHypertextParameterField,
                         size > 0 ? *gHypertextData : "", SInt32(size), kMyEditText);
}

void SelectInPrompter(SInt32 start, SInt32 end) {
    if (!ScrollWEHandle) return;
    WESetSelection(start, end + 1, 0, ScrollWEHandle);
    GetCurrentScrollPos();
    SetScrollWindowScrolls();
}

// A range field read as a number: a refused entry leaves the range as it was.
bool GetHypTextPos(SInt16 item) {
    SInt32 number = 0;
    if (!gHypertextDialog || !CheckMyNumericField(kReference, gHypertextDialog, item, &number)) return false;
    (item == kHypertextStartField ? gHypertextStartPos : gHypertextEndPos) = number;
    return true;
}

void RedrawSamples() {
    for (SInt16 item : {kHypertextFirstSampleItem, kHypertextSecondSampleItem})
        if (MyControlItem* record = Item(item))
            DrawAMyDialogButton(kReference, gHypertextDialog, record, false, false);
}

// The range from the prompter's selection, its last character the end.
void TakePrompterSelection() {
    SInt32 start = 0, end = 0;
    if (ScrollWEHandle) WEGetSelection(&start, &end, 0, ScrollWEHandle);
    gHypertextStartPos = start;
    gHypertextEndPos = end > start ? end - 1 : end;
    SetSampleToRange(gHypertextStartPos, gHypertextEndPos);
}

void GetAndSetHypertextPosition(SInt32 start, SInt32 end, SInt16 mask) {
    SInt32 first = -1, last = -1;
    const SInt16 relation = FindHypertext(start, end, &first, &last);
    if (relation == 2) {
        SelectHypertext(first, 1, mask);
    } else {
        SelectHypertext(-1, 0, kHyperPartControls);
    }
    SelectInPrompter(start, end);
}

void ClickTranslucent() {
    WindowPtr windows[] = {myHypertextWindow, hypertextDrawerWindow};
    if (gHypertextTranslucentWait > 0) {
        // A second click while the countdown runs hides both windows.
        gHypertextTranslucentWait = 0;
        SetTitle(kHypertextTranslucentItem, kTranslucentTitle);
        gHypertextWindowHidden = true;
        for (WindowPtr window : windows)
            if (window) HideWindow(window);
        return;
    }
    gHypertextTranslucentValue = !gHypertextTranslucentValue;
    ExternalSetMyControlChecked(kReference, gHypertextDialog, kHypertextTranslucentItem,
                                gHypertextTranslucentValue);
    for (WindowPtr window : windows)
        if (window) SetWindowAlpha(window, gHypertextTranslucentValue ? 0.5f : 1.0f);
    if (gHypertextTranslucentValue) {
        SetTitle(kHypertextTranslucentItem, kClickToHideTitle);
        gHypertextTranslucentWait = kDoubleClickTicks;
    }
}

void DeleteLinks() {
    SInt32 next = -1;
    if (gHypertextCurrentLinkSelected >= 0)
        next = UnsetHypertext(gHypertextCurrentLinkSelected);
    else
        next = RemoveSelectedHypertextRows();
    PutHypertextInList();
    SelectHypertext(next, 1, kHyperPartsAll);
    RedrawPrompter();
}

void TakeSelectionAsRange() {
    TakePrompterSelection();
    SInt32 first = -1, last = -1;
    const SInt16 relation = FindHypertext(gHypertextStartPos, gHypertextEndPos, &first, &last);
    if (relation == 2) {
        SelectHypertext(first, 1,
                        kHyperPartStyles | kHyperPartType | kHyperPartActivation | kHyperPartParameter |
                            kHyperPartControls);
    } else if (relation == 3) {
        SelectHypertext(-1, 0, 0);
        gHypertextCurrentLinkSelected = first;
        HypertextWindowSetValues();
        SetHypertextNumAndCurrent();
    } else {
        SelectHypertext(-1, 0, kHyperPartControls);
    }
}

void TestLink() {
    ReadParameter();
    if (ExecuteThisHyper(SInt16(gHypertextCurrentLinkType), gHypertextData) != 0) return;
    SetMyControlEditFocus(kReference, gHypertextDialog, kHypertextParameterField, true);
    const Size size = gHypertextData ? GetHandleSize(gHypertextData) : 0;
    SetMyControlEditSetPosition(kReference, gHypertextDialog, kHypertextParameterField, 0, SInt32(size));
}

void ShowAllLinks() {
    if (!ScrollWEHandle || gNumHypertext <= 0) return;
    const SInt16 recal = WEFeatureFlag(weFInhibitRecal, 1, ScrollWEHandle);
    for (SInt32 n = 0; n < gNumHypertext; ++n)
        if (const HypertextLink* link = HypertextLinkAt(n))
            WEFastSetSelection(link->start, link->end + 1, n == 0 ? 0 : 1, ScrollWEHandle);
    WEFeatureFlag(weFInhibitRecal, recal, ScrollWEHandle);
    RedrawPrompter();
    SetScrollWindowScrolls();
}

void EditParameterInDialog() {
    ReadParameter();
    Str255 text{};
    const Size size = gHypertextData ? std::min<Size>(GetHandleSize(gHypertextData), 255) : 0;
    text[0] = UInt8(size);
    if (size > 0) std::memcpy(text + 1, *gHypertextData, size_t(size));
    Str255 message;
    SetPString(message, "The link's parameter:");
    if (DoMacroDialog(3, message, text, 0, nullptr) != 1) return;
    AddHypertextText(reinterpret_cast<const char*>(text + 1), text[0], 0);
}

void ChooseFile() {
    const FileKind kind = FileKindOf(gHypertextCurrentLinkType);
    if (kind.kind == 0) {
        SysBeep(1);
        return;
    }
    Str255 prompt;
    GetOrvalisString(kProgramTexts, kind.prompt, prompt);
    const UInt8 noName[1] = {0};
    GetFileName(prompt, noName, kind.type, kind.kind);
}

void DrawSample(MyControlItem* record, bool, const Rect* rect) {
    if (!record || !rect ||
        (record->itemNumber != kHypertextFirstSampleItem && record->itemNumber != kHypertextSecondSampleItem))
        return;
    const HypertextStyle& style =
        gHypertextCurrentStyle[record->itemNumber == kHypertextFirstSampleItem ? 0 : 1];
    GrafPtr port = nullptr;
    GetPort(&port);
    const SInt16 font = GetPortTextFont(port), size = GetPortTextSize(port), face = GetPortTextFace(port);
    RGBColor ink;
    GetForeColor(&ink);
    EraseRect(rect);
    TextFont(style.font);
    TextSize(style.size > 0 ? style.size : 12);
    TextFace(style.face);
    const RGBColor color{style.red, style.green, style.blue};
    RGBForeColor(&color);
    const Size length = gHypertextSample ? std::min<Size>(GetHandleSize(gHypertextSample), 255) : 0;
    MoveTo(SInt16(rect->left + 3), SInt16(rect->bottom - 5));
    if (length > 0) DrawText(*gHypertextSample, 0, SInt16(length));
    TextFont(font);
    TextSize(size);
    TextFace(face);
    RGBForeColor(&ink);
}

SInt16 ItemAt(Point point) {
    return MyControlItemAt(gHypertextDialog, point);
}

// The drawer's fade in timer ticks left: positive while it fades in, negative while it fades out.
RESETTABLE(SInt16, gDrawerFade, 0);

void StepDrawerFade() {
    if (gDrawerFade == 0) return;
    if (!hypertextDrawerWindow) {
        gDrawerFade = 0;
        return;
    }
    const bool fadingIn = gDrawerFade > 0;
    gDrawerFade = SInt16(gDrawerFade + (fadingIn ? -1 : 1));
    const SInt16 step = SInt16(kHypertextFadeTicks - std::abs(gDrawerFade));
    SetWindowAlpha(hypertextDrawerWindow,
                   HypertextDrawerFadeAlpha(step, fadingIn, gHypertextTranslucentValue));
    if (!fadingIn && gDrawerFade == 0) CloseHypertextDrawerWindow();
}

void FrameItem(SInt16 item, const RGBColor& colour) {
    Rect frame{};
    GetMyControlClickRect(gHypertextDialog, item, &frame);
    const WindowReference saved = GetPortReference();
    SetPort(GetWindowPort(myHypertextWindow));
    RGBColor ink;
    GetForeColor(&ink);
    RGBForeColor(&colour);
    FrameRect(&frame);
    RGBForeColor(&ink);
    QDFlushPortBuffer(GetWindowPort(myHypertextWindow), nullptr);
    SetPortByReference(saved);
}

// The menu of a control-click or secondary click, with the item under the point framed while it shows.
void ItemMenu(Point where) {
    MenuRef menu = GetMenu(kHypertextContextMenu);
    if (!menu) return;
    const SInt16 item = ItemAt(where);
    if (item) FrameItem(item, RGBColor{0xFFFF, 0, 0});
    Rect at{where.v, where.h, SInt16(where.v + 24), SInt16(where.h + 150)};
    SInt16 choice = 0;
    TrackWindowPopup(myHypertextWindow, &at, 0, &choice, menu);
    DisposeMenu(menu);
    if (item && gHypertextDialog) UpdateMyDialogWindow(kReference, gHypertextDialog, 0);
    DoHypertextMenuChoice(choice);
}

Point DialogSize() {
    return DialogResourceSize(kDialogID, Point{224, 396});
}

void InitializeHypertextItems() {
    MyDialogHandle dialog = gHypertextDialog;
    for (SInt16 item : {kHypertextStartLabelItem, kHypertextEndLabelItem, kHypertextFirstStyleLabelItem,
                        kHypertextSecondStyleLabelItem, kHypertextTypeLabelItem,
                        kHypertextActivationLabelItem, kHypertextParameterLabelItem})
        if (MyControlItem* record = Item(item)) record->value = 1;
    for (SInt16 item : {kHypertextLinkLabelItem, kHypertextLinkNumberItem, kHypertextLinkCountItem})
        if (MyControlItem* record = Item(item)) record->value = 2;
    const std::pair<SInt16, SInt16> popups[] = {{kHypertextTypePopup, kTypeMenu},
                                                {kHypertextActivationPopup, kActivationMenu},
                                                {kHypertextSuggestionPopup, kSuggestionMenu}};
    for (const auto& [item, menu] : popups) {
        SetMyControlKind(kReference, dialog, item, kMyPopup, 0);
        if (MyControlItem* record = Item(item)) SetMyControlPopupMenu(kReference, record, menu);
    }
    if (MyControlItem* record = Item(kHypertextDisabledItem))
        MyDisableControl(kReference, dialog, record, true);
    for (SInt16 field : {kHypertextStartField, kHypertextEndField})
        SetMyControlEditRange(kReference, dialog, field, 0, 0x7FFFFFFF);
    ExternalSetMyControlChecked(kReference, dialog, kHypertextTranslucentItem, gHypertextTranslucentValue);
    SetTitle(kHypertextDrawerItem, HypertextDrawerShown() ? kHideListTitle : kShowListTitle);
}

} // namespace

void HypertextWindowSetValues() {
    if (!gHypertextDialog) return;
    ShowNumber(kHypertextStartField, gHypertextStartPos);
    ShowNumber(kHypertextEndField, gHypertextEndPos);
    SetMyControlPopupChoice(kReference, gHypertextDialog, Item(kHypertextTypePopup),
                            SInt16(gHypertextCurrentLinkType));
    SetMyControlPopupChoice(kReference, gHypertextDialog, Item(kHypertextActivationPopup),
                            SInt16(gHypertextCurrentActivation + 1));
    ShowParameter();
    ConsistifyHypertextParameterPopup(1);
    RedrawSamples();
    SetHypertextNumAndCurrent();
    ConsistifyHypertextSaveButton();
}

SInt32 GetHypertextCurrentLinkType() {
    return gHypertextCurrentLinkType;
}

void SetHypertextCurrentLinkType(SInt32 type) {
    gHypertextCurrentLinkType = UInt16(std::clamp<SInt32>(type, 0, kHyperLastType));
    if (gHypertextDialog)
        SetMyControlPopupChoice(kReference, gHypertextDialog, Item(kHypertextTypePopup),
                                SInt16(gHypertextCurrentLinkType));
}

bool AddHypertextText(const char* text, SInt32 length, SInt16 mode) {
    if (!gHypertextDialog || !text || length < 0) return false;
    SInt32 start = 0, end = 0, total = 0;
    GetMyControlEditPosition(kReference, gHypertextDialog, kHypertextParameterField, &start, &end);
    char probe[2];
    SInt32 got = 1;
    GetMyControlEditText(kReference, gHypertextDialog, kHypertextParameterField, 0, 1, probe, &got, &total);
    if (mode == 0 || (mode == 2 && total == 0)) {
        SetMyControlEditText(kReference, gHypertextDialog, kHypertextParameterField, text, length,
                             kMyEditText);
    } else if (mode == 1) {
        ReplaceMyControlEditText(kReference, gHypertextDialog, kHypertextParameterField, text, length, total,
                                 0, kMyEditText);
    } else {
        ReplaceMyControlEditText(kReference, gHypertextDialog, kHypertextParameterField, text, length, start,
                                 end - start, kMyEditText);
    }
    ReadParameter();
    ConsistifyHypertextSaveButton();
    return true;
}

// The link type the suggestions were last made for, and for command links the parameter position.
RESETTABLE(SInt32, sSuggestionsBuiltFor, -1);
RESETTABLE(SInt32, sSuggestionsToken, -1);

namespace {

struct SuggestedType {
    SInt16 type;
    SInt16 fileKind;
};

// The parameter types whose values each link type suggests (a text's file kind: 2 text files, 0 pictures,
// 4 movies, 7 sounds, 1 none).
std::vector<SuggestedType> SuggestedTypes(UInt16 linkType) {
    switch (linkType) {
    case 3:
        return {{38, 1}};
    case 4:
    case 10:
    case 13:
    case 14:
        return {{11, 2}};
    case 5:
        return {{11, 0}};
    case 6:
        return {{11, 4}};
    case 7:
        return {{11, 7}};
    case 8:
        return {{25, 1}};
    case 9:
        return {{38, 1}, {44, 1}, {34, 1}, {47, 1}};
    case 15:
        return {{11, 1}, {39, 1}};
    case 16:
    case 17:
        return {{11, 2}, {39, 1}};
    case 18:
        return {{31, 1}, {21, 1}, {39, 1}, {13, 1}};
    case 19:
        return {{38, 1}, {39, 1}, {54, 1}};
    case 20:
        return {{21, 1}, {12, 1}, {39, 1}};
    case 21:
        return {{21, 1}, {13, 1}, {39, 1}};
    case 22:
        return {{37, 1}, {35, 1}, {39, 1}};
    case 23:
        return {{6, 1}, {13, 1}, {4, 1}, {39, 1}};
    case 24:
    case 25:
        return {{35, 1}};
    case 26:
    case 27:
        return {{21, 1}, {13, 1}};
    case 28:
    case 29:
        return {{45, 1}};
    case 31:
        return {{16, 1}};
    default:
        return {};
    }
}

// The command line of a command link, and the token of it that holds the caret (0 the command word).
SInt16 CommandLinkToken(SInt16* command) {
    *command = -1;
    const Size size = gHypertextData ? std::min<Size>(GetHandleSize(gHypertextData), 255) : 0;
    const std::string line = size > 0 ? std::string(*gHypertextData, size_t(size)) : std::string();
    SInt32 start = 0, end = 0;
    GetMyControlEditPosition(kReference, gHypertextDialog, kHypertextParameterField, &start, &end);
    return CommandLineCaretToken(line, start, command, nullptr, nullptr);
}

} // namespace

void ConsistifyHypertextParameterPopup(SInt16 reset) {
    SInt32& builtFor = sSuggestionsBuiltFor;
    if (!gHypertextDialog) {
        builtFor = -1;
        sSuggestionsToken = -1;
        return;
    }
    MyControlItem* record = Item(kHypertextSuggestionPopup);
    MenuRef menu = record ? GetMyControlPopupMenu(kReference, record) : nullptr;
    if (!menu) return;
    const bool commandLink = gHypertextCurrentLinkType == kHyperMacroCommand;
    SInt16 command = -1, token = -1;
    if (commandLink) {
        ReadParameter();
        token = CommandLinkToken(&command);
    }
    // A command link follows the caret: its command word always, a parameter when the caret moved to
    // another one.
    const bool sameType = builtFor == gHypertextCurrentLinkType;
    if (!reset && sameType && (!commandLink || (token > 0 && token == sSuggestionsToken))) return;
    builtFor = gHypertextCurrentLinkType;
    sSuggestionsToken = token;
    DeleteMenuItems(menu, 1, CountMenuItems(menu));
    Str255 text;
    GetOrvalisString(kHypertextSuggestionHeads, SInt16(gHypertextCurrentLinkType + 1), text);
    AppendMenuItemText(menu, text);
    DisableMenuItem(menu, 1);
    if (gHypertextCurrentLinkType == kHyperWebAddress || gHypertextCurrentLinkType == kHyperMailAddress) {
        SetPString(text, gHypertextCurrentLinkType == kHyperWebAddress ? "https://www.example.com/"
                                                                       : "someone@example.com");
        AppendMenuItemText(menu, text);
    } else if (commandLink) {
        if (token <= 0)
            PutFunctionsInPopup(menu, "", gTypeCommandsSorted != 0, true);
        else if (token <= 4)
            PutFunctionParamsInPopup(menu, command, SInt16(token - 1), true);
    } else {
        // Later types are offered only when the first one could be.
        bool first = true;
        for (const SuggestedType& suggested : SuggestedTypes(gHypertextCurrentLinkType)) {
            const bool offered = PutParamsInPopup(menu, suggested.type, suggested.fileKind);
            if (first && !offered) break;
            first = false;
        }
    }
    SetMyControlPopupChoice(kReference, gHypertextDialog, record, 1);
}

OSErr CompleteGettingHypertextFile(const std::string& file) {
    if (!gHypertextDialog || file.empty()) return paramErr;
    std::string found;
    if (LocateFile(file, kOpenSearchSlots, found) != noErr) return fnfErr;
    if (!AddHypertextText(found.data(), SInt32(found.size()), 2)) {
        SysBeep(1);
        return paramErr;
    }
    return noErr;
}

void ExecuteHypertextFreeWheeling() {
    StepDrawerFade();
    if (gHypertextTranslucentWait <= 0) return;
    if (--gHypertextTranslucentWait > 0) return;
    SetTitle(kHypertextTranslucentItem, kTranslucentTitle);
    ExternalSetMyControlChecked(kReference, gHypertextDialog, kHypertextTranslucentItem,
                                gHypertextTranslucentValue);
}

void ExecuteHypertextWindowEditControl(SInt16 item) {
    switch (item) {
    case kHypertextStartField:
    case kHypertextEndField:
        if (!GetHypTextPos(item)) return;
        ShowNumber(item, item == kHypertextStartField ? gHypertextStartPos : gHypertextEndPos);
        SetSampleToRange(gHypertextStartPos, gHypertextEndPos);
        RedrawSamples();
        GetAndSetHypertextPosition(gHypertextStartPos, gHypertextEndPos,
                                   kHyperPartsAll & ~(kHyperPartRange | kHyperPartStyles));
        return;
    case kHypertextParameterField:
        ReadParameter();
        ConsistifyHypertextSaveButton();
        return;
    default:
        DoErrorMessageText("this hypertext edit control needs attention");
        return;
    }
}

bool MouseInHypertextWindow(const EventRecord& event, MyDialogHandle dialog, Point point, SInt16 item) {
    if (!dialog || dialog != gHypertextDialog) return false;
    if (item == 0 && (event.modifiers & controlKey)) {
        ItemMenu(point);
        return true;
    }
    if (item == 0) {
        item = ItemAt(point);
        MyControlItem* record = Item(item);
        if (!record) return false;
        if (TrackAMyDialogButton(kReference, dialog, gHasfocus, &event, record, point) == 0) return false;
        if (dialog != gHypertextDialog) return false;
    }
    switch (item) {
    case kHypertextCloseItem:
        CloseHypertextWindow(0);
        return false;
    case kHypertextDrawerItem:
        if (HypertextDrawerShown())
            FadeOutHypertextDrawer();
        else
            OpenHypertextDrawerWindow();
        break;
    case kHypertextTranslucentItem:
        ClickTranslucent();
        break;
    case kHypertextStartField:
    case kHypertextEndField:
        GetHypTextPos(item);
        break;
    case kHypertextTypePopup:
        if (const MyControlItem* record = Item(kHypertextTypePopup))
            gHypertextCurrentLinkType = UInt16(std::clamp<SInt32>(record->maximum, 0, kHyperLastType));
        ConsistifyHypertextParameterPopup(1);
        break;
    case kHypertextActivationPopup:
        if (const MyControlItem* record = Item(kHypertextActivationPopup))
            gHypertextCurrentActivation = UInt16(std::clamp<SInt32>(record->maximum - 1, 0, kHyperOnOpen));
        break;
    case kHypertextEditParameterItem:
        EditParameterInDialog();
        break;
    case kHypertextSuggestionPopup:
        if (const MyControlItem* record = Item(kHypertextSuggestionPopup)) {
            MenuRef menu = GetMyControlPopupMenu(kReference, record);
            Str255 text;
            if (menu && record->maximum > 1 && record->maximum <= CountMenuItems(menu)) {
                GetMenuItemText(menu, MenuItemIndex(record->maximum), text);
                if (!AddHypertextText(reinterpret_cast<const char*>(text + 1), text[0], 2)) SysBeep(1);
            }
            SetMyControlPopupChoice(kReference, dialog, Item(kHypertextSuggestionPopup), 1);
        }
        break;
    case kHypertextSaveLinkItem: {
        const SInt32 start = gHypertextStartPos, end = gHypertextEndPos;
        GetHypTextPos(kHypertextStartField);
        GetHypTextPos(kHypertextEndField);
        if (start != gHypertextStartPos || end != gHypertextEndPos) {
            SetSampleToRange(gHypertextStartPos, gHypertextEndPos);
            RedrawSamples();
            SelectInPrompter(gHypertextStartPos, gHypertextEndPos);
        }
        ReadParameter();
        if (SaveHypertextFromWindow()) RedrawPrompter();
        break;
    }
    case kHypertextDeleteItem:
        DeleteLinks();
        break;
    case kHypertextTakeSelectionItem:
        TakeSelectionAsRange();
        break;
    case kHypertextStylesItem:
        // The find-style window picks the two styles in its link-style mode; a second click closes it.
        ToggleFindStyleForHypertext();
        break;
    case kHypertextPreviousItem:
        if (gHypertextCurrentLinkSelected > 0)
            SelectHypertext(gHypertextCurrentLinkSelected - 1, 1, kHyperPartsAll);
        break;
    case kHypertextNextItem:
        if (gHypertextCurrentLinkSelected + 1 < gNumHypertext)
            SelectHypertext(gHypertextCurrentLinkSelected + 1, 1, kHyperPartsAll);
        break;
    case kHypertextFileItem:
        ChooseFile();
        break;
    case kHypertextTestItem:
        TestLink();
        break;
    case kHypertextShowAllItem:
        ShowAllLinks();
        break;
    default:
        break;
    }
    if (gHypertextDialog) ConsistifyHypertextSaveButton();
    return false;
}

void KeyInHypertextWindow(const EventRecord&, WindowReference reference, MyDialogRec* dialog,
                          const PlatformEvent& key) {
    switch (key.charCode) {
    case 13:
    case 3: {
        const SInt16 focus = GetMyControlKeyFocus(dialog);
        if (focus == kHypertextStartField || focus == kHypertextEndField ||
            focus == kHypertextParameterField) {
            ExecuteHypertextWindowEditControl(focus);
            return;
        }
        KeyInMyEditField(reference, dialog, key.charCode, key.modifiers);
        return;
    }
    case 9:
        SetMyControlEditNextFocus(reference, dialog, (key.modifiers & shiftKey) ? -1 : 1);
        return;
    case 27:
        if (gScrollOn) DoCommand(MakeMenuCommand(kScrollMenuID, kEditModeItem));
        return;
    default:
        KeyInMyEditField(reference, dialog, key.charCode, key.modifiers);
        if (GetMyControlKeyFocus(dialog) == kHypertextParameterField) ReadParameter();
        ConsistifyHypertextParameterPopup(0);
        ConsistifyHypertextSaveButton();
        return;
    }
}

namespace {

Rect DrawerPlace() {
    Rect frame{};
    GetWindowBounds(myHypertextWindow, kWindowContentRgn, &frame);
    Rect outer{};
    GetWindowBounds(myHypertextWindow, kWindowStructureRgn, &outer);
    const SInt16 left = std::max(frame.right, outer.right);
    return Rect{SInt16(frame.top + 2), left, SInt16(frame.top + 2 + kDrawerHeight),
                SInt16(left + kDrawerWidth)};
}

} // namespace

float HypertextDrawerFadeAlpha(SInt16 step, bool fadingIn, bool translucent) {
    const float full = translucent ? 0.5f : 1.0f;
    const float done = full * float(std::clamp<SInt16>(step, 0, kHypertextFadeTicks)) / kHypertextFadeTicks;
    return fadingIn ? done : full - done;
}

void DoHypertextMenuChoice(SInt16 choice) {
    if (choice != kHypertextRunMacroItem) return;
    // A file that is there but refused has been reported already.
    if (RunMacroByID(kHypertextPopupMacro) != fnfErr) return;
    Str255 name;
    GetOrvalisString(kStandardMacroNames, kHypertextPopupMacro, name);
    DoErrorMessageText("The macro \"" + std::string(PStringView(name)) + "\" is not in the macros folder.");
}

void PlaceHypertextDrawer() {
    if (!hypertextDrawerWindow || !myHypertextWindow) return;
    const Rect place = DrawerPlace();
    MoveWindow(hypertextDrawerWindow, place.left, place.top, false);
}

void OpenHypertextDrawerWindow() {
    if (hypertextDrawerWindow && gDrawerFade < 0) {
        // Fading out: it turns back from the opacity it has reached.
        gDrawerFade = SInt16(kHypertextFadeTicks + gDrawerFade);
        SetTitle(kHypertextDrawerItem, kHideListTitle);
        return;
    }
    if (hypertextDrawerWindow || !myHypertextWindow) return;
    const Rect bounds = DrawerPlace();
    // Without a title of its own the window system would show the program's name over the list.
    Str255 title{};
    SetPString(title, "Links");
    WindowPtr drawer =
        NewWindowOfClass(kFloatingWindowClass, &bounds, title, kHypertextDrawerWindowReference);
    if (!drawer) return;
    SetWRefCon(drawer, kHypertextDrawerWindowReference);
    hypertextDrawerWindow = drawer;
    myHypertextDrawerDevice = GetMaxDevice(&bounds);
    SetWindowAlpha(drawer, HypertextDrawerFadeAlpha(0, true, gHypertextTranslucentValue));
    gDrawerFade = kHypertextFadeTicks;
    {
        const WindowReference saved = GetPortReference();
        SetPortByReference(kHypertextDrawerWindowReference);
        const RGBColor back = GetPref(gThePreferences, kPrefBookmarkFormat).backColor;
        RGBBackColor(&back);
        Rect content{};
        GetPortBounds(GetWindowPort(drawer), &content);
        const TextFormatBlock format = GetPref(gThePreferences, kPrefBookmarkFormat);
        const TextStyle style{format.font, SInt16(format.face), format.size, format.textColor};
        HypertextListHandle = NewV1List(0, &content, GetWindowPort(drawer), &style);
        SetPortByReference(saved);
    }
    InstallWindowHandlers(drawer);
    InstallWindowEventHandler(drawer, GetMouseWheelHandler(),
                              reinterpret_cast<void*>(std::intptr_t(kHypertextDrawerWindowReference)));
    PutHypertextInList();
    ShowWindow(drawer);
    SetTitle(kHypertextDrawerItem, kHideListTitle);
}

void FadeOutHypertextDrawer() {
    if (!HypertextDrawerShown()) return;
    // Fading in: it turns back from the opacity it has reached.
    gDrawerFade = SInt16(-(kHypertextFadeTicks - gDrawerFade));
    if (gDrawerFade == 0) CloseHypertextDrawerWindow();
    SetTitle(kHypertextDrawerItem, kShowListTitle);
}

bool HypertextDrawerShown() {
    return hypertextDrawerWindow && gDrawerFade >= 0;
}

void CloseHypertextDrawerWindow() {
    gDrawerFade = 0;
    if (!hypertextDrawerWindow) return;
    if (HypertextListHandle) LDispose(HypertextListHandle);
    HypertextListHandle = nullptr;
    DisposeWindow(hypertextDrawerWindow);
    hypertextDrawerWindow = nullptr;
    myHypertextDrawerDevice = nullptr;
    SetTitle(kHypertextDrawerItem, kShowListTitle);
}

void OpenHypertextWindow() {
    if (myHypertextWindow) {
        if (gHypertextWindowHidden) {
            gHypertextWindowHidden = false;
            ShowWindow(myHypertextWindow);
            if (hypertextDrawerWindow) ShowWindow(hypertextDrawerWindow);
        }
        SelectWindow(myHypertextWindow);
        return;
    }
    if (!gHypertextData) gHypertextData = NewHandle(0);
    if (!gHypertextSample) {
        gHypertextSample = NewHandle(6);
        if (gHypertextSample) std::memcpy(*gHypertextSample, "Sample", 6);
    }
    WindowPtr window = GetNewCWindow(kDialogID, nullptr, kFirstWindowOfClass);
    if (!window) return;
    SetWRefCon(window, kReference);
    const Point size = DialogSize();
    // A place never stored is empty: it is tested before the window's size is put on it, or the window
    // would open at the screen's corner instead of its default place.
    Rect place = GetWindowPlace(gPositionPreferences, kPlaceHypertext);
    const bool stored = !EmptyRect(&place);
    place.right = SInt16(place.left + size.h);
    place.bottom = SInt16(place.top + size.v);
    if (!stored || !IsRectWithinADeviceRect(&place)) {
        place = Rect{140, 330, SInt16(140 + size.v), SInt16(330 + size.h)};
        gPositionPrefsChanged = true;
    }
    place = PlaceWindowInsideScreens(window, place);
    SetWindowPlace(gPositionPreferences, kPlaceHypertext, place);
    myHypertextWindow = window;
    myHypertextDevice = GetMaxDevice(&place);
    if (gHypertextCurrentStyle[0].face == 0 && gHypertextCurrentIncludes[0].color == 0)
        for (int i = 0; i < 2; ++i) {
            gHypertextCurrentStyle[i] = kLinkStyle;
            gHypertextCurrentIncludes[i] = kLinkInclude;
        }
    SetWindowAlpha(window, gHypertextTranslucentValue ? 0.5f : 1.0f);
    MyWindowCallbacks callbacks;
    callbacks.userItem = DrawSample;
    SetMyWindowCallbacks(kReference, callbacks);
    gHypertextDialog = CreateMyDialogControls(kReference, window, kDialogID, kDialogID);
    InitializeHypertextItems();
    gHypertextSaveRelation = -1;
    gCurrentHyperSaveButtonColor = 0;
    TakePrompterSelection();
    gHypertextCurrentLinkSelected = -1;
    // Type 0 only marks a link for removal: a new link starts as a message.
    if (gHypertextCurrentLinkType == 0) gHypertextCurrentLinkType = kHyperPopupMessage;
    HypertextWindowSetValues();
    const SInt16 focus =
        gLastHypertextWinFocusID > 0 ? gLastHypertextWinFocusID : SInt16(kHypertextStartField);
    SetMyControlEditFocus(kReference, gHypertextDialog, focus, true);
    SetMyControlEditSetPosition(kReference, gHypertextDialog, focus, 0, 0x7FFF);
    InstallWindowHandlers(window);
    ShowWindow(window);
    gShowingHypertext = true;
    ConsistifyHypertextStyleButton();
    UpdateMyDialogWindow(kReference, gHypertextDialog, 0);
    if (gRememberHypertextDrawWindow) OpenHypertextDrawerWindow();
}

void ConsistifyHypertextStyleButton() {
    SetTitle(kHypertextStylesItem, myFindStyleWindow && gFindStyleWindowIsForHypertext != 0
                                       ? kDoneWithStylesTitle
                                       : kLinkStylesTitle);
}

void ConsistifyHypertextWindowSample(SInt16) {
    if (!gHypertextDialog || !myHypertextWindow) return;
    // Called from the style picker too, whose window is the current port then: the samples are drawn in
    // this window and shown at once.
    const WindowReference saved = GetPortReference();
    SetPort(GetWindowPort(myHypertextWindow));
    RedrawSamples();
    QDFlushPortBuffer(GetWindowPort(myHypertextWindow), nullptr);
    SetPortByReference(saved);
}

void CheckHyperSaveButtonColor() {
    if (gHypertextDialog) ConsistifyHypertextSaveButton();
}

void CloseHypertextWindow(SInt16 alreadyGone) {
    static bool closing = false;
    if (closing || !myHypertextWindow) return;
    closing = true;
    gRememberHypertextDrawWindow = HypertextDrawerShown();
    CloseHypertextDrawerWindow();
    // The style picker has nothing left to pick for.
    if (myFindStyleWindow && gFindStyleWindowIsForHypertext != 0) CloseFindStyleWindow(0);
    if (gHypertextDialog) DisposeMyDialogControls(gHypertextDialog);
    gHypertextDialog = nullptr;
    ConsistifyHypertextParameterPopup(1);
    ClearMyWindowCallbacks(kReference);
    if (!alreadyGone) DisposeWindow(myHypertextWindow);
    myHypertextWindow = nullptr;
    myHypertextDevice = nullptr;
    if (gHypertextSample) DisposeHandle(gHypertextSample);
    gHypertextSample = nullptr;
    gShowingHypertext = false;
    gHypertextWindowHidden = false;
    gHypertextTranslucentWait = 0;
    closing = false;
    SetPortByReference(kPrompterWindowReference);
}

void NewHypertextWindowSize(SInt16, SInt16) {}

void UpdateHypertextWindow() {
    if (gHypertextDialog) UpdateMyDialogWindow(kReference, gHypertextDialog, 0);
}
