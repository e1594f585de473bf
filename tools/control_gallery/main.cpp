// A tool window of every common control in four columns, normal, pressed, disabled and focused, and
// below them the custom-drawn buttons, sliders, dials and knife switches released and pressed, for a
// person to look at. Its item list is written into a scratch resource file at start. It quits by itself
// after the number of seconds given as its argument (8 by default).
#include "controls/control_drawing.h"
#include "controls/control_focus.h"
#include "controls/control_layout.h"
#include "controls/control_values.h"
#include "controls/custom_controls.h"
#include "controls/edit_fields.h"
#include "controls/list_controls.h"
#include "controls/scroll_controls.h"
#include "platform/application.h"
#include "platform/bytes.h"
#include "platform/events.h"
#include "platform/memory.h"
#include "platform/pstring.h"
#include "platform/resources.h"
#include "platform/text_drawing.h"
#include "platform/timers.h"
#include "platform/windows.h"
#include "scroll/prompter_side.h"
#include "texttools/text_tool_windows.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Builds a dialog from a generated item list and paints its controls in several states. main
// writes the list to a scratch resource file, opens a window in the find-and-replace slot and
// creates the controls; Prepare then sets up the four columns and PrepareFields the row of fields,
// before DrawGallery and DrawCustomControls paint. The steps are tied together by item numbers:
// the list holds the columns one after another and then the fields, and later code computes its
// numbers from that order. A one-shot timer ends the event loop, after which main tears everything
// down.
constexpr WindowReference kGalleryReference = kFindReplaceWindowReference; // shown as that window
constexpr SInt16 kGalleryList = 3900;
constexpr int kColumns = 4;

// One row of either table. The type is the item type byte of a dialog item list, such as 4 for a
// button, 5 for a check box or 16 for editable text. kFieldItems uses the same struct, but its
// rectangles are in window coordinates.
struct GalleryItem {
    UInt8 type;
    Rect rect; // in the column
    const char* text;
    UInt16 kind; // given after construction; 0 keeps the type
    bool checked;
};

// One column's items; the same set stands in every column.
const GalleryItem kColumnItems[] = {
    {8, {12, 0, 28, 200}, "", 0, false},
    {4, {36, 0, 60, 90}, "Start", 0, false},
    {4, {36, 100, 60, 190}, "Times", kMyFontButton, false},
    {5, {72, 0, 88, 180}, "Mirror text", 0, true},
    {5, {92, 0, 108, 180}, "Loop", 0, false},
    {6, {114, 0, 130, 180}, "Pixels per second", 0, true},
    {6, {134, 0, 150, 180}, "Lines per minute", 0, false},
    {0, {160, 0, 236, 200}, "Options", kMyContainer, false},
    {5, {182, 10, 198, 190}, "Show cue", 0, true},
    {8, {206, 10, 222, 190}, "Speed: 42", 0, false},
    {0, {246, 0, 266, 40}, "", kMyColorBox, false},
    {0, {246, 50, 266, 90}, "", kMyIndicatorLight, false},
    {0, {246, 100, 266, 190}, "", kMyLineDown, false},
    {0, {276, 0, 300, 200}, "Collapsed", kMyContainer, false},
};
// Fourteen. Prepare addresses items 8 to 13 of a column by fixed numbers, so inserting or moving a
// row in kColumnItems means changing those numbers too.
constexpr int kPerColumn = int(std::size(kColumnItems));
const char* const kColumnTitles[kColumns] = {"Normal", "Pressed", "Disabled", "Focused"};

// Below the columns: fields, a list, a pop-up and a scroll bar.
const GalleryItem kFieldItems[] = {
    {8, {330, 20, 346, 120}, "Speed", 0, false},
    {16, {330, 120, 348, 220}, "", 0, false},
    {8, {356, 20, 372, 120}, "Title", 0, false},
    {16, {356, 120, 374, 420}, "", 0, false},
    {8, {382, 20, 398, 120}, "Pacing", 0, false},
    {0, {382, 120, 402, 320}, "", kMyPopup, false},
    {0, {330, 460, 470, 700}, "", kMyList, false},
    {0, {330, 720, 470, 736}, "", kMyVerticalScrollBar, false},
    {16, {420, 20, 470, 420}, "", kMyScrollingEditText, false},
};
constexpr int kFieldCount = int(std::size(kFieldItems));
// Item numbers start at 1, so with four columns of fourteen the first field is item 57.
// PrepareFields adds fixed offsets to it: the pop-up, sixth in kFieldItems, is 57 + 5 = 62.
constexpr SInt16 kFirstField = kColumns * kPerColumn + 1;

