// Dialogs from 'DLOG' and 'DITL' resources, their items, and the modal loop.
#include "platform/dialogs.h"
#include "qt_text.h"

#include "dialog_record.h"
#include "own_menu_bar_window.h"
#include "platform/clock.h"
#include "platform/memory.h"
#include "platform/modal_placement.h"
#include "platform/pstring.h"
#include "platform/resources.h"
#include "platform/text_encoding.h"
#include "platform/timers.h"
#include "port_internal.h"
#include "window_record.h"

#include <QApplication>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace {

// Filled in GetNewDialog and emptied in DisposeDialog, together with the set of live dialogs
// below; the two must change together.
std::unordered_map<WindowPtr, DialogPtr> gDialogsByWindow;
// Dialogs alive now: a pointer that is not one of them (a window or port passed as a dialog) answers null.
std::unordered_set<DialogPtr> gLiveDialogs;

// Compares the pointer's value without reading through it, so a disposed dialog or a pointer of
// another kind can be asked about.
bool IsLiveDialog(DialogPtr dialog) {
    return dialog && gLiveDialogs.count(dialog);
}

// Turns an item number, counted from 1, into its record, or null for a dead dialog or a number out
// of range. The accessors below lean on this for their checks. The pointer points into the items
// vector, whose size stays fixed once GetNewDialog has filled it.
DialogItemRecord* ItemOf(DialogPtr dialog, SInt16 item) {
    if (!IsLiveDialog(dialog) || item < 1 || size_t(item) > dialog->items.size()) return nullptr;
    return &dialog->items[size_t(item - 1)];
}

// A view of the resource's own block, not a copy, so it must be parsed at once. A resource that is
// not found gives an empty span.
std::span<const UInt8> ResourceBytes(ResType type, SInt16 id) {
    Handle h = GetResource(type, id);
    if (!h) return {};
    return {reinterpret_cast<const UInt8*>(*h), size_t(GetHandleSize(h))};
}

// While null, PlaceModalDialog returns the bounds it was given.
ModalDialogPlacer gModalDialogPlacer = nullptr;
// An empty rectangle means that no screen has been named.
Rect gOperatorScreenBounds{};

void ToEventRecord(const PlatformEvent& event, EventRecord* record) {
    EventRecordFromPlatformEvent(event, record);
    // The classic record has no button: a secondary click reaches a dialog's filter as a control-click.
    if (event.kind == EventKind::MouseDown && event.button == 1) record->modifiers |= controlKey;
}

// Finds the first visible port item under the point, in list order, so the lower number wins where
// two overlap. Items with widgets are passed over because they get their own clicks. The result is
// written only when the answer is true.
bool ItemAt(DialogPtr dialog, Point local, SInt16* item) {
    for (size_t i = 0; i < dialog->items.size(); ++i) {
        const DialogItemRecord& r = dialog->items[i];
        if (r.visible && !r.widget && PtInRect(local, &r.rect)) {
            *item = SInt16(i + 1);
            return true;
        }
    }
    return false;
}

// Answers whether the press was taken. Item 0, the initial cancel item, fails in ItemOf, so Escape
// in a dialog without a cancel item goes back as not handled.
bool PressKeyItem(DialogPtr dialog, SInt16 item) {
    DialogItemRecord* record = ItemOf(dialog, item);
    if (!record || !IsItemEnabled(*record) || !record->visible) return false;
    HitDialogItem(dialog, item);
    return true;
}

