// What the hypertext window shows and keeps: the current link and the values being edited, the sample of
// its range, the save button's title, and the drawer that lists every link by its text.
#include "texttools/hypertext_window.h"
#include "session/prompter_state.h"

#include "controls/control_drawing.h"
#include "controls/control_values.h"
#include "controls/edit_fields.h"
#include "foundation/error_dialog.h"
#include "foundation/list_items.h"
#include "foundation/program_strings.h"
#include "foundation/window_references.h"
#include "platform/drawing.h"
#include "platform/events.h"
#include "platform/pstring.h"
#include "platform/windows.h"
#include "prefs/prefs_fields.h"
#include "resource_names.h"
#include "session/prompter_calls.h"
#include "session/session_globals.h"
#include "textengine/text_engine.h"
#include "texttools/hypertext.h"
#include "texttools/text_tool_windows.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

constexpr WindowReference kReference = kHypertextWindowReference;
// Matches the longest text a Str255 holds, so a sample cut by SampleSpan fits a drawer row whole.
constexpr SInt32 kSampleLimit = 255;

TextStyle DrawerStyle() {
    const TextFormatBlock format = GetPref(gThePreferences, kPrefBookmarkFormat);
    return TextStyle{format.font, SInt16(format.face), format.size, format.textColor};
}

SInt32 PrompterLength() {
    return ScrollWEHandle ? WEGetTextLength(ScrollWEHandle) : 0;
}

// The prompter's characters from..to (exclusive).
std::string PrompterText(SInt32 from, SInt32 to) {
    std::string text;
    // Nothing is checked here: callers get the offsets from SampleSpan, which clamps them to the
    // text, and test ScrollWEHandle first.
    for (SInt32 offset = from; offset < to; ++offset)
        text += char(WEGetChar(offset, ScrollWEHandle));
    return text;
}

void SetTitle(SInt16 item, const std::string& title) {
    // Without an open dialog this does nothing, so the functions that set titles can run while the
    // window is closed.
    if (!gHypertextWindowState.opened.dialog) return;
    Str255 text;
    SetPString(text, title);
    SetMyControlTitle(kReference, gHypertextWindowState.opened.dialog, item, text);
}

Handle ParameterCopy() {
    // This is the window's own handle, not a duplicate, so a caller must not dispose of it or
    // change it.
    return gHypertextWindowState.data;
}

// The drawer's rows that are selected, in order.
std::vector<SInt16> SelectedRows() {
    std::vector<SInt16> rows;
    Cell cell{0, 0};
    // LGetSelect searches from the given cell onward and puts the found cell back into it. Moving
    // to the next row afterwards keeps the loop from finding the same row forever.
    while (gHypertextWindowState.list && LGetSelect(true, &cell, gHypertextWindowState.list)) {
        rows.push_back(cell.v);
        cell = Cell{SInt16(cell.v + 1), 0};
    }
    return rows;
}

void SelectDrawerRow(SInt32 row) {
    if (!gHypertextWindowState.list) return;
    // Old selections go before the row is checked, so a row of -1 serves to clear the selection.
    // The rows are gathered first, so deselecting does not disturb the search.
    for (const SInt16 selected : SelectedRows())
        LSetSelect(false, Cell{selected, 0}, gHypertextWindowState.list);
    if (row < 0 || row >= LCountRows(gHypertextWindowState.list)) return;
    LSetSelect(true, Cell{SInt16(row), 0}, gHypertextWindowState.list);
    const Point cellSize = LGetCellSize(gHypertextWindowState.list);
    const Rect view = LGetView(gHypertextWindowState.list);
    // Counts whole rows in view, at least 1 even when the view is shorter than a row.
    const SInt16 visible = cellSize.v > 0 ? SInt16(std::max(1, (view.bottom - view.top) / cellSize.v)) : 1;
    const SInt16 top = LTopRow(gHypertextWindowState.list);
    // Scrolls just far enough to show the row. With top 3 and 5 visible rows, row 12 scrolls by 12
    // - 8 + 1 = 5, which makes 8 the top row and 12 the last one in view.
    if (row < top)
        HypertextScrollThisMuch(row - top);
    else if (row >= top + visible)
        HypertextScrollThisMuch(row - (top + visible) + 1);
}

} // namespace

// Turns a link's inclusive range into a half-open one inside the text, at most 255 characters
// long. Start 10 and end 400 in a text of 300 give first 10 and last 300, which the limit cuts to
// 265.
void SampleSpan(SInt32 start, SInt32 end, SInt32 length, SInt32* from, SInt32* to) {
    const SInt32 first = std::clamp<SInt32>(start, 0, std::max<SInt32>(length, 0));
    // The largest SInt32 is not incremented, since that would overflow. Using first as the lower
    // bound makes a reversed range empty: start 8 and end 3 give 8..8.
    SInt32 last = std::clamp<SInt32>(end < 0x7FFFFFFF ? end + 1 : end, first, std::max<SInt32>(length, 0));
    last = std::min(last, first + kSampleLimit);
    *from = first;
    *to = last;
}

