// A window showing the text engine's styled text for a person to look at and edit: faces, colours,
// underlines and strike lines in their own colours, a drop shadow, tab stops of every kind and a justified
// paragraph. Click to place the caret, shift-click or drag to select, type, backspace and delete; command-B
// bolds, command-I slants, command-R reddens the selection, command-Z undoes and redoes; the arrows move
// and scroll. It quits by itself after the number of seconds given as its first argument (8 by default);
// with "script" as the second argument it edits itself step by step and prints "SHOT name" after each
// step, for screenshots.
#include "textengine/engine_internal.h"

#include "platform/application.h"
#include "platform/drawing.h"
#include "platform/events.h"
#include "platform/memory.h"
#include "platform/pstring.h"
#include "platform/text_drawing.h"
#include "platform/timers.h"
#include "platform/windows.h"
#include "session/session_globals.h"
#include "textengine/text_effect_globals.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr RGBColor kWhite{0xFFFF, 0xFFFF, 0xFFFF};

// A run of text drawn in one style. The text ends at its NUL, and a \r inside it ends a paragraph,
// so one piece may hold several lines.
struct Piece {
    const char* text;
    UInt8 face;
    RGBColor color;
    SInt16 size;
};

// Each piece goes in at the current end of the text, read afresh every round, and is then styled
// by range, without touching the selection. Into an empty text "Plain, " takes 0 to 7, so the next
// piece starts at 7.
void AppendPieces(WEReference we, const Piece* pieces, int count) {
    for (int i = 0; i < count; i++) {
        const SInt32 start = RecordOf(we).textLength;
        const SInt32 length = SInt32(std::string(pieces[i].text).size());
        _WEInsertText(start, pieces[i].text, length, we);
        WETextStyle style;
        style.font = kFontTimes;
        style.face = pieces[i].face;
        style.size = pieces[i].size;
        style.color = pieces[i].color;
        _WESetStyleRange(start, start + length, weDoAll, &style, we);
    }
}

// The handle belongs to the demo: main disposes of it after the text that uses it. kinds[i] goes
// with positions[i], and the tabbed lines in main have four tabs each, one for each stop: "left"
// meets the stop at 60, "12.75" the one at 700.
void SetTabStops() {
    gTabList = NewHandleClear(sizeof(TabList));
    auto* list = reinterpret_cast<TabList*>(*gTabList);
    const SInt16 kinds[] = {0, 1, 2, 3};
    const SInt16 positions[] = {60, 330, 560, 700};
    list->count = 4;
    for (int i = 0; i < 4; i++) {
        list->kinds[i] = kinds[i];
        list->positions[i] = positions[i];
    }
}

void Quit(EventLoopTimerRef, void*) {
    QuitApplicationEventLoop();
}

// The event handler and the timers use both without a null check, so main must set them before it
// installs any of these.
WEReference gText = nullptr;
WindowPtr gWindow = nullptr;

void Flush() {
    QDFlushPortBuffer(GetWindowPort(gWindow), nullptr);
}

// The mode decides which fields of the style count, so callers pass a dummy for the other one.
// Font and size are not filled in here, so the mode must not ask for them.
void ApplyStyle(UInt16 mode, UInt8 face, const RGBColor& color) {
    WETextStyle style;
    style.face = face;
    style.color = color;
    WESetStyle(mode, &style, gText);
}

// Command keys edit; every other key goes to the text.
void HandleKey(const PlatformEvent& event) {
    if (event.modifiers & cmdKey) {
        // Setting bit 0x20 turns a capital into its small letter, 'Z' (0x5A) into 'z' (0x7A), so
        // the commands also work with shift or caps lock.
        switch (event.charCode | 0x20) {
        case 'z':
            WEUndo(gText);
            return;
        case 'b':
            ApplyStyle(weDoFace | weDoToggleFace, kWEBold, RGBColor{});
            return;
        case 'i':
            ApplyStyle(weDoFace | weDoToggleFace, kWEItalic, RGBColor{});
            return;
        case 'r':
            ApplyStyle(weDoColor, 0, RGBColor{0xDDDD, 0, 0});
            return;
        // A command key with no case here is not swallowed: it falls through to WEKey with its
        // modifiers.
        default:
            break;
        }
    }
    WEKey(event.charCode, event.modifiers, gText);
}

// A click places the caret, a shift-click or a drag moves the selection's far end.
void HandleMouse(const PlatformEvent& event) {
    const LongPoint point{event.localPoint.v, event.localPoint.h};
    const SInt32 offset = WEGetOffset(&point, nullptr, gText);
    SInt32 start, end;
    WEGetSelection(&start, &end, 0, gText);
    const bool extend = event.kind == EventKind::MouseDragged || (event.modifiers & shiftKey);
    // The selection comes back in text order, so a state bit tells which end stays fixed. With 10
    // to 20 selected and the anchor at the end, a drag to 5 selects between 20 and 5; with the
    // anchor at the start, between 10 and 5.
    const SInt32 anchor = (RecordOf(gText).stateBits & kWEStateAnchorIsEnd) ? end : start;
    if (extend)
        WESetSelection(anchor, offset, 0, gText);
    else
        WESetSelection(offset, offset, 0, gText);
}

