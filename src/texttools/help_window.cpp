// The help window: one viewer for the instructions with their contents page, the messages of links and
// text files. Its text view, the strip of buttons below it, opening a section from the contents page and
// going back, and closing.
#include "texttools/help_window.h"

#include "controls/control_drawing.h"
#include "controls/custom_controls.h"
#include "foundation/app_paths.h"
#include "foundation/media_movies.h"
#include "foundation/port_keeper.h"
#include "foundation/program_strings.h"
#include "foundation/rect_fitting.h"
#include "foundation/window_references.h"
#include "platform/drawing.h"
#include "platform/events.h"
#include "platform/file_io.h"
#include "platform/memory.h"
#include "platform/pstring.h"
#include "platform/resources.h"
#include "platform/windows.h"
#include "prefs/host_order.h"
#include "prefs/shape_definitions.h"
#include "resource_names.h"
#include "session/playing_media_opening.h"
#include "session/prompter_calls.h"
#include "session/script_styles.h"
#include "session/shell_calls.h"
#include "session/text_import.h"
#include "session/tool_window_opening.h"
#include "session/tool_window_opening_state.h"
#include "textengine/text_engine.h"
#include "texttools/help_contents.h"
#include "texttools/help_widgets.h"
#include "texttools/help_window_state.h"
#include "texttools/letter_points.h"
#include "texttools/search_texts.h"
#include "texttools/text_tool_windows.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// Wide and tall enough to read a section of the instructions without scrolling at every line.
constexpr SInt16 kWidth = 620, kHeight = 480;
// Taken off both the right and the bottom of the port in LayOutStrip, which leaves a column for
// the scroll bar and a strip for the buttons.
constexpr SInt16 kBarWidth = 16;
constexpr SInt16 kSectionSize = 18, kContentsSize = 12;

// Returns the global by reference, so assigning InstructionsDocument{} to the result empties the
// stored text, contents page and styles together.
InstructionsDocument& Instructions() {
    return gInstructionsDocument;
}

constexpr SInt16 kHelpShapeColor = 409; // blue
constexpr SInt16 kBeepTicks = 10;

std::string ProgramString(SInt16 list, SInt16 item) {
    Str255 text;
    GetOrvalisString(list, item, text);
    return std::string(PStringView(text));
}

// The button has to lie between 0 and kHelpButtons - 1. A longer title is cut at 255 bytes, since
// a Pascal string keeps its length in one byte.
void SetButtonTitle(SInt16 button, const std::string& title) {
    SetPString(gHelpWindowState.buttonTitles[button], title.substr(0, 255));
}

// Without a window the result is an all-zero rectangle.
Rect PortBounds() {
    Rect bounds{};
    if (gHelpWindowState.opened.window) GetPortBounds(GetWindowPort(gHelpWindowState.opened.window), &bounds);
    return bounds;
}

// The word array and its count go with the copy, so no words outlive the text they came from. The
// handles are set to null, which makes a second call harmless.
void DisposeTextCopy() {
    if (myHelpText) DisposeHandle(myHelpText);
    myHelpText = nullptr;
    if (gHelpWordLineArray) DisposeHandle(gHelpWordLineArray);
    gHelpWordLineArray = nullptr;
    gTotalHelpWords = 0;
}

// The copy of the text shown that searches read; refreshed after every change.
void RefreshTextCopy() {
    DisposeTextCopy();
    if (!HelpWEHandle) return;
    // This is the text engine's own handle, so its bytes are duplicated: myHelpText must stay
    // readable on its own and be disposed of separately.
    Handle text = WEGetText(HelpWEHandle);
    if (text) PtrToHand(*text, &myHelpText, WEGetTextLength(HelpWEHandle));
}

// Measures the text again and brings its place and bar in line with it.
void Remeasure() {
    HelpRecalText();
    GetCurrentHelpPos();
}

// The mode picks which fields of the style apply: weDoSize changes the size and keeps each run's
// font and colour. The whole text is left selected, so callers set the selection back to 0
// afterwards.
void StyleAll(UInt16 mode, const WETextStyle& style) {
    WESetSelection(0, WEGetTextLength(HelpWEHandle), 0, HelpWEHandle);
    WESetStyle(mode, &style, HelpWEHandle);
}

void Invalidate() {
    if (!gHelpWindowState.opened.window) return;
    const Rect all = PortBounds();
    InvalWindowRect(gHelpWindowState.opened.window, &all);
}

// A handle that disposes of itself.
std::shared_ptr<char*> Owned(Handle handle) {
    // A Handle is itself a char**, so a shared_ptr<char*> holds one as it is and get() gives it
    // back. A null handle is accepted and frees nothing.
    return std::shared_ptr<char*>(handle, [](Handle h) {
        if (h) DisposeHandle(h);
    });
}