// Everything that reaches the dialog's window: the filter sees it first during a modal loop.
OSStatus DialogEventHandler(const PlatformEvent& event, void* userData) {
    auto* dialog = static_cast<DialogPtr>(userData);
    // Updates are dealt with before the filter is considered, so a filter is not told of them.
    if (event.kind == EventKind::WindowUpdate) {
        DrawDialog(dialog);
        return noErr;
    }
    // Outside a modal loop the depth is 0 and events go straight to the standard handling below.
    if (dialog->modalDepth > 0 && dialog->filter) {
        EventRecord record;
        ToEventRecord(event, &record);
        SInt16 item = 0;
        // A filter that answers true has consumed the event, even if it names no item; a positive
        // item is reported as the hit as well.
        if (dialog->filter(dialog, &record, &item)) {
            if (item > 0) HitDialogItem(dialog, item);
            return noErr;
        }
    }
    switch (event.kind) {
    case EventKind::KeyDown:
    case EventKind::KeyRepeat:
        if (event.charCode == kReturnCharCode || event.charCode == kEnterCharCode)
            return PressKeyItem(dialog, dialog->defaultItem) ? noErr : OSStatus(eventNotHandledErr);
        // Escape and Command-period both stand for the cancel item.
        if (event.charCode == kEscapeCharCode || ((event.modifiers & cmdKey) && event.charCode == '.'))
            return PressKeyItem(dialog, dialog->cancelItem) ? noErr : OSStatus(eventNotHandledErr);
        return eventNotHandledErr;
    case EventKind::MouseDown: {
        SInt16 item;
        // The order of the tests matters: the item number is set only once ItemAt has answered
        // true.
        if (ItemAt(dialog, event.localPoint, &item) && IsItemEnabled(dialog->items[size_t(item - 1)])) {
            HitDialogItem(dialog, item);
            return noErr;
        }
        return eventNotHandledErr;
    }
    case EventKind::WindowClose:
        // Closing the window counts as pressing the cancel item, and is reported as handled even
        // when that press is refused.
        PressKeyItem(dialog, dialog->cancelItem);
        return noErr;
    default:
        return eventNotHandledErr;
    }
}

// While a modal loop runs, the filter hears of idle time too, as a null event every two ticks.
void IdleTimerProc(EventLoopTimerRef, void* userData) {
    auto* dialog = static_cast<DialogPtr>(userData);
    // The timer can still fire between a hit and the end of the loop; the filter must not be asked
    // again once an item has been chosen.
    if (dialog->modalDepth == 0 || !dialog->filter || dialog->hit) return;
    EventRecord record;
    record.what = nullEvent;
    record.when = TickCount();
    record.modifiers = GetCurrentKeyModifiers();
    GetGlobalMouse(&record.where);
    SInt16 item = 0;
    // Both are needed here: an item number set by a filter that answers false is ignored.
    if (dialog->filter(dialog, &record, &item) && item > 0) HitDialogItem(dialog, item);
}

} // namespace

// Modal dialogs sit centred across the operator's screen, a third of the way down, as alerts do: the screen
// the menus stand on (the operator works there, whichever screen is the main one), or, while the menus stand
// in a window of their own beside a prompter that covers another screen, the screen of that window, so that
// no question comes up over the talent's display; the main screen while there are no menus.
Rect PlaceOnOperatorScreen(const Rect& bounds) {
    // Three choices, each overriding the one before: the main screen, the screen of the menus' own
    // window if it is visible, and the screen named by SetOperatorScreenBounds.
    GDHandle device = GetMainDevice();
    if (const QWidget* menus = MenusWindow(); menus && menus->isVisible()) {
        const Rect place = RectFromQRect(menus->frameGeometry());
        device = GetMaxDevice(&place);
    }
    // The named screen counts only while a device has exactly those bounds. If it has been
    // unplugged or resized, the choice made above stands.
    if (!EmptyRect(&gOperatorScreenBounds)) {
        for (GDHandle screen = GetDeviceList(); screen; screen = GetNextDevice(screen)) {
            // Hides the parameter of the same name inside the loop only; the size further down is
            // taken from the parameter.
            const Rect bounds = GetDeviceBounds(screen);
            if (EqualRect(&bounds, &gOperatorScreenBounds)) device = screen;
        }
    }
    const Rect screen = GetAvailableBounds(device);
    const int width = bounds.right - bounds.left;
    const int height = bounds.bottom - bounds.top;
    // With an available area 1440 wide and 876 high at left 0, top 24, a dialog of 400 by 276 gets
    // left 0 + 1040 / 2 = 520 and top 24 + 600 / 3 = 224.
    const int left = screen.left + (RectWidth(screen) - width) / 2;
    // A dialog taller than the area would give a negative offset; the limit of 0 keeps its top
    // edge on the screen and lets the bottom run over.
    const int top = screen.top + std::max(0, (RectHeight(screen) - height) / 3);
    const Rect centred{SInt16(top), SInt16(left), SInt16(top + height), SInt16(left + width)};
    // The installed placer has the last word, and may move the centred rectangle.
    return PlaceModalDialog(centred);
}