void SetSampleToRange(SInt32 start, SInt32 end) {
    SInt32 from = 0, to = 0;
    SampleSpan(start, end, PrompterLength(), &from, &to);
    const std::string text = ScrollWEHandle ? PrompterText(from, to) : std::string();
    // The handle is made on first use and then resized for each new sample.
    if (!gHypertextWindowState.sample) gHypertextWindowState.sample = NewHandle(0);
    if (!gHypertextWindowState.sample) {
        DoErrorMessageText("gHypertextWindowState.sample not allocated");
        return;
    }
    SetHandleSize(gHypertextWindowState.sample, Size(text.size()));
    // Reading the size back is how a failed resize is noticed; without this check the copy below
    // could run past the block.
    if (GetHandleSize(gHypertextWindowState.sample) != Size(text.size())) {
        DoErrorMessageText("handle size not correct in SetSampleToRange");
        return;
    }
    if (!text.empty()) std::memcpy(*gHypertextWindowState.sample, text.data(), text.size());
}

bool HypertextRangeFits(SInt32 start, SInt32 end, SInt32 length) {
    // The end is inclusive and must lie below the length, so nothing fits an empty script.
    return start >= 0 && start <= end && end < length;
}

std::string HypertextSaveTitle(SInt16 relation, SInt32 touched) {
    Str255 text;
    // The four titles lie in a row in the string list, one for each relation from 0 to 3, and the
    // clamp keeps other values from picking a neighbouring string.
    GetOrvalisString(kProgramTexts, SInt16(kFirstLinkSaveTitle + std::clamp<SInt16>(relation, 0, 3)), text);
    std::string title(PStringView(text));
    const size_t mark = title.find("%d");
    // Titles without the mark are used as they stand, so touched matters only for one that has it.
    if (mark != std::string::npos) title.replace(mark, 2, std::to_string(touched));
    return title;
}

void ConsistifyHypertextSaveButton() {
    SInt32 first = -1, last = -1;
    // Both the title and the colour follow from how the edited range relates to the stored links;
    // first and last receive the links concerned.
    const SInt16 relation =
        FindHypertext(gHypertextWindowState.startPos, gHypertextWindowState.endPos, &first, &last);
    // The title changes only with the relation, except that a count of links touched may change.
    if (relation != gHypertextWindowState.saveRelation || relation == 3) {
        gHypertextWindowState.saveRelation = relation;
        // Both ends count: links 4 to 6 make 3.
        SetTitle(kHypertextSaveLinkItem, HypertextSaveTitle(relation, last - first + 1));
    }
    SInt16 color = 0;
    // Relation 2 is the one case where the edited values are compared with a stored link, the one
    // at first. Any difference colours the button; the other relations leave it at 0.
    if (relation == 2 &&
        CompareHypertextInfoToHypertextNumber(
            gHypertextWindowState.linkType, gHypertextWindowState.activation, gHypertextWindowState.startPos,
            gHypertextWindowState.endPos, gHypertextWindowState.style, gHypertextWindowState.includes,
            ParameterCopy(), first) != 0)
        color = 5;
    // The button is redrawn only when its colour changes, since this runs on each selection.
    if (color != gHypertextWindowState.saveButtonColor && gHypertextWindowState.opened.dialog) {
        if (MyControlItem* save =
                ControlFromItemNum(gHypertextWindowState.opened.dialog, kHypertextSaveLinkItem)) {
            save->value = color;
            DrawAMyDialogButton(kReference, gHypertextWindowState.opened.dialog, save, false, false);
        }
    }
    gHypertextWindowState.saveButtonColor = color;
}

void SetHypertextNumAndCurrent() {
    const SInt32 current = gHypertextWindowState.linkSelected;
    // Links are numbered from 0 inside and from 1 on screen; with no current link the number is
    // blank.
    SetTitle(kHypertextLinkNumberItem,
             current >= 0 && current < gNumHypertext ? std::to_string(current + 1) : "");
    SetTitle(kHypertextLinkCountItem, std::to_string(gNumHypertext));
}

