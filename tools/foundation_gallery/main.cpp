// A window that shows the foundation's drawing helpers for a person to look at: strings laid out in
// boxes in every alignment, a rubber band being dragged and a colour menu drawn in program colours.
// It quits by itself after the number of seconds given as its argument (8 by default).
#include "foundation/color_menu_items.h"
#include "foundation/program_colors.h"
#include "foundation/program_strings.h"
#include "foundation/string_drawing.h"
#include "platform/application.h"
#include "platform/drawing.h"
#include "platform/events.h"
#include "platform/menus.h"
#include "platform/pstring.h"
#include "platform/resources.h"
#include "platform/text_drawing.h"
#include "platform/timers.h"
#include "platform/windows.h"
#include "scroll/prompter_side.h"
#include "shell/rect_tracking.h"

#include <cstdlib>
#include <string>

namespace {

// Paints the text boxes, the colour menu and the rubber band's background directly into one
// window, then plays a scripted mouse drag through NewRubberRect. The menu's texts come from the
// program's resource file, which is therefore opened before drawing. Two timers drive the ending:
// one posts the mouse-up halfway through the run, the other ends the event loop at its close. The
// drawing helpers work on the current port, so main must set it first.
constexpr RGBColor kBlack{0, 0, 0};
constexpr RGBColor kWhite{0xFFFF, 0xFFFF, 0xFFFF};
constexpr RGBColor kPanel{0xEEEE, 0xEEEE, 0xEEEE};
constexpr RGBColor kMenuBack{0xA0A0, 0xA0A0, 0xA0A0};

// Global because ReleaseMouse, called by a timer, has to address its event to the window.
WindowPtr gWindow = nullptr;

// Leaves Helvetica 13 and black set in the port but returns the face to normal, so callers that
// draw other text choose their own font and size afterwards.
void Label(SInt16 x, SInt16 y, const char* text) {
    TextFont(kFontHelvetica);
    TextFace(bold);
    TextSize(13);
    RGBForeColor(&kBlack);
    DrawAText(x, y, text, kAlignLeft);
    TextFace(normal);
}

void DrawAlignmentBoxes() {
    const char* kSample =
        "Orvalis keeps the script moving at the pace you set, so the speaker can look up and talk.";
    struct Box {
        const char* title;
        SInt16 alignment;
        bool centre;
    } boxes[] = {
        {"0 left", kAlignLeft, false},
        {"1 right", kAlignRight, false},
        {"2 centre", kAlignCentre, false},
        {"3 justified", kAlignJustified, false},
        {"4 left, words broken", kAlignLeftBreakingWords, false},
        {"centred, one line", kAlignCentre, true},
    };
    Str255 s;
    for (int i = 0; i < 6; ++i) {
        // Three boxes to a row: box 4 falls in column 1 of row 1, at left 20 + 215 = 235 and top
        // 50 + 170 = 220.
        const SInt16 left = SInt16(20 + (i % 3) * 215), top = SInt16(50 + (i / 3) * 170);
        Label(left, SInt16(top - 8), boxes[i].title);
        Rect box{top, left, SInt16(top + 140), SInt16(left + 200)};
        RGBForeColor(&kPanel);
        PaintRect(&box);
        RGBForeColor(&kBlack);
        FrameRect(&box);
        // Shrinks the box after its frame is drawn, so the text is laid out 4 pixels inside the
        // border.
        InsetRect(&box, 4, 4);
        TextFont(kFontTimes);
        TextSize(16);
        // The word-breaking box needs a word too long for a line, and the centred box a text that
        // fits on one; the other four share a sample so their alignments can be compared.
        if (boxes[i].alignment == kAlignLeftBreakingWords)
            SetPString(s, "Teleprompting: unbelievablylongwordsbreakhere too.");
        else if (boxes[i].centre)
            SetPString(s, "Ready to scroll");
        else
            SetPString(s, kSample);
        DrawStringInBox(&box, s, boxes[i].alignment, 100, boxes[i].centre);
    }
}

void DrawColourMenu(MenuRef menu) {
    const SInt16 left = 690, top = 50, width = 170, row = 18;
    Label(left, SInt16(top - 8), "Colour menu");
    const UInt16 count = CountMenuItems(menu);
    // Rows are 18 high with 4 pixels spare above and below; item 1 occupies 54 to 72.
    Rect panel{top, left, SInt16(top + count * row + 8), SInt16(left + width)};
    RGBForeColor(&kMenuBack);
    PaintRect(&panel);
    RGBForeColor(&kBlack);
    FrameRect(&panel);
    for (UInt16 item = 1; item <= count; ++item) {
        Rect text{SInt16(top + 4 + (item - 1) * row), SInt16(left + 10), SInt16(top + 4 + item * row),
                  SInt16(left + width - 4)};
        Str255 name;
        GetMenuItemText(menu, item, name);
        // The name is a Pascal string, its length in byte 0. A lone hyphen marks a separator,
        // drawn here as a line across the middle of the row.
        if (name[0] == 1 && name[1] == '-') {
            RGBForeColor(&kBlack);
            MoveTo(SInt16(left + 4), SInt16((text.top + text.bottom) / 2));
            LineTo(SInt16(left + width - 5), SInt16((text.top + text.bottom) / 2));
            continue;
        }
        DrawColorMenuItem(menu, item, &text);
    }
}

// Returns null if the menu cannot be made; otherwise the caller owns it and must dispose of it.
MenuRef MakeColourMenu() {
    MenuRef menu = nullptr;
    if (CreateNewMenu(200, 0, &menu) != noErr || !menu) return nullptr;
    Str255 name;
    auto append = [&](const char* text) {
        SetPString(name, text);
        AppendMenuItemText(menu, name);
    };
    for (SInt16 item = 1; item <= 6; ++item) {
        // A missing string among the first six becomes "?", which keeps the later items at their
        // places.
        if (!GetOrvalisString(1001, item, name)) SetPString(name, "?");
        AppendMenuItemText(menu, name);
    }
    append("-");
    append("Default Colour");
    append("More Colours");
    // These follow the separator and two fixed entries, so string 7 becomes menu item 10. Here the
    // first missing string ends the list.
    for (SInt16 item = 7; item <= 20; ++item) {
        if (!GetOrvalisString(1001, item, name)) break;
        AppendMenuItemText(menu, name);
    }
    return menu;
}

void ReleaseMouse(EventLoopTimerRef, void*) {
    // The same point as the posted drag, so releasing the button does not change the band. Points
    // are vertical first: 560 down, 520 across.
    PostMouseEvent(gWindow, EventKind::MouseUp, Point{560, 520}, 0);
}

void Quit(EventLoopTimerRef, void*) {
    QuitApplicationEventLoop();
}

} // namespace