Rect PlaceModalDialog(const Rect& bounds) {
    return gModalDialogPlacer ? gModalDialogPlacer(bounds) : bounds;
}

// Measures the title bar on the first visible window that has one: content starting at 128 in a
// frame starting at 100 gives 28. With no such window the answer is 0, and callers then place as
// if there were no bar.
int DesktopTitleBar() {
    for (const QWidget* widget : QApplication::topLevelWidgets()) {
        if (!widget->isVisible()) continue;
        const int bar = widget->geometry().top() - widget->frameGeometry().top();
        if (bar > 0) return bar;
    }
    return 0;
}

namespace {

// The width of the border the window manager draws at each side of a window, as a window shown has it.
int DesktopSideBorder() {
    for (const QWidget* widget : QApplication::topLevelWidgets()) {
        if (!widget->isVisible()) continue;
        // Takes both sides as equal: a frame 808 wide around content 800 wide gives 4.
        const int border = (widget->frameGeometry().width() - widget->geometry().width()) / 2;
        if (border > 0) return border;
    }
    return 0;
}

} // namespace

void PlaceToolkitDialog(QWidget* dialog) {
    // Placed once shown, at the size the toolkit lays it out at: a print dialog sized before it is shown
    // would keep a size too small for its own items.
    QTimer::singleShot(0, dialog, [dialog] {
        if (!dialog->isVisible()) return;
        // The place is chosen for the whole frame but its title bar: the content and the borders the window
        // manager draws around it, so that a dialog set against the screen's edge stays whole on it.
        const int border = DesktopSideBorder();
        // One border is added to the height, for the bottom edge, and two to the width: content
        // 600 wide and 400 high with a border of 4 is placed as 608 by 404.
        const Rect size{0, 0, SInt16(dialog->height() + border), SInt16(dialog->width() + 2 * border)};
        const Rect place = PlaceOnOperatorScreen(size);
        // The toolkit places a window by its frame, the title bar above the content placed.
        dialog->move(place.left, place.top - DesktopTitleBar());
        dialog->raise();
        dialog->activateWindow();
    });
}

void SetModalDialogPlacer(ModalDialogPlacer placer) {
    gModalDialogPlacer = placer;
}

// Affects dialogs placed from now on; those already open stay where they are. An empty rectangle
// withdraws the choice.
void SetOperatorScreenBounds(const Rect& screen) {
    gOperatorScreenBounds = screen;
}

// The single point through which buttons, keys, port clicks and filters report an item. The hit
// stays set until ModalDialog hands it over and clears it.
void HitDialogItem(DialogPtr dialog, SInt16 item) {
    // The first hit wins: a click that comes after Return, before the loop has ended, does not
    // replace the item.
    if (dialog->hit) return;
    dialog->hit = item;
    // Without a loop there is nothing to quit; the stored item makes the next ModalDialog return
    // at once.
    if (dialog->modalDepth > 0) QuitNestedEventLoop();
}

