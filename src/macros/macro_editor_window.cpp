// The macro editor window: opening and placing it, its text view in the editor's format, inserting text
// and the frame of a new macro, its strip of buttons, drawing, resizing and closing.
#include "macros/macro_editor.h"

#include "controls/custom_controls.h"
#include "foundation/port_keeper.h"
#include "foundation/program_strings.h"
#include "foundation/window_references.h"
#include "foundation/window_registry.h"
#include "macros/macro_compiler.h"
#include "macros/macro_editor_state.h"
#include "macros/macro_services.h"
#include "macros/macro_tables.h"
#include "macros/macro_windows.h"
#include "platform/interface_font.h"
#include "platform/memory.h"
#include "platform/pstring.h"
#include "platform/text_drawing.h"
#include "platform/windows.h"
#include "prefs/prefs_fields.h"
#include "prefs/prefs_record.h"
#include "resource_names.h"
#include "session/prompter_calls.h"
#include "session/prompter_state.h"
#include "session/shell_calls.h"
#include "session/tool_window_opening.h"
#include "session/window_clicks.h"
#include "textengine/text_engine.h"

#include <algorithm>
#include <memory>

namespace {

// Taken off the port twice: the height of the button strip at the bottom and the width of the
// scroll bar's column at the right.
constexpr SInt16 kStrip = 16;
// Wide enough for the strip to say how a compile went beside its buttons.
constexpr SInt16 kDefaultWidth = 620, kDefaultHeight = 350;
// Undo keeps the editor's text, the current macro name and the editor's place.
constexpr SInt16 kMacroEditorUndo = 240;

// Returns a copy, so the result outlives later edits and the view itself. The handle from
// WEGetText belongs to the view and must not be disposed here. No view, no handle and no text all
// give an empty string.
std::string CurrentEditorText() {
    if (!MacroEditWEHandle) return {};
    Handle text = WEGetText(MacroEditWEHandle);
    const SInt32 length = WEGetTextLength(MacroEditWEHandle);
    if (!text || !*text || length <= 0) return {};
    return std::string(*text, size_t(length));
}

Rect PortBounds() {
    Rect bounds{};
    if (gMacroEditorState.opened.window)
        GetPortBounds(GetWindowPort(gMacroEditorState.opened.window), &bounds);
    return bounds;
}

// Read from the preferences at each call, so a changed format counts from the next insert or
// rebuild without the editor being told.
TextFormatBlock EditorFormat() {
    return GetPref(gThePreferences, kPrefMacroEditorFormat);
}

void Invalidate() {
    if (!gMacroEditorState.opened.window) return;
    const Rect all = PortBounds();
    InvalWindowRect(gMacroEditorState.opened.window, &all);
}

// The whole text in the editor's font, face, size and colour.
void ApplyFormatToAll() {
    const TextFormatBlock format = EditorFormat();
    WETextStyle style;
    style.font = format.font;
    style.face = format.face;
    style.size = format.size;
    style.color = format.textColor;
    // WESetStyle works on the selection, so everything is selected first. The caller's selection
    // is lost by this: AddMacroEditorText and NewMacroEditorWindowSize set theirs only afterwards.
    WESetSelection(0, WEGetTextLength(MacroEditWEHandle), 0, MacroEditWEHandle);
    WESetStyle(weDoFont | weDoFace | weDoSize | weDoColor | weDoReplaceFace, &style, MacroEditWEHandle);
}

void ApplyLayoutOfFormat() {
    const TextFormatBlock format = EditorFormat();
    // A spacing of zero or less counts as not set and becomes 100.
    WESetSpacing(format.lineSpacing > 0 ? format.lineSpacing : 100, MacroEditWEHandle);
    WESetAlignment(SInt8(format.justification), MacroEditWEHandle);
}

// The order matters: lines are laid out first, then the text's height is measured from them, then
// the scroll bar is set from that height, and last the position is read and the view redrawn.
void Remeasure() {
    WECalText(MacroEditWEHandle);
    MacroEditorRecalText();
    SetMacroEditorWindowScrolls();
    GetCurrentMacroEditorPos();
}

// Replaces the view with a new, empty one fitted to the port; the old view's text goes with it, so
// a caller that wants it must copy it first. When WENew fails MacroEditWEHandle stays null, which
// the functions that edit or draw the text test before they use it.
void CreateMacroEditorTextBox() {
    if (MacroEditWEHandle) WEDispose(MacroEditWEHandle);
    MacroEditWEHandle = nullptr;
    const Rect port = PortBounds();
    // With a port of 620 by 350 from 0, 0 the text gets 604 by 334 pixels. The strip then runs
    // from 334 to 351, one pixel past the port, so the bottom line of its frame falls out of
    // sight.
    gMacroEditorState.textRect =
        Rect{port.top, port.left, SInt16(port.bottom - kStrip), SInt16(port.right - kStrip)};
    LayOutMacroEditorButtons(Rect{gMacroEditorState.textRect.bottom, gMacroEditorState.textRect.left,
                                  SInt16(gMacroEditorState.textRect.bottom + kStrip + 1),
                                  gMacroEditorState.textRect.right});
    const PortKeeper in(&gMacroEditorState.opened.window);
    LongRect box;
    WERectToLongRect(&gMacroEditorState.textRect, &box);
    WEReference we = nullptr;
    if (WENew(&box, &box, 0, &we) != noErr || !we) return;
    MacroEditWEHandle = we;
    WEFeatureFlag(weFAutoScroll, 1, we);
    WEActivate(we);
    ApplyLayoutOfFormat();
}

// The copy and the word array are freed together and the count goes to 0, so that no count is left
// describing a freed array.
void DisposeTextCopy() {
    if (myMacroEditorText) DisposeHandle(myMacroEditorText);
    myMacroEditorText = nullptr;
    if (gMacroEditWordLineArray) DisposeHandle(gMacroEditWordLineArray);
    gMacroEditWordLineArray = nullptr;
    gTotalMacroEditWords = 0;
}

// Measures in the port's current font, so the caller must set that first. At most 255 characters
// are counted.
SInt16 MeasuredWidth(const std::string& text) {
    return text.empty() ? 0 : TextWidth(text.data(), 0, SInt16(std::min<size_t>(text.size(), 255)));
}

// The status between the opacity button and the leftmost button of the strip, when there is room.
void DrawMacroEditorStatus() {
    // In a strip from 0 to 604 the opacity button ends at 14 and To Command starts at 151, so the
    // box runs from 22 to 143: 121 pixels for the status.
    Rect box{SInt16(gMacroEditorState.extraRect.top + 2), SInt16(gMacroEditorState.opacityRect.right + 8),
             SInt16(gMacroEditorState.extraRect.bottom - 1),
             SInt16(gMacroEditorState.toCommandRect.left - 8)};
    // LayOutMacroEditorButtons may have moved the opacity button left of the strip; the status
    // then starts from the strip's own edge.
    if (gMacroEditorState.opacityRect.right < gMacroEditorState.extraRect.left)
        box.left = SInt16(gMacroEditorState.extraRect.left + 8);
    if (RectWidth(box) < 20 || gMacroEditorState.status.empty()) return;
    // One line in the buttons' font, on the strip's baseline.
    GrafPtr port = nullptr;
    GetPort(&port);
    // The font, size and face are kept here and put back at the end, because the port is shared
    // with the other drawing in the window.
    const SInt16 font = GetPortTextFont(port), size = GetPortTextSize(port), face = GetPortTextFace(port);
    TextFont(kInterfaceFont);
    TextSize(kInterfaceTextSize);
    TextFace(0);
    // Must come after the font is set: MeasuredWidth would otherwise fit the text by the widths of
    // another font.
    const std::string shown =
        FittedMacroEditorStatus(gMacroEditorState.status, RectWidth(box), MeasuredWidth);
    const RGBColor ink{0x3000, 0x3000, 0x3000};
    RGBForeColor(&ink);
    // The text view leaves its own clip in the port: the status is drawn clipped to its box alone.
    RgnHandle saved = NewRgn();
    GetClip(saved);
    ClipRect(&box);
    MoveTo(box.left, SInt16(gMacroEditorState.extraRect.top + 12));
    if (!shown.empty()) DrawText(shown.data(), 0, SInt16(shown.size()));
    SetClip(saved);
    DisposeRgn(saved);
    // The window shows what was drawn only once its port is flushed.
    QDFlushPortBuffer(GetWindowPort(gMacroEditorState.opened.window), nullptr);
    TextFont(font);
    TextSize(size);
    TextFace(face);
}

} // namespace