// Writes the high byte first, as resource data requires, and keeps the low sixteen bits of v.
void PutBE16(std::vector<UInt8>& out, int v) {
    out.push_back(UInt8((v >> 8) & 0xFF));
    out.push_back(UInt8(v & 0xFF));
}

std::vector<UInt8> GalleryItemList() {
    std::vector<UInt8> out;
    // The list stores its item count less one: 4 * 14 + 9 - 1 = 64 stands for 65 items.
    PutBE16(out, kColumns * kPerColumn + kFieldCount - 1);
    for (int column = 0; column < kColumns; ++column) {
        // Columns start at 20, 240, 460 and 680. The widest items are 200 across, which leaves a
        // gap of 20 between columns.
        const int left = 20 + column * 220;
        for (const GalleryItem& item : kColumnItems) {
            // The first row of the table has no text of its own and takes the column's title.
            // Other rows with empty text, such as the colour box, stay empty.
            const std::string text =
                item.text[0] || &item != &kColumnItems[0] ? item.text : kColumnTitles[column];
            // Four placeholder bytes precede the rectangle in a stored item; the format reserves
            // them for a handle.
            out.insert(out.end(), {0, 0, 0, 0});
            PutBE16(out, item.rect.top);
            PutBE16(out, item.rect.left + left);
            PutBE16(out, item.rect.bottom);
            PutBE16(out, item.rect.right + left);
            out.push_back(item.type);
            // The length is a single byte, so a text in the tables must not exceed 255 bytes.
            out.push_back(UInt8(text.size()));
            out.insert(out.end(), text.begin(), text.end());
            // Items must start at even offsets. The fixed part is 14 bytes, so an odd text needs
            // one byte of padding: "Start" gets one, "Normal" none.
            if (text.size() & 1) out.push_back(0);
        }
    }
    // Same layout as above, but without a column offset. The fields must follow the columns for
    // kFirstField to be right.
    for (const GalleryItem& item : kFieldItems) {
        const std::string text = item.text;
        out.insert(out.end(), {0, 0, 0, 0});
        PutBE16(out, item.rect.top);
        PutBE16(out, item.rect.left);
        PutBE16(out, item.rect.bottom);
        PutBE16(out, item.rect.right);
        out.push_back(item.type);
        out.push_back(UInt8(text.size()));
        out.insert(out.end(), text.begin(), text.end());
        if (text.size() & 1) out.push_back(0);
    }
    return out;
}

void PrepareFields(MyDialogHandle dialog) {
    const SInt16 f = kFirstField;
    // Kinds are given first, because the calls below treat these items as the pop-up, list and
    // scroll bar that the kinds make of them. A kind of 0 leaves the item as its type made it.
    for (int i = 0; i < kFieldCount; ++i)
        if (kFieldItems[i].kind)
            SetMyControlKind(kGalleryReference, dialog, SInt16(f + i), kFieldItems[i].kind, 0);
    // Offset 1 is the box beside the "Speed" label; labels and fields alternate in the table, so
    // the title box is at offset 3.
    SetMyControlEditNum(kGalleryReference, dialog, SInt16(f + 1), 42, kMyEditText);
    SetMyControlEditRange(kGalleryReference, dialog, SInt16(f + 1), 1, 100);
    const char* title = "Evening news, second block";
    SetMyControlEditText(kGalleryReference, dialog, SInt16(f + 3), title, SInt32(strlen(title)), kMyEditText);
    const char* notes = "Notes for the speaker: slow down after the weather, pause before the interview.";
    SetMyControlEditText(kGalleryReference, dialog, SInt16(f + 8), notes, SInt32(strlen(notes)),
                         kMyScrollingEditText);
    MenuRef menu = nullptr;
    // If the menu cannot be created, the pop-up is left without one and the rest of the fields are
    // still filled.
    if (CreateNewMenu(3901, 0, &menu) == noErr && menu) {
        Str255 text;
        for (const char* name : {"Pixels per second", "Lines per minute", "Finish time"}) {
            SetPString(text, name);
            AppendMenuItemText(menu, text);
        }
        MyControlItem* popup = ControlFromItemNum(dialog, SInt16(f + 5));
        // The pop-up record is filled by hand: object holds the menu and minimum its id, the same
        // 3901 given to CreateNewMenu. Both must be in place before a choice is set.
        popup->object = menu;
        popup->minimum = 3901;
        SetMyControlPopupChoice(kGalleryReference, nullptr, popup, 2);
    }
    for (const char* name : {"Opening", "Weather", "Interview", "Sports", "Closing", "Credits", "Spare 1",
                             "Spare 2", "Spare 3", "Spare 4", "Spare 5"}) {
        Str255 text;
        SetPString(text, name);
        AddItemToMyControlList(kGalleryReference, dialog, SInt16(f + 6), text);
    }
    SelectMyControlList(kGalleryReference, dialog, SInt16(f + 6), 2, true);
    MyScrollControl* bar =
        GetMyControlScrollBar(kGalleryReference, ControlFromItemNum(dialog, SInt16(f + 7)));
    // The maximum goes in before the value, so that 300 lies within the range when it is set; the
    // bar is recalculated once both are known.
    SetMyScrollControlMaximum(bar, nullptr, 1000, false);
    SetMyScrollControlValue(bar, nullptr, 300, false);
    RecalMyScrollControl(bar, false, kScrollBarNormal, nullptr);
}

