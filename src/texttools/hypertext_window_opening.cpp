// The hypertext window opened, placed, refreshed and closed, with its items set up and its style samples
// drawn.
#include "controls/control_drawing.h"
#include "controls/control_values.h"
#include "controls/edit_fields.h"
#include "controls/list_controls.h"
#include "controls/window_callbacks.h"
#include "foundation/dialog_size.h"
#include "foundation/window_references.h"
#include "platform/drawing.h"
#include "platform/text_drawing.h"
#include "platform/windows.h"
#include "resource_names.h"
#include "session/shell_calls.h"
#include "session/tool_window_opening.h"
#include "texttools/find_style.h"
#include "texttools/hypertext.h"
#include "texttools/hypertext_window.h"
#include "texttools/hypertext_window_parts.h"
#include "texttools/text_tool_windows.h"

#include <algorithm>
#include <cstring>

using namespace hypertext_window;

namespace {

constexpr SInt16 kDialogID = kHypertextDialogID;
constexpr SInt16 kTypeMenu = kHypertextTypeMenu, kSuggestionMenu = kHypertextParameterMenu,
                 kActivationMenu = kHypertextActivationMenu;
// What a new link looks like until its styles are picked: underlined in blue.
constexpr HypertextStyle kLinkStyle{0, 4, 0, 0, 0, 0, 0xFFFF};
constexpr HypertextInclude kLinkInclude{0, 0, {0, 0, 1, 0, 0, 0, 0}, 1, {}};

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

Point DialogSize() {
    return DialogResourceSize(kDialogID, Point{224, 408});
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

void OpenHypertextWindow() {
    // Hidden by its Translucent box, it is shown again with its drawer before it comes forward.
    if (myHypertextWindow && gHypertextWindowHidden) {
        gHypertextWindowHidden = false;
        ShowWindow(myHypertextWindow);
        if (hypertextDrawerWindow) ShowWindow(hypertextDrawerWindow);
    }
    OpenToolWindow(kReference);
}

bool HypertextWindowReady() {
    if (!gHypertextData) gHypertextData = NewHandle(0);
    if (!gHypertextSample) {
        gHypertextSample = NewHandle(6);
        if (gHypertextSample) std::memcpy(*gHypertextSample, "Sample", 6);
    }
    return true;
}

Rect DefaultHypertextPlace(WindowPtr) {
    const Point size = DialogSize();
    return Rect{140, 330, SInt16(140 + size.v), SInt16(330 + size.h)};
}

bool SetUpHypertextWindow(WindowPtr) {
    if (gHypertextCurrentStyle[0].face == 0 && gHypertextCurrentIncludes[0].color == 0)
        for (int i = 0; i < 2; ++i) {
            gHypertextCurrentStyle[i] = kLinkStyle;
            gHypertextCurrentIncludes[i] = kLinkInclude;
        }
    MyWindowCallbacks callbacks;
    callbacks.userItem = DrawSample;
    SetMyWindowCallbacks(kReference, callbacks);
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
    return true;
}

void HypertextWindowShown(WindowPtr) {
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
    CloseToolWindow(kReference, alreadyGone != 0);
}

void TearDownHypertextWindow() {
    gRememberHypertextDrawWindow = HypertextDrawerShown();
    CloseHypertextDrawerWindow();
    // The style picker has nothing left to pick for.
    if (myFindStyleWindow && gFindStyleWindowIsForHypertext != 0) CloseFindStyleWindow(0);
    // The controls go first, so that the parameter's suggestions are only marked to be built again for the
    // next window rather than built from the field now.
    DisposeMyDialogControls(gHypertextDialog);
    gHypertextDialog = nullptr;
    ConsistifyHypertextParameterPopup(1);
    if (gHypertextSample) DisposeHandle(gHypertextSample);
    gHypertextSample = nullptr;
    gShowingHypertext = false;
    gHypertextWindowHidden = false;
    gHypertextTranslucentWait = 0;
}

void NewHypertextWindowSize(SInt16, SInt16) {}

void UpdateHypertextWindow() {
    if (gHypertextDialog) UpdateMyDialogWindow(kReference, gHypertextDialog, 0);
}