int main(int argc, char** argv) {
    InitPlatform(argc, argv);
    InstallPrompterCalls();
    const double seconds = argc > 1 ? std::atof(argv[1]) : 8.0;
    const std::string resources = ApplicationFolder() + "/Orvalis.rsrc";
    const ResFileRefNum resourceFile = OpenResFile(resources, fsRdPerm);
    if (resourceFile <= 0) return 1;

    const Rect bounds{40, 40, 640, 920};
    Str255 title;
    SetPString(title, "Foundation gallery");
    gWindow = NewCWindow(nullptr, &bounds, title, true, 0, kFirstWindowOfClass, false, 0);
    if (!gWindow) return 1;
    SetPort(GetWindowPort(gWindow));
    RGBBackColor(&kWhite);
    // Covers the window's whole content: 640 - 40 = 600 high and 920 - 40 = 880 wide.
    const Rect all{0, 0, 600, 880};
    EraseRect(&all);

    DrawAlignmentBoxes();
    MenuRef menu = MakeColourMenu();
    if (menu) DrawColourMenu(menu);
    Label(20, 410, "Rubber band (dragging)");
    const Rect area{420, 20, 590, 640};
    RGBForeColor(&kPanel);
    PaintRect(&area);
    RGBForeColor(&kBlack);
    FrameRect(&area);
    // Puts the finished drawing on screen before the drag begins.
    QDFlushPortBuffer(GetWindowPort(gWindow), nullptr);
    ProcessPendingEvents();

    // A drag from the top-left of the band to its far corner, released halfway through the run so that
    // a screenshot taken before then shows the band as the user sees it while dragging.
    PostMouseEvent(gWindow, EventKind::MouseDown, Point{450, 60}, 0);
    PostMouseEvent(gWindow, EventKind::MouseDragged, Point{560, 520}, 0);
    EventLoopTimerRef release = nullptr, quit = nullptr;
    // Both timers are installed before NewRubberRect is called, because the drag it follows ends
    // with the mouse-up that the first one posts.
    InstallEventLoopTimer(seconds / 2, 0, ReleaseMouse, nullptr, &release);
    InstallEventLoopTimer(seconds, 0, Quit, nullptr, &quit);
    Rect band{};
    NewRubberRect(gWindow, kRubberInWindow, Point{450, 60}, &band, &area, false, false);

    RunApplicationEventLoop();
    if (menu) DisposeMenu(menu);
    DisposeWindow(gWindow);
    CloseResFile(resourceFile);
    ShutdownPlatform();
    return 0;
}