// Returns the open file, or a value of zero or less if it could not be opened, which main tests.
// The file stays open because the dialog's item list is read from it.
ResFileRefNum WriteGalleryResources(const std::string& path) {
    CreateResFile(path);
    const ResFileRefNum file = OpenResFile(path, fsRdWrPerm);
    if (file <= 0) return file;
    const std::vector<UInt8> bytes = GalleryItemList();
    Handle h = NewHandle(Size(bytes.size()));
    std::copy(bytes.begin(), bytes.end(), reinterpret_cast<UInt8*>(*h));
    // AddResource hands the handle over to the resource file, so it is not disposed here. It adds
    // to the current resource file, which is the one just opened.
    AddResource(h, FourCC("DITL"), kGalleryList, nullptr);
    UpdateResFile(file);
    return file;
}

// Gives the columns their kinds, check marks, colours and container contents. It runs before any
// drawing, so the first paint already shows these states.
void Prepare(MyDialogHandle dialog) {
    const SInt32 colours[][3] = {{0xFFFF, 0x8000, 0}, {0, 0xC000, 0}, {0x2000, 0x4000, 0xFFFF}};
    for (int column = 0; column < kColumns; ++column) {
        // Item numbers before this column: 0, 14, 28 and 42. Row i of the table is item base + i +
        // 1, so "Start" in the disabled column is 28 + 1 + 1 = 30.
        const SInt16 base = SInt16(column * kPerColumn);
        for (int i = 0; i < kPerColumn; ++i) {
            const SInt16 item = SInt16(base + i + 1);
            if (kColumnItems[i].kind)
                SetMyControlKind(kGalleryReference, dialog, item, kColumnItems[i].kind, 1);
            if (kColumnItems[i].checked)
                SetMyControlChecked(kGalleryReference, nullptr, ControlFromItemNum(dialog, item), true);
        }
        // Items 11, 12 and 13 are the colour box, the indicator light and the line. The three
        // values passed are the red, green and blue parts of one row of colours.
        SetMyControlValues(kGalleryReference, nullptr, ControlFromItemNum(dialog, SInt16(base + 11)),
                           &colours[0][0], &colours[0][1], &colours[0][2]);
        SetMyControlValues(kGalleryReference, nullptr, ControlFromItemNum(dialog, SInt16(base + 12)),
                           &colours[1][0], &colours[1][1], &colours[1][2]);
        SetMyControlValues(kGalleryReference, nullptr, ControlFromItemNum(dialog, SInt16(base + 13)),
                           &colours[2][0], &colours[2][1], &colours[2][2]);
        // The first container holds the check box and the text under it; it starts expanded.
        SetMyControlContainer(kGalleryReference, dialog, SInt16(base + 9), SInt16(base + 8), SInt16(base + 8),
                              false);
        SetMyControlContainer(kGalleryReference, dialog, SInt16(base + 10), SInt16(base + 8),
                              SInt16(base + 9), false);
        // The container is expanded after both of its items have been put into it. The second
        // container, item 14, is not expanded, as its text says.
        SetMyControlExpanded(kGalleryReference, dialog, SInt16(base + 8), true);
        // Column 2 is the one titled "Disabled". Starting at 1 leaves its title alone, and |= adds
        // the flag to the kind set above instead of replacing it.
        if (column == 2)
            for (int i = 1; i < kPerColumn; ++i)
                ControlFromItemNum(dialog, SInt16(base + i + 1))->kind |= kMyKindDisabled;
    }
}

