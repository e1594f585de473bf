// The tool windows' own pop-up buttons (a menu popped at a box, with and without a submenu), the list a
// window makes for itself, the damage bar, the shared table of button pictures, and the text style the
// dial writes its sample in.
#include "controls/custom_control_state.h"
#include "controls/custom_controls.h"

#include "controls/custom_tracking.h"

#include "foundation/popup_items.h"
#include "platform/lists.h"
#include "platform/text_drawing.h"
#include "prefs/prefs_record.h"
#include "textengine/text_effect_globals.h"

#include <algorithm>
#include <vector>

namespace {

// Pops menu (loaded by ID when null) one pixel in from the rect's top-left, the current item marked.
SInt32 PopAt(WindowRef window, const Rect* r, MenuRef menu, SInt16 current) {
    // LocalToGlobal converts from the current port, so the window's port is made current for it.
    // Without a window, r is taken as local to the port already set.
    GrafPtr saved;
    GetPort(&saved);
    if (window) SetPort(GetWindowPort(window));
    Point corner{SInt16(r->top + 1), SInt16(r->left + 1)};
    LocalToGlobal(&corner);
    SetPort(saved);
    if (current > 0) CheckMenuItem(menu, MenuItemIndex(current), true);
    // The item given here is the one the menu opens on, so a current of 0, meaning no choice yet,
    // opens on item 1 with no mark.
    const SInt32 picked =
        PopUpMenuSelect(menu, corner.v, corner.h, MenuItemIndex(std::max<SInt16>(current, 1)));
    // The mark is there only while the menu is open, so a menu the caller shares between boxes
    // comes back without it.
    if (current > 0) CheckMenuItem(menu, MenuItemIndex(current), false);
    return picked;
}

// Leaves the box's one-pixel border out of the update area. The new choice is drawn by the
// window's next update, not here.
void InvalidateInside(WindowRef window, const Rect* r) {
    if (!window) return;
    Rect inside = *r;
    InsetRect(&inside, 1, 1);
    InvalWindowRect(window, &inside);
}

} // namespace

void UpdateMainPopup(WindowRef window, const Rect* r, SInt16 menuID, SInt16 choice, MenuRef menu) {
    DrawMainPopup(window, r, menuID, choice, menu);
}

// The tracker's own answer is dropped, so a menu closed without a choice looks the same as
// choosing the current item again. The guard lasts until the function returns.
SInt16 DoMainPopup(WindowRef window, const Rect* r, SInt16 menuID, SInt32* choice, MenuRef menu) {
    const TrackingGuard tracking;
    TrackMainPopup(window, r, menuID, choice, menu);
    return choice ? SInt16(*choice) : SInt16(0);
}

SInt16 TrackWindowPopup(WindowRef window, const Rect* r, SInt16 menuID, SInt16* item, MenuRef menu) {
    if (!r || !item) return 0;
    MenuRef shown = menu ? menu : GetMenu(menuID);
    if (!shown) return 0;
    const SInt32 picked = PopAt(window, r, shown, *item);
    // Only a menu loaded here is disposed of. The result is a plain number by now and no longer
    // needs the menu.
    if (!menu) DisposeMenu(shown);
    // The low half is the item and the high half the menu ID: 0x00810003 is item 3 of menu 129.
    // Closing the menu without a choice leaves the item 0.
    const SInt16 chosen = SInt16(picked & 0xFFFF);
    if (chosen <= 0) return 0;
    if (chosen != *item) {
        *item = chosen;
        InvalidateInside(window, r);
    }
    return SInt16(picked >> 16);
}

SInt16 TrackWindowPopupWithSub(WindowRef window, const Rect* r, SInt16 menuID, SInt16 submenuID, SInt16* item,
                               SInt16* chosenMenu, MenuRef menu, MenuRef submenu) {
    if (!r || !item || !chosenMenu) return 0;
    MenuRef shown = menu ? menu : GetMenu(menuID);
    if (!shown) return 0;
    // The submenu hangs from the menu's item naming its ID, as the resources give it; it is put in the
    // submenu list for the pop-up's time unless it is there already.
    const bool listed = GetMenuHandle(submenuID) != nullptr;
    // A submenu already in the list leaves sub null, so it is neither inserted nor taken out again
    // below.
    MenuRef sub = listed ? nullptr : (submenu ? submenu : GetMenu(submenuID));
    if (sub) InsertMenu(sub, kInsertHierarchicalMenu);
    // A choice that lies in the submenu marks nothing in the main menu, which then opens on its
    // first item.
    const SInt16 current = *chosenMenu == menuID ? *item : SInt16(0);
    const SInt32 picked = PopAt(window, r, shown, current);
    if (sub) {
        // The submenu leaves the list before it is disposed of, or the list would keep a dead
        // handle. One the caller passed in is only removed.
        DeleteMenu(submenuID);
        if (!submenu) DisposeMenu(sub);
    }
    if (!menu) DisposeMenu(shown);
    const SInt16 chosen = SInt16(picked & 0xFFFF), from = SInt16(picked >> 16);
    if (chosen <= 0) return 0;
    // Item 2 of the submenu and item 2 of the main menu are different choices, so the menu is
    // compared as well.
    if (chosen != *item || from != *chosenMenu) {
        *item = chosen;
        *chosenMenu = from;
        InvalidateInside(window, r);
    }
    return from;
}