void LayOutMacroEditorButtons(const Rect& strip) {
    gMacroEditorState.extraRect = strip;
    const SInt16 top = SInt16(strip.top + 2), bottom = SInt16(strip.top + 15), right = strip.right;
    const auto button = [&](SInt16 fromLeft, SInt16 fromRight) {
        return Rect{top, SInt16(right - fromLeft), bottom, SInt16(right - fromRight)};
    };
    // Each pair gives the distances of the left and right edges from the strip's right end. In a
    // strip ending at 604, Compile runs from 535 to 595. Neighbours stand 10 pixels apart (79 less
    // 69), so widening one button means shifting all those to its left.
    gMacroEditorState.compileRect = button(69, 9);
    gMacroEditorState.testRect = button(139, 79);
    gMacroEditorState.openRect = button(209, 149);
    gMacroEditorState.saveTextRect = button(279, 219);
    gMacroEditorState.functionsRect = button(359, 289);
    // To Command is the longest title: its button is wider than the others, so that the title shows whole.
    gMacroEditorState.toCommandRect = button(453, 369);
    // Placed from the left end, so it can meet the others, which are placed from the right. From 0
    // it ends at 14, and To Command starts at the strip's right less 453: at a width of 467 or
    // less the two touch and this one moves away.
    gMacroEditorState.opacityRect = Rect{top, SInt16(strip.left + 1), bottom, SInt16(strip.left + 14)};
    // In a narrow window the opacity button goes out of sight rather than over To Command.
    if (gMacroEditorState.opacityRect.right >= gMacroEditorState.toCommandRect.left)
        OffsetRect(&gMacroEditorState.opacityRect, -453, 0);
}