OSStatus HandleWindowEvent(const PlatformEvent& event, void*) {
    switch (event.kind) {
    case EventKind::KeyDown:
    case EventKind::KeyRepeat:
        HandleKey(event);
        break;
    case EventKind::MouseDown:
    case EventKind::MouseDragged:
        HandleMouse(event);
        break;
    case EventKind::WindowUpdate:
        WEUpdate(nullptr, gText);
        break;
    default:
        // Kinds not listed, the mouse-up of a click among them, are handed back as unhandled and
        // skip the flush below.
        return eventNotHandledErr;
    }
    Flush();
    return noErr;
}

void Blink(EventLoopTimerRef, void*) {
    WEIdle(nullptr, gText);
    Flush();
}

// The scripted session: each step posts its input, and the next tick reports it done.
struct Step {
    const char* name;
    // A plain function pointer, so the lambdas in kSteps can capture nothing and reach the window
    // through gWindow.
    void (*post)();
};

// Special keys are told apart by their key codes, as a keyboard sends them.
UInt8 KeyCodeOf(char c) {
    switch (c) {
    case kBackspaceCharCode:
        return kKeyDelete;
    case kUpArrowCharCode:
        return kKeyUp;
    case kDownArrowCharCode:
        return kKeyDown;
    default:
        return kKeyUnknown;
    }
}

void PostKeys(const char* keys, UInt16 modifiers = 0) {
    for (const char* k = keys; *k; k++)
        PostKeyEvent(gWindow, EventKind::KeyDown, UInt8(*k), KeyCodeOf(*k), modifiers);
}
// Takes h before v, while Point is built with v first.
void PostClick(SInt16 h, SInt16 v, UInt16 modifiers = 0) {
    PostMouseEvent(gWindow, EventKind::MouseDown, Point{v, h}, modifiers);
    PostMouseEvent(gWindow, EventKind::MouseUp, Point{v, h}, modifiers);
}

// The order matters, since each step works on what the last one left: "select" extends from the
// caret set by "click", and "restyled" changes that selection. The ten backspaces cut the 17 typed
// characters back to "Hello, ", and the two command-Z steps undo and then redo that.
const Step kSteps[] = {
    {"styled", [] {}},
    {"click", [] { PostClick(300, 40); }},
    {"select", [] { PostClick(520, 130, shiftKey); }},
    {"restyled",
     [] {
         PostKeys("b", cmdKey);
         PostKeys("r", cmdKey);
     }},
    {"typed",
     [] {
         PostClick(140, 40);
         PostKeys("Hello, prompter! ");
     }},
    {"deleted", [] { PostKeys("\b\b\b\b\b\b\b\b\b\b"); }},
    {"undone", [] { PostKeys("z", cmdKey); }},
    {"redone", [] { PostKeys("z", cmdKey); }},
    {"scrolled",
     [] {
         for (int i = 0; i < 18; i++)
             PostKeys("\x1F");
     }},
    {"scrolled-back",
     [] {
         for (int i = 0; i < 5; i++)
             PostKeys("\x1E");
     }},
};
size_t gStep = 0;
bool gStepPosted = false;

// A step takes two ticks, because its posted events are handled only after this callback has
// returned to the event loop. With ticks from 1.0 second every 0.7, the ten steps are all reported
// at about 14.3 seconds and the next tick quits.
void RunScript(EventLoopTimerRef, void*) {
    if (gStep >= sizeof(kSteps) / sizeof(kSteps[0])) {
        QuitApplicationEventLoop();
        return;
    }
    if (!gStepPosted) {
        kSteps[gStep].post();
        gStepPosted = true;
        return;
    }
    // The caret is shown for the picture whenever nothing is selected.
    if (!(RecordOf(gText).stateBits & kWEStateCaretShown)) WEIdle(nullptr, gText);
    SInt32 start, end;
    WEGetSelection(&start, &end, 0, gText);
    // WEIdle may leave the caret hidden, so it is switched on directly, but only for an empty
    // selection.
    if (start == end && !(RecordOf(gText).stateBits & kWEStateCaretShown)) _WEBlinkCaret(gText);
    // The picture must be on the screen before the line is printed, as a script may take its
    // screenshot as soon as it reads it. The fflush matters when stdout is a pipe, which would
    // otherwise hold the line back.
    Flush();
    std::printf("SHOT %s\n", kSteps[gStep].name);
    std::fflush(stdout);
    gStep++;
    gStepPosted = false;
}

} // namespace