// Both layouts are parsed before a window is made, so a missing or damaged resource gives null
// with only the record to free. After that come the window, the registration, the event handler,
// the widgets and the first drawing, in that order.
DialogPtr GetNewDialog(SInt16 dialogID, void* storage, WindowPtr behind) {
    DialogTemplate dlog;
    if (!ParseDialogTemplate(ResourceBytes(FourCC("DLOG"), dialogID), dlog)) return nullptr;
    auto* dialog = new OpaqueDialog;
    if (!ParseItemList(ResourceBytes(FourCC("DITL"), dlog.itemsID), dialog->items)) {
        delete dialog;
        return nullptr;
    }
    Str255 title;
    SetPString(title, dlog.title);
    Rect bounds = dlog.bounds;
    WindowClass windowClass = kModalWindowClass;
    // Definition IDs 1 to 15 keep the modal class and are centred on the operator's screen. 0, or
    // 16 and up, give a document window at the template's own place, except 1984 to 1999, which
    // divide to 124 and give a floating one.
    if (dlog.procID % 16 == 0 || dlog.procID / 16 != 0) {
        windowClass = dlog.procID / 16 == 124 ? kFloatingWindowClass : kDocumentWindowClass;
    } else {
        bounds = PlaceOnOperatorScreen(bounds);
    }
    dialog->window = NewWindowOfClass(windowClass, &bounds, title, dlog.refCon);
    if (!dialog->window) {
        delete dialog;
        return nullptr;
    }
    // Registration must come before the widgets and the drawing: CountDITL answers 0 and
    // DrawDialog does nothing for a dialog not yet in the live set.
    gDialogsByWindow[dialog->window] = dialog;
    gLiveDialogs.insert(dialog);
    dialog->handler = InstallWindowEventHandler(dialog->window, DialogEventHandler, dialog);
    for (SInt16 item = 1; item <= CountDITL(dialog); ++item)
        MakeItemWidget(dialog, item);
    DrawDialog(dialog);
    if (dlog.visible) ShowWindow(dialog->window);
    return dialog;
}

// Must not be called from inside a modal loop over the same dialog, since ModalDialog reads the
// record again after its loop ends. A pointer that is not a live dialog, such as one disposed
// before, is ignored.
void DisposeDialog(DialogPtr dialog) {
    if (!IsLiveDialog(dialog)) return;
    // The handler holds a bare pointer to the record, so it goes first, before closing the window
    // can send it events.
    RemoveEventHandler(dialog->handler);
    gDialogsByWindow.erase(dialog->window);
    gLiveDialogs.erase(dialog);
    // Widgets go before the window: they are children of its host widget, and a parent deleted
    // first would delete them too, leaving these pointers dangling.
    for (DialogItemRecord& r : dialog->items)
        delete r.widget;
    DisposeWindow(dialog->window);
    delete dialog;
    SetMemError(noErr);
}

WindowPtr GetDialogWindow(DialogPtr dialog) {
    return IsLiveDialog(dialog) ? dialog->window : nullptr;
}
CGrafPtr GetDialogPort(DialogPtr dialog) {
    return IsLiveDialog(dialog) ? GetWindowPort(dialog->window) : nullptr;
}

DialogPtr GetDialogFromWindow(WindowPtr window) {
    auto it = gDialogsByWindow.find(window);
    return it == gDialogsByWindow.end() ? nullptr : it->second;
}

// The 0 for a dead dialog makes loops over the items do nothing. ParseItemList caps the count at
// 2048, so it fits 16 bits.
SInt16 CountDITL(DialogPtr dialog) {
    return IsLiveDialog(dialog) ? SInt16(dialog->items.size()) : 0;
}

// The kind comes with the disable bit still in it.
SInt16 GetDialogItemKind(DialogPtr dialog, SInt16 item) {
    const DialogItemRecord* r = ItemOf(dialog, item);
    return r ? r->kind : 0;
}

Rect GetDialogItemRect(DialogPtr dialog, SInt16 item) {
    const DialogItemRecord* r = ItemOf(dialog, item);
    return r ? r->rect : Rect{};
}

// A control moves at once; an item drawn in the port appears at its new place with the next
// DrawDialog.
void SetDialogItemRect(DialogPtr dialog, SInt16 item, const Rect* rect) {
    if (DialogItemRecord* r = ItemOf(dialog, item)) {
        r->rect = *rect;
        SyncItemWidget(dialog, item);
    }
}

void GetDialogItemText(DialogPtr dialog, SInt16 item, StringPtr text) {
    const DialogItemRecord* r = ItemOf(dialog, item);
    SetPString(text, r ? WidgetText(*r) : std::string());
}