// Only raises the flag and never clears it; a further click overwrites the offset, so a macro
// reads the latest one.
void NoteMacroEditorClick(Point point) {
    gMacroEditorState.mouseClicked = 1;
    gMacroEditorState.mouseTextPosAtClick =
        window_clicks::TextOffsetAt(point, gMacroEditorState.textRect, MacroEditWEHandle);
}

// A window opened by this call counts only when its text view was made too, since
// SetUpMacroEditorWindow answers true even without one. A window that was open before counts as it
// is.
bool OpenMacroEditWindow() {
    const bool wasOpen = gMacroEditorState.opened.window != nullptr;
    if (!OpenToolWindow(kMacroEditorWindowReference)) return false;
    SetPort(GetWindowPort(gMacroEditorState.opened.window));
    GiveKeysTo(kMacroEditorWindowReference);
    return wasOpen || MacroEditWEHandle != nullptr;
}

// On a screen whose right edge is 1920 and top is 25, the window runs from 1295 to 1915 and from
// 57 to 407, leaving 5 pixels at the right.
Rect DefaultMacroEditorPlace(WindowPtr) {
    const Rect screen = GetAvailableBounds(GetMainDevice());
    const SInt16 left = SInt16(screen.right - 625);
    const SInt16 top = SInt16(screen.top + 32);
    return Rect{top, left, SInt16(top + kDefaultHeight), SInt16(left + kDefaultWidth)};
}

// The port is set first because the background colour belongs to it. The position goes back to 0
// before the text box is made, as a new view starts at its top.
bool SetUpMacroEditorWindow(WindowPtr window) {
    SetPort(GetWindowPort(window));
    const RGBColor back = EditorFormat().backColor;
    RGBBackColor(&back);
    GetFunctions();
    GetParameters();
    gMacroEditorState.currentPos = 0;
    CreateMacroEditorTextBox();
    return true;
}

// A window opening afresh holds no source saved under a name, and its empty text counts as unchanged.
void MacroEditorWindowShown(WindowPtr) {
    gMacroTextName.clear();
    MarkMacroEditorTextSaved();
}

// Compares the characters themselves, so an edit that is typed and then taken back counts as no
// change; a change of style alone is not noticed.
bool MacroEditorTextChanged() {
    return MacroEditWEHandle && CurrentEditorText() != gMacroEditorUnchangedText;
}

void MarkMacroEditorTextSaved() {
    gMacroEditorUnchangedText = CurrentEditorText();
}

void CloseMacroEditorWindow(SInt16 alreadyGone) {
    CloseToolWindow(kMacroEditorWindowReference, alreadyGone != 0);
}