// Replaces the whole text shown, with its style runs when given.
void ShowText(std::string_view text, Handle styles = nullptr) {
    if (!HelpWEHandle) return;
    const PortKeeper port(&gHelpWindowState.opened.window);
    // Selecting everything makes the delete clear the whole view. With an empty text nothing is
    // inserted after it, which is how the picture, movie, shape and widget displays blank the
    // text.
    WESetSelection(0, WEGetTextLength(HelpWEHandle), 0, HelpWEHandle);
    WEDelete(HelpWEHandle);
    if (!text.empty()) WEInsert(text.data(), SInt32(text.size()), styles, nullptr, HelpWEHandle, 0);
    // Without runs of its own the new text could keep a size or colour from the text before it, so
    // the whole of it is set to the style the view started with.
    if (!styles) {
        WESetSelection(0, WEGetTextLength(HelpWEHandle), 0, HelpWEHandle);
        WESetStyle(weDoAll, &gHelpWindowState.plainStyle, HelpWEHandle);
    }
    WESetSelection(0, 0, 0, HelpWEHandle);
    LongRect dest;
    WEGetDestRect(&dest, HelpWEHandle);
    // Brings the text back to its top: if it was scrolled down 200 pixels with textRect.top at 0,
    // dest.top is -200 and the scroll is 200 down.
    WEScroll(0, -dest.top + gHelpWindowState.textRect.top, HelpWEHandle);
    WECalText(HelpWEHandle);
    RefreshTextCopy();
    Remeasure();
    Invalidate();
}

// Draws on the stored document, so Instructions() must hold the page before this is called.
// ShowText puts everything in the plain style, so size, colours and centring are applied afresh
// each time.
void ShowContentsPage() {
    InstructionsDocument& document = Instructions();
    ShowText(document.page.text);
    WETextStyle size;
    size.size = kContentsSize;
    StyleAll(weDoSize, size);
    for (size_t i = 0; i < document.page.records.size(); ++i) {
        WETextStyle color;
        color.color = HelpContentsEntryColor(i);
        // The selection limits the colour to one entry: with entryStart 40 and entryEnd 52, just
        // those 12 characters change.
        WESetSelection(document.page.records[i].entryStart, document.page.records[i].entryEnd, 0,
                       HelpWEHandle);
        WESetStyle(weDoColor, &color, HelpWEHandle);
    }
    WESetAlignment(1, HelpWEHandle); // centred
    WESetSelection(0, 0, 0, HelpWEHandle);
    // The smaller size changes the line heights that ShowText measured, so lines and scroll range
    // are worked out a second time.
    WECalText(HelpWEHandle);
    Remeasure();
    // From here clicks are looked up as contents entries, and a resize rebuilds the page from the
    // document instead of copying the text.
    gHelpWindowState.hyperShowing = true;
}

// A shape's outline spans the whole window, 2 pixels in from its edges.
void PlaceHelpShape() {
    Rect bounds = PortBounds();
    InsetRect(&bounds, 2, 2);
    gHelpWindowState.pictureBounds = bounds;
    Invalidate();
}

// Everything is derived from the port, so this must run again after a resize. For a port of 620 by
// 480 at 0, 0 the text area is 604 wide and 464 high, and the strip starts at 464.
void LayOutStrip() {
    const Rect port = PortBounds();
    gHelpWindowState.textRect =
        Rect{port.top, port.left, SInt16(port.bottom - kBarWidth), SInt16(port.right - kBarWidth)};
    // The strip is 17 high where 16 were left free, so the bottom line of its frame falls just
    // outside the port.
    gHelpWindowState.extraRect =
        Rect{gHelpWindowState.textRect.bottom, gHelpWindowState.textRect.left,
             SInt16(gHelpWindowState.textRect.bottom + 17), gHelpWindowState.textRect.right};
    const SInt16 top = SInt16(gHelpWindowState.extraRect.top + 2),
                 bottom = SInt16(gHelpWindowState.extraRect.top + 15);
    const SInt16 right = gHelpWindowState.extraRect.right, left = gHelpWindowState.extraRect.left;
    // Distances of each button's left and right edge from the strip's right end, so the buttons
    // stay at the right when the window widens. With that end at 604, button 0 spans 535 to 595
    // and button 4 spans 245 to 315.
    const SInt16 edges[kHelpButtons][2] = {{69, 9}, {139, 79}, {209, 149}, {279, 219}, {359, 289}};
    for (SInt16 i = 0; i < kHelpButtons; ++i)
        gHelpWindowState.buttonRect[i] =
            Rect{top, SInt16(right - edges[i][0]), bottom, SInt16(right - edges[i][1])};
    gHelpWindowState.opacityRect = Rect{top, SInt16(left + 1), bottom, SInt16(left + 14)};
    gHelpWindowState.popupRect = Rect{top, SInt16(gHelpWindowState.opacityRect.right + 22), bottom,
                                      SInt16(gHelpWindowState.opacityRect.right + 132)};
}