void SetDialogItemText(DialogPtr dialog, SInt16 item, ConstStr255Param text) {
    DialogItemRecord* r = ItemOf(dialog, item);
    if (!r) return;
    r->text = std::string(PStringView(text));
    // StaticText prefers the UTF-8 form, so an old one left here would go on being drawn instead
    // of the new text.
    r->unicodeText.clear();
    // A field is set directly because SyncItemWidget leaves field text alone. A port item needs
    // the whole dialog redrawn, since its old text must be erased first.
    if (auto* field = qobject_cast<QLineEdit*>(r->widget))
        field->setText(QStringFromMacRoman(r->text));
    else if (r->widget)
        SyncItemWidget(dialog, item);
    else
        DrawDialog(dialog);
}

void SetDialogItemTextUtf8(DialogPtr dialog, SInt16 item, std::string_view utf8) {
    DialogItemRecord* r = ItemOf(dialog, item);
    if (!r) return;
    const std::string macRoman = Utf8ToMacRoman(utf8);
    Str255 text;
    SetPString(text, macRoman);
    SetDialogItemText(dialog, item, text);
    // A static text longer than a Mac Roman string holds is drawn whole from its UTF-8 form too.
    if (r->widget || (Utf8FitsMacRoman(utf8) && macRoman.size() <= 255)) return;
    // Has to follow SetDialogItemText, which clears this form. A text of 300 plain characters also
    // ends up here: it fits Mac Roman, but not the 255 bytes of the string above.
    r->unicodeText = std::string(utf8);
    DrawDialog(dialog);
}

std::string DialogItemTextUtf8(DialogPtr dialog, SInt16 item) {
    const DialogItemRecord* r = ItemOf(dialog, item);
    if (!r) return {};
    return r->unicodeText.empty() ? MacRomanToUtf8(WidgetText(*r)) : r->unicodeText;
}

// Does nothing for items that are not edit fields. Positions are clamped to the text, so with 5
// characters a range of 0 to 32767 selects all 5, and an end before the start gives an empty
// selection at the start.
void SelectDialogItemText(DialogPtr dialog, SInt16 item, SInt16 start, SInt16 end) {
    DialogItemRecord* r = ItemOf(dialog, item);
    auto* field = r ? qobject_cast<QLineEdit*>(r->widget) : nullptr;
    if (!field) return;
    const int length = int(field->text().size());
    const int from = std::clamp(int(start), 0, length);
    const int to = std::clamp(int(end), from, length);
    field->setFocus();
    field->setSelection(from, to - from);
}

// Without a selection both ends give the insertion point; an item that is not an edit field gives
// 0 and 0. Either pointer may be null.
void GetDialogItemSelection(DialogPtr dialog, SInt16 item, SInt16* start, SInt16* end) {
    DialogItemRecord* r = ItemOf(dialog, item);
    auto* field = r ? qobject_cast<QLineEdit*>(r->widget) : nullptr;
    SInt16 from = 0, to = 0;
    if (field) {
        from = SInt16(field->hasSelectedText() ? field->selectionStart() : field->cursorPosition());
        to = SInt16(field->hasSelectedText() ? field->selectionEnd() : from);
    }
    if (start) *start = from;
    if (end) *end = to;
}

// Answers the number of the item whose widget has the keyboard focus, counted from 1, or 0 when
// none has it.
SInt16 GetDialogKeyboardFocusItem(DialogPtr dialog) {
    if (!dialog) return 0;
    for (size_t i = 0; i < dialog->items.size(); ++i)
        if (dialog->items[i].widget && dialog->items[i].widget->hasFocus()) return SInt16(i + 1);
    return 0;
}

namespace {

// Reads the items without a check of its own, so DialogCut and DialogCopy test that the dialog is
// live first. A focused button gives null, and the command then does nothing.
QLineEdit* FocusedField(DialogPtr dialog) {
    const SInt16 item = GetDialogKeyboardFocusItem(dialog);
    return item > 0 ? qobject_cast<QLineEdit*>(dialog->items[size_t(item - 1)].widget) : nullptr;
}

} // namespace