// Nulls the view's handle after disposing it, so that later calls return early. The copy in
// myMacroEditorText is left alone and can still be compiled with the window closed.
void TearDownMacroEditorWindow() {
    if (MacroEditWEHandle) WEDispose(MacroEditWEHandle);
    MacroEditWEHandle = nullptr;
    ForgetMacroEditorScrollBar();
    gMacroEditorState.currentPos = gMacroEditorState.textHeight = gMacroEditorState.extraHeight = 0;
    gMacroEditorState.vScroll = ScrollBarValues{};
    gMacroEditorState.vScrollDivisor = 1.0;
    gMacroEditorUnchangedText.clear();
}

void GetNewMacroEditorText() {
    // Without the editor the copy stays: it is the source a menu or macro command compiles.
    if (!MacroEditWEHandle) return;
    // PtrToHand makes a new handle, so the old copy must be freed first or it would leak. The word
    // array goes with it because it was made for the old text.
    DisposeTextCopy();
    Handle text = WEGetText(MacroEditWEHandle);
    const SInt32 length = WEGetTextLength(MacroEditWEHandle);
    if (text) PtrToHand(*text, &myMacroEditorText, length);
}

// Goes through undo, insert, format, selection, layout and scroll in that order, then refreshes
// the source copy and brings the window to the front. The text replaces whatever is selected. When
// the insert fails, the function returns before the copy or the window is touched.
bool AddMacroEditorText(std::string_view text, SInt16 selectMode, Handle styles) {
    if (!MacroEditWEHandle) return false;
    StoreUndoInfo(kMacroEditorUndo);
    {
        const PortKeeper in(&gMacroEditorState.opened.window);
        SInt32 start = 0, end = 0;
        WEGetSelection(&start, &end, 0, MacroEditWEHandle);
        // Taken before the insert, since the view has automatic scrolling on and may move by
        // itself.
        const SInt32 top = GetMacroEditorZeroPositionCharacter();
        if (WEInsert(text.data(), SInt32(text.size()), styles, nullptr, MacroEditWEHandle, 0) != noErr)
            return false;
        ApplyLayoutOfFormat();
        // Text without style runs brings the whole source back to the editor's format, not just
        // the part inserted, so styles set earlier are lost here.
        if (!styles) ApplyFormatToAll();
        // With the caret at 10, five characters give an end of 15: mode 2 selects 10 to 15 and the
        // default puts the caret at 15. Mode 1 uses the old offsets as they were, counted in the
        // new text.
        const SInt32 after = start + SInt32(text.size());
        switch (selectMode) {
        case 1:
            WESetSelection(start, end, 0, MacroEditWEHandle);
            break;
        case 2:
            WESetSelection(start, after, 0, MacroEditWEHandle);
            break;
        case 3:
            WESetSelection(0, 0, 0, MacroEditWEHandle);
            break;
        default:
            WESetSelection(after, after, 0, MacroEditWEHandle);
            break;
        }
        // The scroll below relies on the text's height, so the new text is laid out and measured
        // before it.
        WECalText(MacroEditWEHandle);
        MacroEditorRecalText();
        // The view stays where it was (the top of the text when the caret went there).
        MacroEditorScrollToCharacter(selectMode == 3 ? 0 : top);
    }
    Remeasure();
    // Keeps myMacroEditorText the same as what the editor shows, for the compile that reads the
    // copy.
    GetNewMacroEditorText();
    Invalidate();
    OpenMacroEditWindow();
    return true;
}

void PutMacroEditorCaretAt(SInt32 offset) {
    if (!MacroEditWEHandle) return;
    // The length itself is allowed, as the caret may stand after the last character; -5 becomes 0.
    offset = std::clamp<SInt32>(offset, 0, WEGetTextLength(MacroEditWEHandle));
    {
        const PortKeeper in(&gMacroEditorState.opened.window);
        WESetSelection(offset, offset, 0, MacroEditWEHandle);
        const SInt32 top = GetMacroEditorZeroPositionCharacter();
        // One line short of the view's height, to land on the last line rather than below it: a
        // view of 334 pixels with lines of 16 is asked at 318.
        const SInt32 bottom = GetMacroEditorMiddleofScreenCharacter(SInt16(gMacroEditorState.textRect.bottom -
                                                                           gMacroEditorState.textRect.top -
                                                                           gMacroEditorState.pixelSpace));
        // A caret already between these two offsets leaves the view where it is, so the text does
        // not jump.
        if (offset < top || offset > bottom) MacroEditorScrollToCharacter(offset);
    }
    Remeasure();
    Invalidate();
    OpenMacroEditWindow();
}