// Replaces the text view with an empty one, so a caller that wants to keep the text must take it
// out first. If the new view cannot be made, HelpWEHandle stays null.
void CreateHelpTextBox() {
    if (HelpWEHandle) WEDispose(HelpWEHandle);
    HelpWEHandle = nullptr;
    // The layout comes first because the view's box is taken from textRect.
    LayOutStrip();
    const PortKeeper port(&gHelpWindowState.opened.window);
    LongRect box;
    WERectToLongRect(&gHelpWindowState.textRect, &box);
    WEReference we = nullptr;
    if (WENew(&box, &box, 0, &we) != noErr || !we) return;
    HelpWEHandle = we;
    // The view is still empty, so the style at offset 0 is its default; ShowText goes back to it
    // for text without runs.
    WERunInfo start;
    WEGetRunInfo(0, &start, we);
    gHelpWindowState.plainStyle = start.style.style;
    WEFeatureFlag(weFAutoScroll, 1, we);
    WEActivate(we);
}

} // namespace

// A window already visible only comes forward and macroOpened stays as it was, so
// TakeHelpClickForMacro still answers -1 for a window that no macro opened.
void MacroOpensHelp() {
    if (gHelpWindowState.opened.window && IsWindowVisible(gHelpWindowState.opened.window))
        return BringToFront(gHelpWindowState.opened.window);
    if (OpenHelpWindow()) gHelpWindowState.macroOpened = true;
}

bool OpenHelpWindow() {
    // Opening is not re-entered (a source that asks for the window while it opens): say so with a beep.
    if (gOpeningToolWindow[kHelpWindowReference]) {
        SysBeep(1);
        return gHelpWindowState.opened.window != nullptr;
    }
    return OpenToolWindow(kHelpWindowReference);
}

// Leaves 5 pixels free at the right: with the available area ending at 1440, the window runs from
// 815 to 1435. It starts 32 below the top.
Rect DefaultHelpPlace(WindowPtr) {
    const Rect screen = GetAvailableBounds(GetMainDevice());
    const SInt16 left = SInt16(screen.right - 625);
    const SInt16 top = SInt16(screen.top + 32);
    return Rect{top, left, SInt16(top + kHeight), SInt16(left + kWidth)};
}

bool SetUpHelpWindow(WindowPtr) {
    CreateHelpTextBox();
    return true;
}

void HelpWindowShown(WindowPtr) {
    gHelpWindowState.buttonPushed = 0;
}

bool HelpShowsInstructions() {
    return gHelpWindowState.instructionsShowing;
}

void CloseHelpWindow(SInt16 alreadyGone) {
    // Closed, it still lets go of what it was given to show.
    if (!gHelpWindowState.opened.window) return TearDownHelpWindow();
    CloseToolWindow(kHelpWindowReference, alreadyGone != 0);
}

// Also runs with no window open, so handles are set to null once freed and a repeated call finds
// nothing to free again.
void TearDownHelpWindow() {
    if (gHelpWindowState.popupMenu) DisposeMenu(gHelpWindowState.popupMenu);
    gHelpWindowState.popupMenu = nullptr;
    DisposeHelpGallery();
    DisposeTextCopy();
    if (gHelpWindowState.picture) DisposeHandle(gHelpWindowState.picture);
    gHelpWindowState.picture = nullptr;
    gHelpWindowState.pictureBounds = Rect{};
    gHelpWindowState.shape.clear();
    gHelpWindowState.movie = CloseTheMovie(gHelpWindowState.movie);
    gHelpWindowState.moviePlaying = false;
    if (HelpWEHandle) WEDispose(HelpWEHandle);
    HelpWEHandle = nullptr;
    ForgetHelpScrollBar();
    gHelpWindowState.currentPos = gHelpWindowState.textHeight = gHelpWindowState.extraHeight = 0;
    gHelpWindowState.vScroll = ScrollBarValues{};
    gHelpWindowState.vScrollDivisor = 1.0;
    // Replacing the document also lets go of its style handle, which frees itself with its last
    // owner.
    Instructions() = InstructionsDocument{};
    gHelpWindowState.buttonPushed = -1;
    for (Str255& title : gHelpWindowState.buttonTitles)
        title[0] = 0;
    gHelpWindowState.instructionsShowing = false;
    gHelpWindowState.hyperShowing = false;
    gHelpWindowState.showingSearchDict = false;
    gHelpWindowState.macroOpened = false;
}