void DialogCut(DialogPtr dialog) {
    if (QLineEdit* field = IsLiveDialog(dialog) ? FocusedField(dialog) : nullptr) field->cut();
}

void DialogCopy(DialogPtr dialog) {
    if (QLineEdit* field = IsLiveDialog(dialog) ? FocusedField(dialog) : nullptr) field->copy();
}

SInt16 GetDialogItemValue(DialogPtr dialog, SInt16 item) {
    const DialogItemRecord* r = ItemOf(dialog, item);
    return r ? r->value : 0;
}

void SetDialogItemValue(DialogPtr dialog, SInt16 item, SInt16 value) {
    DialogItemRecord* r = ItemOf(dialog, item);
    if (!r) return;
    // The upper limit is never below the lower one, as std::clamp requires: with minimum 5 and
    // maximum 1 the value becomes 5. The maximum starts at 1, so a wider range must be set before
    // the value, or a 5 is stored as 1.
    r->value = std::clamp(value, r->minimum, std::max(r->minimum, r->maximum));
    SyncItemWidget(dialog, item);
}

SInt16 GetDialogItemMinimum(DialogPtr dialog, SInt16 item) {
    const DialogItemRecord* r = ItemOf(dialog, item);
    return r ? r->minimum : 0;
}

SInt16 GetDialogItemMaximum(DialogPtr dialog, SInt16 item) {
    const DialogItemRecord* r = ItemOf(dialog, item);
    return r ? r->maximum : 0;
}

void SetDialogItemMinimum(DialogPtr dialog, SInt16 item, SInt16 minimum) {
    if (DialogItemRecord* r = ItemOf(dialog, item)) {
        r->minimum = minimum;
        // Setting the value again pulls it into the new range and updates the control: a value of
        // 0 with a minimum of 3 and a maximum of 10 becomes 3.
        SetDialogItemValue(dialog, item, r->value);
    }
}

void SetDialogItemMaximum(DialogPtr dialog, SInt16 item, SInt16 maximum) {
    if (DialogItemRecord* r = ItemOf(dialog, item)) {
        r->maximum = maximum;
        SetDialogItemValue(dialog, item, r->value);
    }
}

// 255 disables the item, and kControlButtonPart shows a push button held down. An item in the port
// has no widget to update, but the 255 still stops its clicks.
void HiliteDialogItem(DialogPtr dialog, SInt16 item, SInt16 hilite) {
    if (DialogItemRecord* r = ItemOf(dialog, item)) {
        r->hilite = hilite;
        SyncItemWidget(dialog, item);
    }
}

SInt16 GetDialogItemHilite(DialogPtr dialog, SInt16 item) {
    const DialogItemRecord* r = ItemOf(dialog, item);
    return r ? r->hilite : 0;
}

SInt32 GetDialogItemReference(DialogPtr dialog, SInt16 item) {
    const DialogItemRecord* r = ItemOf(dialog, item);
    return r ? r->reference : 0;
}

void SetDialogItemReference(DialogPtr dialog, SInt16 item, SInt32 reference) {
    if (DialogItemRecord* r = ItemOf(dialog, item)) r->reference = reference;
}

void HideDialogItem(DialogPtr dialog, SInt16 item) {
    if (DialogItemRecord* r = ItemOf(dialog, item); r && r->visible) {
        r->visible = false;
        // A control hides itself; a port item disappears because the dialog is erased and drawn
        // again without it.
        r->widget ? SyncItemWidget(dialog, item) : DrawDialog(dialog);
    }
}

void ShowDialogItem(DialogPtr dialog, SInt16 item) {
    if (DialogItemRecord* r = ItemOf(dialog, item); r && !r->visible) {
        r->visible = true;
        r->widget ? SyncItemWidget(dialog, item) : DrawDialog(dialog);
    }
}

bool IsDialogItemVisible(DialogPtr dialog, SInt16 item) {
    const DialogItemRecord* r = ItemOf(dialog, item);
    return r && r->visible;
}

// Does not draw by itself: the procedure is first called at the next DrawDialog.
void SetDialogItemUserProc(DialogPtr dialog, SInt16 item, UserItemProc proc) {
    if (DialogItemRecord* r = ItemOf(dialog, item)) r->userProc = proc;
}