ListHandle NewWinList(const Rect* view, WindowRef window) {
    if (!view || !window) return nullptr;
    Rect shown = *view;
    // A view 200 wide gives a list and cells 185 wide.
    shown.right = SInt16(shown.right - 15);
    const Rect data{0, 0, 0, 1};
    ListHandle list = LNew(&shown, &data, Point{}, GetWindowPort(window), false, true);
    if (!list) return nullptr;
    LSetCellWidth(SInt16(shown.right - shown.left), list);
    LSetSelFlags(lOnlyOne | lNoNilHilite, list);
    return list;
}

// A negative width counts as 0 and one past the rect's right edge is cut to it. The foreground
// colour is put back at the end.
void DrawDamageRect(const Rect* r, SInt16 width, SInt16 kind) {
    if (!r) return;
    static constexpr RGBColor kBackground{0x2C00, 0x1C00, 0x1000};
    static constexpr RGBColor kRed[3] = {
        {0xD3C4, 0x4000, 0x4000}, {0xB400, 0x2C00, 0x2C00}, {0x8800, 0x2400, 0x2400}};
    static constexpr RGBColor kGreen[3] = {
        {0x0000, 0xAC00, 0x0000}, {0x5C00, 0x7400, 0x2800}, {0x3000, 0x4000, 0x1400}};
    const RGBColor* shades = kind == 0 ? kRed : kGreen;
    RGBColor ink;
    GetForeColor(&ink);
    const SInt16 right = SInt16(std::min<SInt32>(r->right, SInt32(r->left) + std::max<SInt16>(width, 0)));
    // One row of direct light, four of ambient, one of shade.
    const SInt16 rows[3][2] = {{0, 1}, {1, 5}, {5, 6}};
    for (int i = 0; i < 3; ++i) {
        // In a rect less than 6 high the lower bands are cut at its bottom, and an empty band
        // paints nothing.
        const Rect band{SInt16(r->top + rows[i][0]), r->left,
                        SInt16(std::min<SInt32>(r->bottom, r->top + rows[i][1])), right};
        RGBForeColor(&shades[i]);
        PaintRect(&band);
    }
    // In a rect 30 wide and 10 high, width 12 paints columns 12 to 30 at full height, then rows 6
    // to 10 under the bar.
    if (width <= 24) {
        RGBForeColor(&kBackground);
        const Rect rest{r->top, right, r->bottom, r->right};
        if (rest.right > rest.left) PaintRect(&rest);
        const Rect below{SInt16(std::min<SInt32>(r->bottom, r->top + 6)), r->left, r->bottom, right};
        if (below.bottom > below.top) PaintRect(&below);
    }
    RGBForeColor(&ink);
}

// Clears the table first, so a second call replaces the pictures. A picture that can't be loaded
// keeps its place as null, so index i always stands for firstPictureID + i.
void InitButtonPicts(SInt16 count, SInt16 firstPictureID) {
    DestroyButtonPicts(SInt16(gButtonPicts.size()));
    for (SInt16 i = 0; i < count; ++i)
        gButtonPicts.push_back(GetPicture(SInt16(firstPictureID + i)));
}

void DestroyButtonPicts(SInt16) {
    gButtonPicts.clear(); // the pictures are the resource file's own
}

// An index outside the table answers null, for which MainUpDownButton draws nothing.
PicHandle GetButtonPict(SInt32 index) {
    return index >= 0 && size_t(index) < gButtonPicts.size() ? gButtonPicts[size_t(index)] : nullptr;
}

// There is a single place to save in, so every save needs its restore before the next save. A
// second save in a row would overwrite the prompter's own style.
void SetRestoreStyleForRadial(Fixed horizontal, Fixed vertical, bool save) {
    if (save) {
        gSavedRadialStyle = RadialStyle{gDropColor,   gDropBlur,       gDropWidth,   gDropHeight,
                                        gStrikeColor, gUnderlineColor, gStrikeCount, gUnderlineCount};
        // Only the blur and the two offsets change; the shadow keeps its current colour.
        gDropBlur = 0;
        gDropWidth = horizontal;
        gDropHeight = vertical;
        TextFace(kFaceShadow);
        return;
    }
    gDropColor = gSavedRadialStyle.dropColor;
    gDropBlur = gSavedRadialStyle.dropBlur;
    gDropWidth = gSavedRadialStyle.dropWidth;
    gDropHeight = gSavedRadialStyle.dropHeight;
    gStrikeColor = gSavedRadialStyle.strikeColor;
    gUnderlineColor = gSavedRadialStyle.underlineColor;
    gStrikeCount = gSavedRadialStyle.strikeCount;
    gUnderlineCount = gSavedRadialStyle.underlineCount;
    TextFace(0);
}