int main(int argc, char** argv) {
    InitPlatform(argc, argv);
    const double seconds = argc > 1 ? std::atof(argv[1]) : 8.0;
    const bool scripted = argc > 2 && std::strcmp(argv[2], "script") == 0;
    // Top, left, bottom, right: 600 high and 840 wide, the size erased below. The view rectangle
    // leaves a margin of 20 inside it.
    const Rect bounds{40, 40, 640, 880};
    Str255 title;
    SetPString(title, "Styled text");
    WindowPtr window = NewCWindow(nullptr, &bounds, title, true, 0, kFirstWindowOfClass, false, 0);
    if (!window) return 1;
    // Colour, erasing and the text font and size below act on the current port, so this comes
    // first.
    SetPort(GetWindowPort(window));
    RGBBackColor(&kWhite);
    const Rect all{0, 0, 600, 840};
    EraseRect(&all);

    gDropColor = kColorFollowsText;
    // Sixteen fraction bits: 8 << 16 is 524288, standing for 8.0.
    gDropWidth = gDropHeight = 8 << 16;
    gDropBlur = 2;
    gStrikeColor = RGBColor{0xDDDD, 0, 0};
    gStrikeCount = 2;
    gUnderlineColor = RGBColor{0, 0x6666, 0xFFFF};
    gUnderlineCount = 2;
    SetTabStops();

    TextFont(kFontTimes);
    TextSize(28);
    LongRect dest{20, 20, 20, 820};
    LongRect view{20, 20, 580, 820};
    WEReference we = nullptr;
    // The weF constants are bit numbers, so they are shifted into a mask. Undo is needed for
    // command-Z, and automatic scrolling for the arrow keys to bring hidden lines into view.
    WENew(&dest, &view, (1u << weFAutoScroll) | (1u << weFUndo), &we);
    gText = we;
    gWindow = window;
    const RGBColor black{0, 0, 0}, red{0xCCCC, 0, 0}, green{0, 0x8888, 0}, blue{0, 0, 0xCCCC},
        purple{0x8888, 0, 0xAAAA};
    const Piece pieces[] = {
        {"Plain, ", 0, black, 28},
        {"bold, ", kWEBold, black, 28},
        {"italic, ", kWEItalic, blue, 28},
        {"underlined, ", kWEUnderline, black, 28},
        {"struck out, ", kWEStrikeOut, black, 28},
        {"shadowed", kWEShadow | kWEBold, red, 28},
        {" and ", 0, black, 28},
        {"condensed", kWECondensed, green, 28},
        {" or ", 0, black, 28},
        {"extended.\r", kWEExtended, purple, 28},
        {"\tleft\tcentre\tright\t12.75\r", 0, black, 24},
        {"\tone\ttwo hundred\tthree\t1024.5\r", kWEItalic, blue, 24},
        {"A justified paragraph spreads its words over the whole width of the view, line after line, "
         "until its last line, which keeps its natural spacing like any other.\r",
         0, black, 26},
        {"Big green words", kWEBold, green, 44},
        {" next to small ones.\r", 0, black, 18},
        {"More lines follow, so that the arrow keys have somewhere to scroll to.\r", 0, black, 28},
        {"Line seven of the script.\rLine eight of the script.\rLine nine of the script.\r", kWEItalic, blue,
         28},
        {"Line ten.\rLine eleven.\rLine twelve.\rLine thirteen.\rLine fourteen.\rThe end.", 0, black, 28},
    };
    AppendPieces(we, pieces, int(sizeof(pieces) / sizeof(pieces[0])));
    WESetAlignment(2, we);
    // The lines are worked out once text, styles and alignment are all in place, and before the
    // first drawing.
    WECalText(we);
    WEUpdate(nullptr, we);
    WEActivate(we);
    QDFlushPortBuffer(GetWindowPort(window), nullptr);
    InstallWindowEventHandler(window, HandleWindowEvent, nullptr);

    EventLoopTimerRef quit = nullptr, blink = nullptr, script = nullptr;
    // An interval of 0 makes it fire once. It runs in scripted mode too, so the seconds given must
    // outlast the script or its last steps are cut off.
    InstallEventLoopTimer(seconds, 0, Quit, nullptr, &quit);
    if (scripted)
        InstallEventLoopTimer(1.0, 0.7, RunScript, nullptr, &script);
    else
        InstallEventLoopTimer(0.1, 0.1, Blink, nullptr, &blink);
    RunApplicationEventLoop();
    // The repeating timers go before the text, since their callbacks use gText.
    if (blink) RemoveEventLoopTimer(blink);
    if (script) RemoveEventLoopTimer(script);
    WEDispose(we);
    DisposeHandle(gTabList);
    gTabList = nullptr;
    DisposeWindow(window);
    ShutdownPlatform();
    return 0;
}