// The text replaces the current selection, and the mode decides what is selected afterwards. With
// the caret at 10 and 5 bytes added, mode 1 leaves the caret at 10, mode 2 selects 10 to 15, mode
// 3 goes to 0 and any other mode puts the caret at 15.
bool AddHelpText(std::string_view text, SInt16 mode) {
    if (!HelpWEHandle) return false;
    // Text put in the window takes the place of a widget sample.
    if (gHelpWindowState.opened.dialog) {
        DisposeHelpGallery();
        Invalidate();
    }
    const PortKeeper port(&gHelpWindowState.opened.window);
    SInt32 start = 0, end = 0;
    WEGetSelection(&start, &end, 0, HelpWEHandle);
    if (WEInsert(text.data(), SInt32(text.size()), nullptr, nullptr, HelpWEHandle, 0) != noErr) return false;
    const SInt32 after = start + SInt32(text.size());
    switch (mode) {
    case 1:
        WESetSelection(start, end, 0, HelpWEHandle);
        break;
    case 2:
        WESetSelection(start, after, 0, HelpWEHandle);
        break;
    case 3:
        WESetSelection(0, 0, 0, HelpWEHandle);
        break;
    default:
        WESetSelection(after, after, 0, HelpWEHandle);
        break;
    }
    // Line breaks are worked out before Remeasure, which needs the new text height for the scroll
    // range.
    WECalText(HelpWEHandle);
    RefreshTextCopy();
    Remeasure();
    Invalidate();
    return true;
}

// The document is built in a local variable, so a text that cannot be read leaves both the window
// and the stored instructions untouched. The side file is optional and supplies the section
// offsets, their names and the styles.
bool ShowHelpDocument(const std::string& path, const std::string& sidePath, const std::string& title) {
    Handle text = GetAndProcessText(path);
    if (!text) {
        SysBeep(10);
        return false;
    }
    InstructionsDocument document;
    document.text.assign(*text, size_t(GetHandleSize(text)));
    DisposeHandle(text);
    std::vector<SInt32> offsets;
    std::vector<std::string> names;
    const ResFileRefNum saved = CurResFile();
    const ResFileRefNum side = FileExists(sidePath) ? OpenResFile(sidePath, fsRdPerm) : -1;
    if (side > 0) {
        // The side file is made current while its resources are read, and the file that was
        // current before is put back afterwards.
        UseResFile(side);
        // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path serves as
        // the name.
        std::string name = path.substr(path.rfind('/') + 1);
        LoadHelpContentsResources(name, SInt32(document.text.size()), offsets, names);
        document.styles = Owned(LoadStyleResource(128, false));
        CloseResFile(side);
        if (saved > 0) UseResFile(saved);
    }
    if (!OpenHelpWindow()) return false;
    DisposeHelpGallery();
    Instructions() = InstructionsDocument{};
    SetHelpWindowName(title);
    gHelpWindowState.instructionsShowing = true;
    SetButtonTitle(0, ProgramString(kProgramTexts, kHelpBackTitle));
    // With no sections there is no contents page to build, and the whole text is shown at once.
    if (offsets.empty()) {
        gHelpWindowState.hyperShowing = false;
        Instructions().text = document.text;
        ShowText(document.text, document.styles.get());
        return true;
    }
    document.page = BuildHelpContentsPage(ProgramString(kProgramTexts, kHelpContentsHeading), document.text,
                                          offsets, names, ProgramString(kProgramTexts, kNoTextHere));
    // Stored before the page is shown, because ShowContentsPage reads the global document and not
    // this local one.
    Instructions() = std::move(document);
    ShowContentsPage();
    return true;
}

// A window showing anything else is not closed here; the instructions are put in it instead.
void ToggleInstructions() {
    if (gHelpWindowState.opened.window && gHelpWindowState.instructionsShowing) return CloseHelpWindow(0);
    ShowInstructionsInHelp();
}

void ShowInstructionsInHelp() {
    // Already open on them: the window comes to the front where the reader left it.
    if (gHelpWindowState.opened.window && gHelpWindowState.instructionsShowing)
        return SelectWindow(gHelpWindowState.opened.window);
    const std::string folder = GetAppPathFolder(kInstructionsSlot);
    ShowHelpDocument(folder + ProgramString(kHelpTexts, kInstructionsFileItem),
                     folder + ProgramString(kHelpTexts, kInstructionsSideItem),
                     ProgramString(kHelpTexts, kInstructionsTitleItem));
}

