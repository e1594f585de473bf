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
#include "texttools/find_style_window_state.h"
#include "texttools/hypertext.h"
#include "texttools/hypertext_window.h"
#include "texttools/hypertext_window_parts.h"
#include "texttools/text_tool_windows.h"

#include <algorithm>
#include <cstring>

using namespace hypertext_window;

namespace {

// Looks after the hypertext window from opening to closing, with its state kept in
// gHypertextWindowState. The window is opened and closed through the shared tool-window calls
// under kReference. The functions here make the texts it needs, give its first place, fill its
// items and bring back its drawer. Setting up installs DrawSample for the style samples, sets up
// the items, and takes the prompter's selection before the values are put in the fields. Tearing
// down notes whether the drawer was showing, then closes what hangs on the window and clears the
// dialog and sample so that a later opening starts afresh.
constexpr SInt16 kDialogID = kHypertextDialogID;
constexpr SInt16 kTypeMenu = kHypertextTypeMenu, kSuggestionMenu = kHypertextParameterMenu,
                 kActivationMenu = kHypertextActivationMenu;
// What a new link looks like until its styles are picked: underlined in blue.
constexpr HypertextStyle kLinkStyle{0, 4, 0, 0, 0, 0, 0xFFFF};
constexpr HypertextInclude kLinkInclude{0, 0, {0, 0, 1, 0, 0, 0, 0}, 1, {}};

// Called for user items in general, so it returns at once for an item that is not one of the two
// samples. The port is shared with the other items, so its font, size, face and ink are read first
// and put back at the end.
void DrawSample(MyControlItem* record, bool, const Rect* rect) {
    if (!record || !rect ||
        (record->itemNumber != kHypertextFirstSampleItem && record->itemNumber != kHypertextSecondSampleItem))
        return;
    // The first sample item shows style[0] and the second style[1].
    const HypertextStyle& style =
        gHypertextWindowState.style[record->itemNumber == kHypertextFirstSampleItem ? 0 : 1];
    GrafPtr port = nullptr;
    GetPort(&port);
    const SInt16 font = GetPortTextFont(port), size = GetPortTextSize(port), face = GetPortTextFace(port);
    RGBColor ink;
    GetForeColor(&ink);
    EraseRect(rect);
    TextFont(style.font);
    // A size of 0, as in the style of a new link, is drawn at 12 points.
    TextSize(style.size > 0 ? style.size : 12);
    TextFace(style.face);
    const RGBColor color{style.red, style.green, style.blue};
    RGBForeColor(&color);
    // The sample handle holds bare characters with no terminator, so its size is the text's
    // length: 6 for "Sample". A null handle gives 0 and nothing is drawn, and longer texts stop at
    // 255.
    const Size length =
        gHypertextWindowState.sample ? std::min<Size>(GetHandleSize(gHypertextWindowState.sample), 255) : 0;
    // The pen starts 3 in from the left and 5 above the bottom: a box with left 10 and bottom 40
    // puts the baseline at 35, starting at 13.
    MoveTo(SInt16(rect->left + 3), SInt16(rect->bottom - 5));
    if (length > 0) DrawText(*gHypertextWindowState.sample, 0, SInt16(length));
    TextFont(font);
    TextSize(size);
    TextFace(face);
    RGBForeColor(&ink);
}

Point DialogSize() {
    return DialogResourceSize(kDialogID, Point{224, 408});
}

// Puts the items in their starting state. Item may give null, so records are tested before their
// fields are written.
void InitializeHypertextItems() {
    MyDialogHandle dialog = gHypertextWindowState.opened.dialog;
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
    // The upper limit is the largest SInt32, the type of startPos and endPos, so a number within
    // the range fits the record.
    for (SInt16 field : {kHypertextStartField, kHypertextEndField})
        SetMyControlEditRange(kReference, dialog, field, 0, 0x7FFFFFFF);
    ExternalSetMyControlChecked(kReference, dialog, kHypertextTranslucentItem,
                                gHypertextWindowState.translucency.on);
    SetTitle(kHypertextDrawerItem, HypertextDrawerShown() ? kHideListTitle : kShowListTitle);
}

} // namespace

// A hidden window still has its opened.window, so it is shown rather than made again.
// OpenToolWindow is called in either case.
void OpenHypertextWindow() {
    // Hidden by its Translucent box, it is shown again with its drawer before it comes forward.
    if (gHypertextWindowState.opened.window && gHypertextWindowState.translucency.hidden) {
        gHypertextWindowState.translucency.hidden = false;
        ShowWindow(gHypertextWindowState.opened.window);
        if (gHypertextWindowState.drawer.window) ShowWindow(gHypertextWindowState.drawer.window);
    }
    OpenToolWindow(kReference);
}

// Makes the two handles if they are missing. The parameter text is kept from one opening to the
// next, since tearing down leaves it, while the sample is made anew after each closing.
bool HypertextWindowReady() {
    if (!gHypertextWindowState.data) gHypertextWindowState.data = NewHandle(0);
    if (!gHypertextWindowState.sample) {
        gHypertextWindowState.sample = NewHandle(6);
        if (gHypertextWindowState.sample) std::memcpy(*gHypertextWindowState.sample, "Sample", 6);
    }
    return true;
}