// Makes a link current and copies the parts named in mask from its record into the window's state.
// An index without a record, such as -1, clears the selection but leaves the edited values as they
// were. The steps run in order: state first, then the drawer, then the controls and titles that
// show the state.
void SelectHypertext(SInt32 link, SInt16 listFlag, SInt16 mask) {
    const HypertextLink* record = link >= 0 ? HypertextLinkAt(link) : nullptr;
    gHypertextWindowState.linkSelected = record ? link : -1;
    if (record) {
        if (mask & kHyperPartRange) {
            gHypertextWindowState.startPos = record->start;
            gHypertextWindowState.endPos = record->end;
            SetSampleToRange(record->start, record->end);
        }
        if (mask & kHyperPartStyles) {
            for (int i = 0; i < 2; ++i) {
                const SInt32 style = record->style[i], include = record->include[i];
                // Index 2 needs a pool of at least three whole records. An index of -1 or one past
                // the pool leaves the window's previous style in place, and the include below
                // follows the same rule.
                if (gHypertextStyles && style >= 0 &&
                    Size(style + 1) * Size(sizeof(HypertextStyle)) <= GetHandleSize(gHypertextStyles))
                    gHypertextWindowState.style[i] =
                        reinterpret_cast<const HypertextStyle*>(*gHypertextStyles)[style];
                if (gHypertextIncludes && include >= 0 &&
                    Size(include + 1) * Size(sizeof(HypertextInclude)) <= GetHandleSize(gHypertextIncludes))
                    gHypertextWindowState.includes[i] =
                        reinterpret_cast<const HypertextInclude*>(*gHypertextIncludes)[include];
            }
        }
        if (mask & kHyperPartType) gHypertextWindowState.linkType = record->type;
        if (mask & kHyperPartActivation) gHypertextWindowState.activation = record->activation;
        if (mask & kHyperPartParameter) {
            const Handle parameter = HypertextParameter(*record);
            const Size size = parameter ? GetHandleSize(parameter) : 0;
            if (!gHypertextWindowState.data) gHypertextWindowState.data = NewHandle(0);
            if (gHypertextWindowState.data) {
                // The window gets its own copy of the bytes rather than sharing the link's handle.
                // A link without a parameter sets size 0, which empties the text left from the
                // link before.
                SetHandleSize(gHypertextWindowState.data, size);
                // A failed resize skips the copy, because the block would be too small for it.
                if (size > 0 && GetHandleSize(gHypertextWindowState.data) == size)
                    std::memcpy(*gHypertextWindowState.data, *parameter, size_t(size));
            }
        }
        if ((mask & kHyperPartSelect) && ScrollWEHandle) {
            // The link's end is inclusive and the selection's is not, hence the 1 added.
            WESetSelection(record->start, record->end + 1, 0, ScrollWEHandle);
            GetCurrentScrollPos();
            SetScrollWindowScrolls();
        }
    }
    // With listFlag 0 and a valid link the drawer's selection stays as it is; without a link it is
    // cleared whatever the flag says.
    if (listFlag && record) {
        SelectDrawerRow(link);
    } else if (!record) {
        SelectDrawerRow(-1);
        // Once the last link is gone the drawer is rebuilt, so that no rows of removed links
        // remain.
        if (gNumHypertext == 0 && gHypertextWindowState.list) PutHypertextInList();
    }
    if (mask & kHyperPartControls) HypertextWindowSetValues();
    SetHypertextNumAndCurrent();
    ConsistifyHypertextSaveButton();
}

SInt32 RemoveSelectedHypertextRows() {
    // The rows are collected before the first removal, so changes to the list cannot affect which
    // links go.
    const std::vector<SInt16> rows = SelectedRows();
    SInt32 next = -1;
    // From the highest row down, so that each removal leaves the lower rows' links where they were.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row)
        next = UnsetHypertext(*row);
    // This is what UnsetHypertext returned for the lowest selected row, the last one removed, or
    // -1 when no row was selected.
    return next;
}

bool SaveHypertextFromWindow() {
    // Range and type are both checked before SetHypertext is called, so a refused save leaves the
    // stored links untouched.
    if (!HypertextRangeFits(gHypertextWindowState.startPos, gHypertextWindowState.endPos, PrompterLength())) {
        SysBeep(1);
        DoErrorMessageText("A link needs a start no later than its end, both inside the script.");
        return false;
    }
    // Type 0 marks a link for removal: such a link would vanish at the next change of the list.
    if (gHypertextWindowState.linkType == 0 || gHypertextWindowState.linkType > kHyperLastType) {
        SysBeep(1);
        DoErrorMessageText("Choose the link's type before saving it.");
        return false;
    }
    const SInt32 index = SetHypertext(gHypertextWindowState.linkType, gHypertextWindowState.activation,
                                      gHypertextWindowState.startPos, gHypertextWindowState.endPos,
                                      gHypertextWindowState.style, gHypertextWindowState.includes,
                                      gHypertextWindowState.data, true);
    if (index < 0) {
        DoErrorMessageText("The link could not be stored: there is not enough memory.");
        // The drawer is rebuilt after a failure too, so it shows the links as they now stand.
        PutHypertextInList();
        return false;
    }
    // The rebuild must come before the selection: SelectDrawerRow ignores a row past the current
    // row count, and a new link may have added one. The mask then refreshes just the controls, as
    // the window already holds the saved values.
    PutHypertextInList();
    SelectHypertext(index, 1, kHyperPartControls);
    return true;
}