// Takes an offset in the contents page, or -1 for a click outside the text. An offset that belongs
// to no entry does nothing.
void ClickInHelpHyper(SInt32 offset) {
    InstructionsDocument& document = Instructions();
    const SInt32 entry = HelpContentsEntryAt(document.page, offset);
    if (entry < 0 || !HelpWEHandle) return;
    const HelpContentsRecord& record = document.page.records[size_t(entry)];
    if (record.sectionStart < 0) return; // an unset bookmark opens nothing
    LongRect dest;
    WEGetDestRect(&dest, HelpWEHandle);
    // How far the page is scrolled, kept for ReturnHyperToHelp: with textRect.top at 0 and
    // dest.top at -120 this gives 120.
    document.contentsPosition = gHelpWindowState.textRect.top - dest.top;
    // A view into document.text, not a copy. It stays valid because ShowText changes the text view
    // and leaves the stored document alone.
    const std::string_view section =
        std::string_view(document.text)
            .substr(size_t(record.sectionStart), size_t(record.sectionEnd - record.sectionStart));
    // The section keeps the style runs that cover it.
    std::shared_ptr<char*> styles;
    // The runs are cut out of the document's full style block, which needs the full text as a
    // handle beside it. If any step fails, styles stays empty and ShowText uses the plain style.
    if (document.styles) {
        Handle whole = nullptr;
        PtrToHand(document.text.data(), &whole, Size(document.text.size()));
        std::shared_ptr<char*> source = Owned(whole), copied = Owned(NewHandle(0)),
                               runs = Owned(NewHandle(0));
        if (whole && copied && runs &&
            WECopyRangeFromTextStyleBlock(record.sectionStart, record.sectionEnd, copied.get(), runs.get(),
                                          nullptr, whole, document.styles.get()) == noErr)
            styles = runs;
    }
    ShowText(section, styles.get());
    WETextStyle size;
    size.size = kSectionSize;
    // Comes after ShowText so that it overrides the size in the section's runs while their fonts
    // and colours remain.
    StyleAll(weDoSize, size);
    // Undoes the centring that the contents page set on this same view.
    WESetAlignment(0, HelpWEHandle);
    WESetSelection(0, 0, 0, HelpWEHandle);
    WECalText(HelpWEHandle);
    Remeasure();
    gHelpWindowState.hyperShowing = false;
}

// Rebuilds the contents page in place of the section, then returns to where the reader left it.
void ReturnHyperToHelp() {
    if (!gHelpWindowState.instructionsShowing) return;
    gHelpWindowState.hyperShowing = true;
    if (!HelpWEHandle || Instructions().page.records.empty()) return;
    ShowContentsPage();
    if (Instructions().contentsPosition > 0) {
        const PortKeeper port(&gHelpWindowState.opened.window);
        // ShowContentsPage leaves the page at its top, so the saved distance is applied in full; a
        // negative value moves the text up.
        WEScroll(0, -Instructions().contentsPosition, HelpWEHandle);
    }
    // The page was measured at its top, so the position is read again after the scroll.
    GetCurrentHelpPos();
}

void SetHelpWindowName(const std::string& title) {
    if (!gHelpWindowState.opened.window) return;
    Str255 name;
    SetPString(name, title.substr(0, 255));
    SetWTitle(gHelpWindowState.opened.window, name);
}

// The label needs room for a whole Str255. A button number out of range gives an empty string;
// otherwise the length byte is copied too, so a title of 7 characters takes 8 bytes.
void GetHelpButtonLabel(SInt16 button, StringPtr label) {
    if (!label) return;
    label[0] = 0;
    if (button >= 0 && button < kHelpButtons)
        BlockMove(gHelpWindowState.buttonTitles[button], label, gHelpWindowState.buttonTitles[button][0] + 1);
}

// An empty label takes the button away, since DrawHelpButtons passes over empty titles. With no
// window open the title is just stored.
void SetHelpButtonLabel(SInt16 button, ConstStr255Param label) {
    if (button < 0 || button >= kHelpButtons || !label) return;
    BlockMove(label, gHelpWindowState.buttonTitles[button], label[0] + 1);
    if (gHelpWindowState.opened.window) DrawHelpButtons();
}

void ShowHelpPopupMessage(const std::string& text) {
    if (gHelpWindowState.opened.window) CloseHelpWindow(0);
    if (!OpenHelpWindow()) return;
    SetHelpWindowName("Hypertext Popup Message");
    ShowText(text);
    WETextStyle size;
    size.size = 24;
    // Has to follow ShowText, which sets the plain style over the whole text and would undo the
    // larger size.
    StyleAll(weDoSize, size);
    WESetSelection(0, 0, 0, HelpWEHandle);
    WECalText(HelpWEHandle);
    Remeasure();
}