void AddMacroEditDefault(bool atEnds) {
    if (!MacroEditWEHandle) return;
    const std::string head = std::string(kMacroSourceStart) + "\r" + kMacroSourceName + " \"" +
                             kUntitledMacroName + "\">\r" + kMacroSourceDescription + " \"\">\r\r";
    // Goes in at the selection, which it replaces, and leaves the caret after the head. The text
    // behind the caret stays there, so the caret must be at the start for the whole source to end
    // up inside the frame.
    AddMacroEditorText(head, 0);
    if (atEnds) {
        const SInt32 end = WEGetTextLength(MacroEditWEHandle);
        // The end line must begin a line of its own, so a return is added unless the text already
        // ends in one.
        if (end > 0 && WEGetChar(end - 1, MacroEditWEHandle) != '\r') {
            WESetSelection(end, end, 0, MacroEditWEHandle);
            AddMacroEditorText("\r", 0);
        }
        const SInt32 last = WEGetTextLength(MacroEditWEHandle);
        WESetSelection(last, last, 0, MacroEditWEHandle);
    }
    // Mode 1 leaves the caret before the end line, which is where the body is typed.
    AddMacroEditorText(std::string(kMacroSourceEnd) + "\r", 1);
    // The new frame must not be saved over the file that the earlier text came from.
    gMacroTextName.clear();
}

// The handle returned is the caller's to dispose. Null means an empty source, plain text or a
// failed copy; the caller cannot tell these apart.
Handle MacroEditorStylesToKeep() {
    if (!MacroEditWEHandle) return nullptr;
    const SInt32 length = WEGetTextLength(MacroEditWEHandle);
    if (length == 0) return nullptr;
    // Two or more runs are kept without a look at them; a single run is kept only when it differs
    // from the editor's format in font, face, size or colour.
    if (WECountRuns(MacroEditWEHandle) <= 1) {
        WERunInfo run;
        WEGetRunInfo(0, &run, MacroEditWEHandle);
        const TextFormatBlock format = EditorFormat();
        const WETextStyle& style = run.style.style;
        if (style.font == format.font && style.face == format.face && style.size == format.size &&
            style.color.red == format.textColor.red && style.color.green == format.textColor.green &&
            style.color.blue == format.textColor.blue)
            return nullptr;
    }
    Handle styles = NewHandle(0);
    if (styles && WECopyRange(0, length, nullptr, styles, nullptr, MacroEditWEHandle) != noErr) {
        DisposeHandle(styles);
        styles = nullptr;
    }
    return styles;
}

bool PutMacroEditorTextInBox() {
    if (!MacroEditWEHandle) return false;
    // Copied out of the handle first, because AddMacroEditorText refreshes the source copy and so
    // disposes that very handle.
    const std::string text =
        myMacroEditorText ? std::string(*myMacroEditorText, size_t(GetHandleSize(myMacroEditorText))) : "";
    {
        const PortKeeper in(&gMacroEditorState.opened.window);
        // The old text is selected and deleted, so the insert that follows has nothing left to mix
        // with; its mode 3 then shows the start of the new text.
        WESetSelection(0, WEGetTextLength(MacroEditWEHandle), 0, MacroEditWEHandle);
        WEDelete(MacroEditWEHandle);
    }
    return AddMacroEditorText(text, 3);
}

void DrawMacroEditorButtons() {
    if (!gMacroEditorState.opened.window) return;
    const PortKeeper in(&gMacroEditorState.opened.window);
    // The whole strip is wiped each time, or a shorter status would leave the end of a longer one
    // standing.
    EraseRect(&gMacroEditorState.extraRect);
    const RGBColor black{0, 0, 0};
    RGBForeColor(&black);
    FrameRect(&gMacroEditorState.extraRect);
    CGrafPtr port = GetWindowPort(gMacroEditorState.opened.window);
    const struct {
        const Rect* rect;
        SInt16 title;
        bool enabled;
    } buttons[] = {
        {&gMacroEditorState.compileRect, kMacroCompileTitle, true},
        {&gMacroEditorState.testRect, kMacroTestTitle, true},
        {&gMacroEditorState.openRect, kMacroOpenTitle, true},
        {&gMacroEditorState.saveTextRect, kMacroSaveTitle, true},
        {&gMacroEditorState.toCommandRect, kMacroToCommandTitle, true},
        {&gMacroEditorState.functionsRect, kMacroFunctionsTitle, true},
    };
    for (const auto& button : buttons) {
        Str255 title;
        GetOrvalisString(kBookmarkButtonTitles, button.title, title);
        const RGBColor ink = button.enabled ? black : RGBColor{0x9999, 0x9999, 0x9999};
        RGBForeColor(&ink);
        Main3DButton(port, button.rect, title, false, 1);
    }
    RGBForeColor(&black);
    // An opacity of 99 or less draws the button in state 1, and 100 in state 0.
    MainUpDownButton(&gMacroEditorState.opacityRect, kOpacityUpPicture, kOpacityDownPicture,
                     SInt16(gMacroEditorState.opacity <= 99 ? 1 : 0), kButtonPictures);
    DrawMacroEditorStatus();
}