// The corner is fixed at 140 down and 330 across. With a dialog 224 high and 408 wide, the place
// ends at 364 and 738.
Rect DefaultHypertextPlace(WindowPtr) {
    const Point size = DialogSize();
    return Rect{140, 330, SInt16(140 + size.v), SInt16(330 + size.h)};
}

bool SetUpHypertextWindow(WindowPtr) {
    // A zero face in the first style together with a zero color in its include is taken as styles
    // not yet set, and both pairs get the defaults. If either is nonzero, the styles from the last
    // opening stay.
    if (gHypertextWindowState.style[0].face == 0 && gHypertextWindowState.includes[0].color == 0)
        for (int i = 0; i < 2; ++i) {
            gHypertextWindowState.style[i] = kLinkStyle;
            gHypertextWindowState.includes[i] = kLinkInclude;
        }
    MyWindowCallbacks callbacks;
    callbacks.userItem = DrawSample;
    SetMyWindowCallbacks(kReference, callbacks);
    InitializeHypertextItems();
    // No relation is shown yet and the highlight is off, so the button does not go by what a
    // former window last showed.
    gHypertextWindowState.saveRelation = -1;
    gHypertextWindowState.saveButtonColor = 0;
    // This sets the range in the record, so it comes before HypertextWindowSetValues.
    TakePrompterSelection();
    gHypertextWindowState.linkSelected = -1;
    // Type 0 only marks a link for removal: a new link starts as a message.
    if (gHypertextWindowState.linkType == 0) gHypertextWindowState.linkType = kHyperPopupMessage;
    HypertextWindowSetValues();
    // The field that last had the keyboard gets it back; with lastFocus 0 it goes to the start
    // field.
    const SInt16 focus =
        gHypertextWindowState.lastFocus > 0 ? gHypertextWindowState.lastFocus : SInt16(kHypertextStartField);
    SetMyControlEditFocus(kReference, gHypertextWindowState.opened.dialog, focus, true);
    SetMyControlEditSetPosition(kReference, gHypertextWindowState.opened.dialog, focus, 0, 0x7FFF);
    return true;
}

// Brings the styles button and the items up to date, then opens the drawer again if
// TearDownHypertextWindow found it showing at the last closing.
void HypertextWindowShown(WindowPtr) {
    gHypertextWindowState.showing = true;
    ConsistifyHypertextStyleButton();
    UpdateMyDialogWindow(kReference, gHypertextWindowState.opened.dialog, 0);
    if (gHypertextWindowState.rememberDrawer) OpenHypertextDrawerWindow();
}

// The title depends on two things: a style picker that is open for some other use still leaves the
// link styles title here.
void ConsistifyHypertextStyleButton() {
    SetTitle(kHypertextStylesItem,
             gFindStyleWindowState.opened.window && gFindStyleWindowState.isForHypertext != 0
                 ? kDoneWithStylesTitle
                 : kLinkStylesTitle);
}

void ConsistifyHypertextWindowSample(SInt16) {
    if (!gHypertextWindowState.opened.dialog || !gHypertextWindowState.opened.window) return;
    // Called from the style picker too, whose window is the current port then: the samples are drawn in
    // this window and shown at once.
    const WindowReference saved = GetPortReference();
    SetPort(GetWindowPort(gHypertextWindowState.opened.window));
    RedrawSamples();
    // Sends the drawing to the screen now instead of leaving it in the window's buffer. The port
    // that was current is put back afterwards.
    QDFlushPortBuffer(GetWindowPort(gHypertextWindowState.opened.window), nullptr);
    SetPortByReference(saved);
}

void CheckHyperSaveButtonColor() {
    if (gHypertextWindowState.opened.dialog) ConsistifyHypertextSaveButton();
}

void CloseHypertextWindow(SInt16 alreadyGone) {
    CloseToolWindow(kReference, alreadyGone != 0);
}

void TearDownHypertextWindow() {
    // Read before the drawer is closed; after that the answer would be no, and the next opening
    // would not bring the drawer back.
    gHypertextWindowState.rememberDrawer = HypertextDrawerShown();
    CloseHypertextDrawerWindow();
    // The style picker has nothing left to pick for.
    if (gFindStyleWindowState.opened.window && gFindStyleWindowState.isForHypertext != 0)
        CloseFindStyleWindow(0);
    // The controls go first, so that the parameter's suggestions are only marked to be built again for the
    // next window rather than built from the field now.
    DisposeMyDialogControls(gHypertextWindowState.opened.dialog);
    gHypertextWindowState.opened.dialog = nullptr;
    ConsistifyHypertextParameterPopup(1);
    // The null set after disposal is what makes HypertextWindowReady build a new sample, and it
    // keeps DrawSample off the freed handle.
    if (gHypertextWindowState.sample) DisposeHandle(gHypertextWindowState.sample);
    gHypertextWindowState.sample = nullptr;
    gHypertextWindowState.showing = false;
    // Left true, this would make OpenHypertextWindow treat the next window as one that is only
    // hidden.
    gHypertextWindowState.translucency.hidden = false;
    gHypertextWindowState.translucency.wait = 0;
}

void NewHypertextWindowSize(SInt16, SInt16) {}

void UpdateHypertextWindow() {
    if (gHypertextWindowState.opened.dialog)
        UpdateMyDialogWindow(kReference, gHypertextWindowState.opened.dialog, 0);
}