void DrawHelpButtons() {
    if (!gHelpWindowState.opened.window) return;
    const PortKeeper port(&gHelpWindowState.opened.window);
    EraseRect(&gHelpWindowState.extraRect);
    const RGBColor black{0, 0, 0};
    RGBForeColor(&black);
    FrameRect(&gHelpWindowState.extraRect);
    CGrafPtr grafPort = GetWindowPort(gHelpWindowState.opened.window);
    for (SInt16 i = 0; i < kHelpButtons; ++i)
        if (gHelpWindowState.buttonTitles[i][0])
            Main3DButton(grafPort, &gHelpWindowState.buttonRect[i], gHelpWindowState.buttonTitles[i], false,
                         1);
    DrawHelpPointsPopup();
}

// What is shown is chosen in a fixed order: movie, picture, shape, widget sample, then text. The
// first one present is drawn and ends the update, so the buttons appear only with text.
void UpdateHelpWindow() {
    if (!gHelpWindowState.opened.window || !HelpWEHandle) return;
    const PortKeeper port(&gHelpWindowState.opened.window);
    if (gHelpWindowState.movie) {
        MoviesTask(gHelpWindowState.movie, GetWindowPort(gHelpWindowState.opened.window));
        DrawHelpScrollBar();
        return;
    }
    if (gHelpWindowState.picture) {
        DrawPicture(gHelpWindowState.picture, &gHelpWindowState.pictureBounds);
        DrawHelpScrollBar();
        return;
    }
    if (!gHelpWindowState.shape.empty()) {
        const Rect all = PortBounds();
        EraseRect(&all);
        // The outline goes over the bar: it spans the whole window.
        DrawHelpScrollBar();
        DrawShape(gHelpWindowState.shape.data(), &gHelpWindowState.pictureBounds, kHelpShapeColor);
        return;
    }
    if (gHelpWindowState.opened.dialog) {
        // The sample shown stands alone in the window, without the text's strip.
        RedrawMyDialogWindow(kHelpWindowReference, gHelpWindowState.opened.dialog);
        DrawHelpScrollBar();
        return;
    }
    WEUpdate(nullptr, HelpWEHandle);
    DrawHelpButtons();
    DrawHelpScrollBar();
}

// The two sizes passed in are not used; the layout reads the port, which must already have its new
// size.
void NewHelpWindowSize(SInt16, SInt16) {
    // Only a window that holds its text view has anything to lay out again.
    if (!gHelpWindowState.opened.window || !HelpWEHandle) return;
    // Copied into a string because ShowText disposes of myHelpText and makes it anew while it
    // works.
    const std::string shown = myHelpText ? std::string(*myHelpText, size_t(GetHandleSize(myHelpText))) : "";
    const bool contents = gHelpWindowState.hyperShowing;
    // The line at the top stays at the top, and the text keeps its styles.
    const SInt32 top = GetHelpZeroPositionCharacter();
    std::shared_ptr<char*> styles = Owned(NewHandle(0));
    // WECopyRange returns an error code, so a nonzero result drops the styles and the text comes
    // back in the plain style.
    if (styles && WECopyRange(0, WEGetTextLength(HelpWEHandle), nullptr, styles.get(), nullptr, HelpWEHandle))
        styles.reset();
    // This disposes of the old view, so the text, top character and styles have all been taken
    // from it by now.
    CreateHelpTextBox();
    if (contents)
        ShowContentsPage();
    else
        ShowText(shown, styles.get());
    HelpScrollToCharacter(top);
    // The outline follows the port's edges, so its bounds are stale once the window has a new
    // size.
    if (!gHelpWindowState.shape.empty()) PlaceHelpShape();
}

// First half of a pair with RestoreHelpPosition. savePositionCount is 1 between the two, and a
// call out of turn beeps and changes nothing.
void SaveHelpPositionandReset() {
    if (!gHelpWindowState.opened.window || !HelpWEHandle || gHelpWindowState.savePositionCount != 0) {
        SysBeep(kBeepTicks);
        return;
    }
    const PortKeeper port(&gHelpWindowState.opened.window);
    gHelpWindowState.savePositionCount = 1;
    if (!gHelpWindowState.clipRgn) gHelpWindowState.clipRgn = NewRgn();
    if (gHelpWindowState.clipRgn) GetClip(gHelpWindowState.clipRgn);
    // With an empty clip region nothing done before the restore reaches the screen, neither the
    // scroll to the top nor the restyling.
    const Rect nothing{};
    ClipRect(&nothing);
    gHelpWindowState.offset = GetHelpZeroPositionCharacter();
    HelpScrollToCharacter(0);
}