void DrawGallery(MyDialogHandle dialog) {
    UpdateMyDialogWindow(kGalleryReference, dialog, 0);
    // The whole dialog has been drawn in its normal state; this draws items 16 to 28 again as
    // pressed, leaving out the column's title, item 15.
    for (int i = 1; i < kPerColumn; ++i)
        DrawAMyDialogButton(kGalleryReference, dialog, ControlFromItemNum(dialog, SInt16(kPerColumn + i + 1)),
                            true, false);
    // The field in front holds the focus, its caret shown.
    SetMyControlKeyFocus(kGalleryReference, dialog, SInt16(kFirstField + 3));
    // Offsets 8 to 12 cover the word "news" in the title field's text, "Evening news, second
    // block".
    SetMyControlEditSetPosition(kGalleryReference, dialog, SInt16(kFirstField + 3), 8, 12);
    // Only one item holds the focus at a time; the column shows each in turn, drawn while it holds it.
    MyControlItem* field = gHasfocus;
    for (int i = 1; i < kPerColumn; ++i) {
        MyControlItem* record = ControlFromItemNum(dialog, SInt16(3 * kPerColumn + i + 1));
        if (!MyControlTakesFocus(record)) continue;
        // The global is set directly and put back after the loop, so the title field keeps the
        // real focus while the column shows several items as focused.
        gHasfocus = record;
        DrawAMyDialogButton(kGalleryReference, dialog, record, false, false);
    }
    gHasfocus = field;
    // This drawing happens outside an update event, so the window's buffer has to be flushed for
    // it to appear.
    QDFlushPortBuffer(GetWindowPort(gFindReplaceWindowState.opened.window), nullptr);
}

// Draws into the current port and leaves its colour, font and size changed. v is the text's
// baseline, not its top.
void Label(SInt16 h, SInt16 v, const char* text) {
    Str255 s;
    SetPString(s, text);
    const RGBColor black{0, 0, 0};
    RGBForeColor(&black);
    TextFont(4);
    TextSize(9);
    MoveTo(h, v);
    DrawString(s);
}