void SetHypertextListText(SInt32 n) {
    if (!gHypertextWindowState.list || n < 0 || n >= LCountRows(gHypertextWindowState.list)) return;
    const HypertextLink* link = HypertextLinkAt(n);
    Str255 text;
    // Such a row gets the empty-slot label rather than a sample, which keeps row numbers equal to
    // link indexes.
    if (!link || link->type == 0 || link->start < 0) {
        GetOrvalisString(kProgramTexts, kEmptySlotLabelItem, text);
    } else {
        SInt32 from = 0, to = 0;
        SampleSpan(link->start, link->end, PrompterLength(), &from, &to);
        SetPString(text, ScrollWEHandle ? PrompterText(from, to) : std::string());
    }
    SetListRow(text, SInt16(n), 0, gHypertextWindowState.list);
}

void PutHypertextInList() {
    // Needs the list and its window, so callers can use it freely while the drawer is closed.
    if (!gHypertextWindowState.list || !gHypertextWindowState.drawer.window) return;
    const WindowReference saved = GetPortReference();
    SetPortByReference(kHypertextDrawerWindowReference);
    const TextStyle style = DrawerStyle();
    SetListFont(LGetPort(gHypertextWindowState.list), &style);
    // Drawing is off while the rows are replaced, so the list is painted once at the end and not
    // for each row.
    LSetDrawingMode(false, gHypertextWindowState.list);
    // A count of 0 tells the List Manager to delete all rows.
    LDelRow(0, 0, gHypertextWindowState.list);
    // Row numbers are 16-bit: with 40000 links the drawer shows the first 32767.
    const SInt16 rows = SInt16(std::clamp<SInt32>(gNumHypertext, 0, 0x7FFF));
    if (rows > 0) LAddRow(rows, 0, gHypertextWindowState.list);
    for (SInt16 n = 0; n < rows; ++n)
        SetHypertextListText(n);
    // Deleting the rows lost their selection. The current link's row gets it back; other rows that
    // were selected do not.
    if (gHypertextWindowState.linkSelected >= 0 && gHypertextWindowState.linkSelected < rows)
        LSetSelect(true, Cell{SInt16(gHypertextWindowState.linkSelected), 0}, gHypertextWindowState.list);
    // Drawing has to be on again before LUpdate, or the new rows would not appear.
    LSetDrawingMode(true, gHypertextWindowState.list);
    LUpdate(gHypertextWindowState.list);
    RestoreFont();
    QDFlushPortBuffer(GetWindowPort(gHypertextWindowState.drawer.window), nullptr);
    SetPortByReference(saved);
    GetCurrentHypertextDrawerPos();
}

// Repaints the rows as they are, without reading the links again, and unlike the scrolling
// function it leaves the current port alone.
void UpdateHypertextDrawer() {
    if (!gHypertextWindowState.list) return;
    const TextStyle style = DrawerStyle();
    SetListFont(LGetPort(gHypertextWindowState.list), &style);
    LUpdate(gHypertextWindowState.list);
    RestoreFont();
}

void HypertextScrollThisMuch(SInt32 rows) {
    if (!gHypertextWindowState.list) return;
    const WindowReference saved = GetPortReference();
    SetPortByReference(kHypertextDrawerWindowReference);
    const TextStyle style = DrawerStyle();
    SetListFont(LGetPort(gHypertextWindowState.list), &style);
    // Positive values move towards later rows. The clamp comes before the narrowing to 16 bits,
    // where a large distance could otherwise change its sign.
    LScroll(SInt16(std::clamp<SInt32>(rows, -32767, 32767)), gHypertextWindowState.list);
    LUpdate(gHypertextWindowState.list);
    RestoreFont();
    SetPortByReference(saved);
    GetCurrentHypertextDrawerPos();
}

void GetCurrentHypertextDrawerPos() {
    if (!gHypertextWindowState.list) return;
    const Rect view = LGetView(gHypertextWindowState.list);
    const SInt16 rowHeight = LGetCellSize(gHypertextWindowState.list).v;
    // A page is one row less than the view holds, so one row stays in sight: a view 200 high with
    // rows of 16 shows 12 and pages by 11. The result is at least 1, and a row height of 0 is
    // caught before the division.
    gHypertextWindowState.pageScrollSize =
        rowHeight > 0 ? SInt16(std::max(1, (view.bottom - view.top) / rowHeight - 1)) : 1;
}