void RestoreHelpPosition() {
    if (gHelpWindowState.savePositionCount != 1) {
        SysBeep(kBeepTicks);
        return;
    }
    gHelpWindowState.savePositionCount = 0;
    const PortKeeper port(&gHelpWindowState.opened.window);
    if (HelpWEHandle) {
        // Measuring and scrolling back happen while the clip is still empty, so the reader does
        // not see the text jump.
        WECalText(HelpWEHandle);
        Remeasure();
        HelpScrollToCharacter(gHelpWindowState.offset);
    }
    if (gHelpWindowState.clipRgn) {
        // SetClip copies the region into the port, so the saved one can be disposed of straight
        // away.
        SetClip(gHelpWindowState.clipRgn);
        DisposeRgn(gHelpWindowState.clipRgn);
        gHelpWindowState.clipRgn = nullptr;
    }
    if (!gHelpWindowState.opened.window) return;
    const Rect all = PortBounds();
    // A text that now fits leaves no trace of its longer self below it.
    if (gHelpWindowState.extraHeight < 0) EraseRect(&all);
    SetHelpWindowScrolls();
    InvalWindowRect(gHelpWindowState.opened.window, &all);
}

// Applies to the selection, or to the whole text when there is just a caret: a selection of 12 to
// 20 restyles 8 characters, a caret at 12 restyles everything. The selection is put back
// afterwards.
void ApplyHelpTextStyle(UInt16 mode, const WETextStyle& style) {
    if (!gHelpWindowState.opened.window || !HelpWEHandle) return;
    SaveHelpPositionandReset();
    const PortKeeper port(&gHelpWindowState.opened.window);
    SInt32 start = 0, end = 0;
    WEGetSelection(&start, &end, 0, HelpWEHandle);
    if (start == end) WESetSelection(0, WEGetTextLength(HelpWEHandle), 0, HelpWEHandle);
    WETextStyle given = style;
    WESetStyle(mode, &given, HelpWEHandle);
    WESetSelection(start, end, 0, HelpWEHandle);
    RefreshTextCopy();
    RestoreHelpPosition();
}

Rect HelpPictureBounds() {
    return gHelpWindowState.pictureBounds;
}

// The picture is loaded before the window is touched, so a failure only beeps. Once stored in the
// window's state it belongs to the window and is freed in TearDownHelpWindow; until then this
// function must free it.
void ShowHelpPicture(const std::string& path) {
    const size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    Str255 pictureName, pictureFolder;
    SetPString(pictureName, name.substr(0, 255));
    SetPString(pictureFolder, folder.substr(0, 255));
    // A name without a folder is looked for where the program keeps pictures.
    PicHandle picture = GetThePicture(pictureName, pictureFolder, nullptr, nullptr, 0, 0, 0);
    if (!picture) {
        SysBeep(10);
        return;
    }
    if (gHelpWindowState.opened.window) CloseHelpWindow(0);
    if (!OpenHelpWindow()) {
        DisposeHandle(picture);
        return;
    }
    SetHelpWindowName(name);
    ShowText("");
    gHelpWindowState.picture = picture;
    // A picture that fits is shown at its size in the middle of the window; a larger one is scaled down
    // to fit it.
    const Rect window = PortBounds();
    Rect bounds{};
    QDGetPictureBounds(picture, &bounds);
    // Moved to 0, 0 so that right and bottom can be read as width and height.
    OffsetRect(&bounds, SInt16(-bounds.left), SInt16(-bounds.top));
    // Measured against the whole port, not just the text area. In a window of 620 by 480 a picture
    // of 200 by 100 is placed at left 210 and top 190.
    if (bounds.right <= window.right - window.left && bounds.bottom <= window.bottom - window.top)
        OffsetRect(&bounds, SInt16(window.left + (window.right - window.left - bounds.right) / 2),
                   SInt16(window.top + (window.bottom - window.top - bounds.bottom) / 2));
    else
        FitRectToRect(&bounds, &window, 0, kFitCentred);
    gHelpWindowState.pictureBounds = bounds;
    Invalidate();
}