void SetDialogDefaultItem(DialogPtr dialog, SInt16 item) {
    if (!dialog) return;
    SInt16 old = dialog->defaultItem;
    // Stored before the two syncs, which compare against it: the old button loses its default look
    // and the new one gains it.
    dialog->defaultItem = item;
    if (ItemOf(dialog, old)) SyncItemWidget(dialog, old);
    if (ItemOf(dialog, item)) SyncItemWidget(dialog, item);
}

// Nothing on screen shows the cancel item, so no widget needs a sync.
void SetDialogCancelItem(DialogPtr dialog, SInt16 item) {
    if (dialog) dialog->cancelItem = item;
}

SInt16 GetDialogCancelItem(DialogPtr dialog) {
    return IsLiveDialog(dialog) ? dialog->cancelItem : 0;
}

SInt16 GetDialogDefaultItem(DialogPtr dialog) {
    return IsLiveDialog(dialog) ? dialog->defaultItem : 0;
}

// Redraws everything in the port: background first, then the items in list order, so later ones
// lie on top. The image is flushed once at the end.
void DrawDialog(DialogPtr dialog) {
    if (!IsLiveDialog(dialog)) return;
    GrafPort* port = dialog->window->port;
    CGrafPtr savedPort;
    GDHandle savedDevice;
    GetGWorld(&savedPort, &savedDevice);
    SetGWorld(port, nullptr);
    Rect bounds;
    GetPortBounds(port, &bounds);
    const RGBColor background{0xEEEE, 0xEEEE, 0xEEEE};
    RGBColor oldBack;
    GetBackColor(&oldBack);
    RGBBackColor(&background);
    EraseRect(&bounds);
    // The background colour was borrowed for the erase; putting it back keeps the port as the
    // program left it.
    RGBBackColor(&oldBack);
    SetGWorld(savedPort, savedDevice);
    for (SInt16 item = 1; item <= CountDITL(dialog); ++item)
        DrawPortItem(dialog, item);
    QDFlushPortBuffer(port, nullptr);
}

// Runs until an item of the frontmost dialog is hit, then reports it. The dialog stays open, and
// the caller either calls again or disposes of it. With no dialog at all it returns 0 instead of
// waiting for a hit that cannot come.
void ModalDialog(ModalFilterProc filter, SInt16* itemHit) {
    DialogPtr dialog = GetDialogFromWindow(FrontWindow());
    if (!dialog) {
        // No dialog in front: look for the frontmost one at all.
        for (WindowPtr w = GetNextWindow(nullptr); w && !dialog; w = GetNextWindow(w))
            dialog = GetDialogFromWindow(w);
    }
    if (!dialog) {
        if (itemHit) *itemHit = 0;
        return;
    }
    // Loops over the same dialog may nest, for instance from a filter, so the outer filter is kept
    // and put back afterwards.
    ModalFilterProc savedFilter = dialog->filter;
    dialog->filter = filter;
    ++dialog->modalDepth;
    EventLoopTimerRef idle = nullptr;
    // The timer serves only the filter's idle events, so none is made without a filter.
    if (filter) InstallEventLoopTimer(2.0 / 60, 2.0 / 60, IdleTimerProc, dialog, &idle);
    // Tested before the first wait, so an item hit earlier is returned at once; tested again after
    // each return, since a nested loop that ended without a hit here must be resumed.
    while (!dialog->hit)
        RunNestedEventLoop();
    if (idle) RemoveEventLoopTimer(idle);
    --dialog->modalDepth;
    dialog->filter = savedFilter;
    if (itemHit) *itemHit = dialog->hit;
    // Cleared for the next call: HitDialogItem refuses new hits while this is set.
    dialog->hit = 0;
}

// Unlike PressKeyItem, reports the item whether or not it is enabled or visible.
void PressDialogItem(DialogPtr dialog, SInt16 item) {
    if (dialog && ItemOf(dialog, item)) HitDialogItem(dialog, item);
}