// Drops one word at a time from the end, with the blanks, commas and colons before it, until the
// rest fits with its ellipsis. "Compiled: 12 lines, 3 errors" is tried as "Compiled: 12 lines, 3",
// "Compiled: 12 lines", "Compiled: 12" and "Compiled", each with the ellipsis.
std::string FittedMacroEditorStatus(const std::string& status, SInt16 width,
                                    SInt16 (*measure)(const std::string&)) {
    if (measure(status) <= width) return status;
    const std::string ellipsis = "\xC9"; // in the program's characters
    std::string fitted = status;
    for (;;) {
        const size_t blank = fitted.find_last_of(' ');
        // One word is left and did not fit, so nothing is shown. Each pass cuts at a blank and
        // shortens the text, so the loop always gets here or returns a fit.
        if (blank == std::string::npos) return {};
        fitted.resize(blank);
        while (!fitted.empty() && (fitted.back() == ' ' || fitted.back() == ',' || fitted.back() == ':'))
            fitted.pop_back();
        if (!fitted.empty() && measure(fitted + ellipsis) <= width) return fitted + ellipsis;
    }
}

void ShowMacroEditorStatus(const std::string& status) {
    // Kept even while the window is closed, so the strip shows it when the window is next drawn.
    gMacroEditorState.status = status;
    if (gMacroEditorState.opened.window) DrawMacroEditorButtons();
}

void UpdateMacroEditorWindow() {
    if (!gMacroEditorState.opened.window || !MacroEditWEHandle) return;
    const PortKeeper in(&gMacroEditorState.opened.window);
    // The text is drawn first; the strip and the scroll bar follow over their own areas beside it.
    WEUpdate(nullptr, MacroEditWEHandle);
    DrawMacroEditorButtons();
    DrawMacroEditorScrollBar();
}

// Makes the view anew at the port's present size, ignoring the sizes passed in, and puts text,
// styles, selection and scroll back in that order.
void NewMacroEditorWindowSize(SInt16, SInt16) {
    if (!gMacroEditorState.opened.window || !MacroEditWEHandle) return;
    // The line at the top stays at the top, and the text keeps its styles.
    const SInt32 top = GetMacroEditorZeroPositionCharacter();
    SInt32 start = 0, end = 0;
    WEGetSelection(&start, &end, 0, MacroEditWEHandle);
    Handle text = nullptr;
    // Copied because the handle belongs to the view that CreateMacroEditorTextBox is about to
    // dispose.
    PtrToHand(*WEGetText(MacroEditWEHandle), &text, WEGetTextLength(MacroEditWEHandle));
    Handle styles = NewHandle(0);
    // WECopyRange answers non-zero on failure; the styles are then dropped and the text comes back
    // in the editor's own format.
    if (styles &&
        WECopyRange(0, WEGetTextLength(MacroEditWEHandle), nullptr, styles, nullptr, MacroEditWEHandle)) {
        DisposeHandle(styles);
        styles = nullptr;
    }
    gMacroEditorState.currentPos = 0;
    CreateMacroEditorTextBox();
    if (MacroEditWEHandle && text) {
        const PortKeeper in(&gMacroEditorState.opened.window);
        WEInsert(*text, GetHandleSize(text), styles, nullptr, MacroEditWEHandle, 0);
        if (!styles) ApplyFormatToAll();
        // Set only after the insert and any formatting, since both move the selection.
        WESetSelection(start, end, 0, MacroEditWEHandle);
        WECalText(MacroEditWEHandle);
        MacroEditorRecalText();
        MacroEditorScrollToCharacter(top);
    }
    // WEInsert leaves both copies with this function, so they are freed here, also when no new
    // view could be made.
    if (text) DisposeHandle(text);
    if (styles) DisposeHandle(styles);
    Invalidate();
}