void ShowHelpMovie(const std::string& path) {
    const size_t slash = path.rfind('/');
    Str255 name, folder;
    SetPString(name, (slash == std::string::npos ? path : path.substr(slash + 1)).substr(0, 255));
    SetPString(folder, (slash == std::string::npos ? std::string() : path.substr(0, slash)).substr(0, 255));
    // The movie is tried before the window changes, so one that cannot be opened leaves it as it was.
    Movie movie = GetTheMovie(name, folder, nullptr, false);
    if (!movie) {
        SysBeep(10);
        return;
    }
    if (gHelpWindowState.opened.window) CloseHelpWindow(0);
    // The window has not taken over the movie yet, so it must be closed here.
    if (!OpenHelpWindow()) {
        CloseTheMovie(movie);
        return;
    }
    SetHelpWindowName(std::string(PStringView(name)));
    ShowText("");
    gHelpWindowState.movie = movie;
    const Rect window = PortBounds();
    StartTheMovie(movie, GetWindowPort(gHelpWindowState.opened.window), false, &window);
    gHelpWindowState.moviePlaying = true;
    Invalidate();
}

bool ShowHelpShape(std::span<const UInt8> spec, const std::string& name) {
    // The block is checked before the window changes: one that is no shape definition leaves it as it was.
    std::vector<UInt8> shape(spec.begin(), spec.end());
    // The kind is read only when TakeShapeBytes has accepted the block, as the second test is
    // skipped if the first fails.
    if (!TakeShapeBytes(shape) || LoadHost32(shape.data() + kShapeKindAt) != kShapeSpecKind) {
        SysBeep(10);
        return false;
    }
    if (gHelpWindowState.opened.window) CloseHelpWindow(0);
    if (!OpenHelpWindow()) return false;
    if (!name.empty()) SetHelpWindowName(name);
    ShowText("");
    gHelpWindowState.shape = std::move(shape);
    PlaceHelpShape();
    return true;
}

// Reuses an open window instead of closing it, so that an existing gallery survives. The picture,
// movie and shape must go, because UpdateHelpWindow would draw any of them ahead of the sample.
bool ShowHelpWidgetSample(SInt32 sample, const std::string& title) {
    if (!OpenHelpWindow()) return false;
    // What the window showed goes, except a gallery already made: that only changes its sample.
    if (gHelpWindowState.picture) DisposeHandle(gHelpWindowState.picture);
    gHelpWindowState.picture = nullptr;
    gHelpWindowState.movie = CloseTheMovie(gHelpWindowState.movie);
    gHelpWindowState.moviePlaying = false;
    gHelpWindowState.shape.clear();
    Instructions() = InstructionsDocument{};
    gHelpWindowState.instructionsShowing = false;
    gHelpWindowState.hyperShowing = false;
    ShowText("");
    // An existing gallery only gets a new sample number, and HelpSetValues hides the other items.
    if (gHelpWindowState.opened.dialog) {
        SetHelpSampleShown(gHelpWindowState.opened.dialog, sample);
        HelpSetValues(gHelpWindowState.opened.dialog);
    } else {
        gHelpWindowState.opened.dialog = CreateHelpGallery(gHelpWindowState.opened.window, sample);
        if (!gHelpWindowState.opened.dialog) return false;
    }
    if (!title.empty()) SetHelpWindowName(title);
    gHelpWindowState.pictureBounds = PortBounds();
    InsetRect(&gHelpWindowState.pictureBounds, 2, 2);
    Invalidate();
    return true;
}

// False once the movie has run to its end, though it is still held then and UpdateHelpWindow goes
// on drawing it.
bool HelpMoviePlaying() {
    return gHelpWindowState.movie && gHelpWindowState.moviePlaying;
}

// Gives the movie one slice of time per call, so it has to be called repeatedly while
// HelpMoviePlaying is true.
void ContinueHelpMovie() {
    if (!gHelpWindowState.movie || !gHelpWindowState.moviePlaying || !gHelpWindowState.opened.window) return;
    if (IsMovieDone(gHelpWindowState.movie)) {
        gHelpWindowState.moviePlaying = false;
        return;
    }
    MoviesTask(gHelpWindowState.movie, GetWindowPort(gHelpWindowState.opened.window));
}

// Kind 0 is text, 1 a picture and 2 a movie; any other value does nothing.
void OpenHelpWindowOnFile(const std::string& path, SInt16 kind) {
    if (kind == 1) return ShowHelpPicture(path);
    if (kind == 2) return ShowHelpMovie(path);
    if (kind != 0) return;
    Handle text = GetAndProcessText(path);
    if (!text) {
        SysBeep(10);
        return;
    }
    // The bytes are copied out and the handle freed before the window is reopened, so the early
    // return below leaks nothing.
    const std::string bytes(*text, size_t(GetHandleSize(text)));
    DisposeHandle(text);
    if (gHelpWindowState.opened.window) CloseHelpWindow(0);
    if (!OpenHelpWindow()) return;
    SetHelpWindowName(path.substr(path.rfind('/') + 1));
    ShowText(bytes);
}