// The custom controls under the columns, drawn directly: each released on the left, pressed (or held
// mid-way) on the right.
void DrawCustomControls() {
    CGrafPtr port = GetWindowPort(gFindReplaceWindowState.opened.window);
    CGrafPtr saved;
    GDHandle device;
    GetGWorld(&saved, &device);
    // Label draws into whatever port is current, so the window's port is set here and the caller's
    // is restored at the end.
    SetGWorld(port, nullptr);
    constexpr SInt16 kTop = 490, kPressed = 460;
    Label(20, kTop, "Custom controls, released");
    Label(kPressed, kTop, "Pressed / held");
    const char* titles[] = {"Port", "Label", "Blue"};
    for (SInt16 style = 0; style < 3; ++style) {
        UInt8 title[32];
        SetPString(title, titles[style]);
        for (int pressed = 0; pressed < 2; ++pressed) {
            // Buttons are 86 wide and 100 apart: released at 20, 120 and 220, pressed at 460, 560
            // and 660.
            const SInt16 left = SInt16((pressed ? kPressed : 20) + style * 100);
            const Rect r{SInt16(kTop + 10), left, SInt16(kTop + 32), SInt16(left + 86)};
            Main3DButton(port, &r, title, pressed != 0, style);
        }
    }
    // Main sliders: pinned at both ends and in the middle; then each arrow held.
    const SInt32 positions[] = {-5, 60, 200};
    for (int i = 0; i < 3; ++i) {
        const SInt16 left = SInt16(20 + i * 140);
        const Rect r{SInt16(kTop + 44), left, SInt16(kTop + 60), SInt16(left + 130)};
        // The entry 200 is replaced by 115, so the three sliders are drawn at -5, 60 and 115.
        DrawMainSlider(gFindReplaceWindowState.opened.window, &r, positions[i] == 200 ? 115 : positions[i]);
    }
    for (int i = 0; i < 2; ++i) {
        const SInt16 left = SInt16(kPressed + i * 140);
        const Rect r{SInt16(kTop + 44), left, SInt16(kTop + 60), SInt16(left + 130)};
        // The first slider is drawn with direction -1, the second with 1.
        DrawMainSliderArrowPressed(&r, 40, SInt16(i ? 1 : -1));
    }
    // Media sliders: movie position, volume and end point.
    for (int i = 0; i < 3; ++i) {
        const SInt16 left = SInt16(20 + i * 140);
        const Rect r{SInt16(kTop + 72), left, SInt16(kTop + 86), SInt16(left + 130)};
        if (i == 0) DrawMovieSlider(gFindReplaceWindowState.opened.window, &r, 30);
        if (i == 1) DrawVolumeSlider(gFindReplaceWindowState.opened.window, &r, 80);
        if (i == 2) DrawFinishSlider(gFindReplaceWindowState.opened.window, &r, 116);
    }
    // Dials: centred, a small offset down and right, a full one up and left; and a large one.
    const Fixed one = 65536;
    // Offsets are 16.16 fixed point, so 40 * one is 40.0, stored as 2621440.
    const Fixed dials[][2] = {{0, 0}, {40 * one, 30 * one}, {-100 * one, -100 * one}, {70 * one, -20 * one}};
    for (int i = 0; i < 4; ++i) {
        // The fourth dial is 120 across instead of 80 and goes under the pressed heading, at 460.
        const SInt16 size = i == 3 ? 120 : 80;
        const SInt16 left = SInt16(i < 3 ? 20 + i * 100 : kPressed);
        const Rect r{SInt16(kTop + 98), left, SInt16(kTop + 98 + size), SInt16(left + size)};
        DrawMainRadialControl(gFindReplaceWindowState.opened.window, &r, dials[i][0], dials[i][1]);
    }
    // Knife switches: off, on, and held at a few points of the blade's travel.
    const SInt32 blades[] = {-14, 14, -9, 3, 12};
    for (int i = 0; i < 5; ++i) {
        // The first two switches stand at 330 and 390, right of the small dials, which end at 300.
        // The three held ones start at 600, clear of the large dial, which ends at 580.
        const SInt16 left = SInt16(i < 2 ? 330 + i * 60 : kPressed + 140 + (i - 2) * 60);
        const Rect r{SInt16(kTop + 98), left, SInt16(kTop + 112), SInt16(left + 37)};
        DrawMainKnifeSwitch(gFindReplaceWindowState.opened.window, &r, blades[i], 460);
    }
    QDFlushPortBuffer(port, nullptr);
    SetGWorld(saved, device);
}

// Ends the event loop and nothing more; main then carries on to the cleanup.
void Quit(EventLoopTimerRef, void*) {
    QuitApplicationEventLoop();
}

} // namespace

int main(int argc, char** argv) {
    InitPlatform(argc, argv);
    InstallPrompterCalls();
    // atof gives 0 for an argument that is not a number, which makes the timer due at once.
    const double seconds = argc > 1 ? std::atof(argv[1]) : 8.0;
    // The process id in the name keeps two galleries running at once from sharing a file.
    const std::string path = "/tmp/orvalis-control-gallery-" + std::to_string(getpid()) + ".rsrc";
    const ResFileRefNum file = WriteGalleryResources(path);
    if (file <= 0) return 1;

    const Rect bounds{40, 40, 780, 940};
    Str255 title;
    SetPString(title, "Control gallery");
    // The window is kept in the global slot because DrawGallery and DrawCustomControls read it
    // from there.
    gFindReplaceWindowState.opened.window =
        NewCWindow(nullptr, &bounds, title, true, 0, kFirstWindowOfClass, false, 0);
    if (!gFindReplaceWindowState.opened.window) return 1;
    MyDialogHandle dialog = CreateMyDialogControls(kGalleryReference, gFindReplaceWindowState.opened.window,
                                                   kGalleryList, kGalleryList);
    Prepare(dialog);
    PrepareFields(dialog);
    DrawGallery(dialog);
    DrawCustomControls();
    ProcessPendingEvents();

    EventLoopTimerRef quit = nullptr;
    // An interval of 0 makes the timer fire once.
    InstallEventLoopTimer(seconds, 0, Quit, nullptr, &quit);
    RunApplicationEventLoop();
    // Teardown runs in reverse: the controls go before the window that holds them, and the scratch
    // file is closed before it is deleted.
    DisposeMyDialogControls(dialog);
    DisposeWindow(gFindReplaceWindowState.opened.window);
    gFindReplaceWindowState.opened.window = nullptr;
    CloseResFile(file);
    std::remove(path.c_str());
    ShutdownPlatform();
    return 0;
}
