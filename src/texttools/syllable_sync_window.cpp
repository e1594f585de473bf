// The syllable-sync window itself: opening it in scroll mode and closing it, its figures, its items and
// what each does, the prompter's selection taken as the syllable selection, and colouring the script.
#include "foundation/event_state.h"
#include "foundation/window_registry.h"
#include "session/prompter_state.h"
#include "texttools/syllable_sync.h"
#include "texttools/syllable_sync_window_state.h"

#include "controls/control_drawing.h"
#include "controls/control_hit.h"
#include "controls/control_values.h"
#include "foundation/checked_wrappers.h"
#include "foundation/color_dialog.h"
#include "foundation/error_dialog.h"
#include "foundation/media_movies.h"
#include "foundation/program_strings.h"
#include "foundation/syllable_arrays.h"
#include "foundation/window_references.h"
#include "platform/drawing.h"
#include "platform/memory.h"
#include "platform/pstring.h"
#include "platform/text_encoding.h"
#include "platform/windows.h"
#include "prefs/companion_records.h"
#include "prefs/prefs_changed.h"
#include "prefs/prefs_fields.h"
#include "prefs/prefs_record.h"
#include "resource_names.h"
#include "scroll/text_highlighting.h"
#include "session/playing_media_state.h"
#include "session/prompter_calls.h"
#include "session/session_globals.h"
#include "session/shell_calls.h"
#include "session/syllable_edits.h"
#include "session/tool_window_opening.h"
#include "session/tool_window_opening_state.h"
#include "textengine/text_engine.h"
#include "texttools/text_tool_window_guards.h"
#include "texttools/text_tool_windows.h"

#include <algorithm>

namespace {

// Runs the syllable-sync window on shared state: gSyllableSyncWindowState holds the dialog, the
// switches, the selected range whichSyl1 to whichSyl2 and the offset to stop at, while the
// syllable and line arrays describe the script. A click goes from SyllableSyncWindowClick through
// MouseInSyllableSyncWindow to Act, and Act's result decides whether ShowSelection clamps the
// range and shows it again. Opening needs scroll mode and a measured script, which
// SyllableSyncReady sees to after putting aside the settings that would disturb the work; closing
// ends scroll mode and gives them back. While playing or recording, the stop tests near the end
// compare the text offset or the media's time with the selection.
constexpr WindowReference kReference = kSyllableSyncWindowReference;
constexpr SInt16 kTexts = kProgramTexts;

// The pictures of the arrow buttons: normal, pressed and dimmed, back and forward.
constexpr SInt32 kBackPictures[3] = {265, 266, 269};
constexpr SInt32 kForwardPictures[3] = {267, 268, 270};

// Indexed by item minus kSylLineColor1Item, so the order here must follow the item numbers: two
// for lines, two for words, one for syllables. They are pointers, so a picked colour goes straight
// into the global that holds it.
RGBColor* const kColors[5] = {&gSylLinesColor1Value, &gSylLinesColor2Value, &gSylWordsColor1Value,
                              &gSylWordsColor2Value, &gSylSylsColorValue};

// Null tells Act that the item is no switch and must be something else. InitializeSylSyncButtons
// dereferences the result untested, so each item from kSylTranslucentItem to kSylSyllablesItem
// needs a case here.
bool* SwitchOf(SInt16 item) {
    switch (item) {
    case kSylTranslucentItem:
        return &gSyllableSyncWindowState.translucency.on;
    case kSylLinesItem:
        return &gSyllableSyncWindowState.showLines;
    case kSylWordsItem:
        return &gSyllableSyncWindowState.showWords;
    case kSylSyllablesItem:
        return &gSyllableSyncWindowState.showSyls;
    default:
        return nullptr;
    }
}

MyDialogHandle Dialog() {
    return gSyllableSyncWindowState.opened.dialog;
}

// The text must already be in the controls' encoding, which is why ShowMusicName converts the
// UTF-8 file name to Mac Roman before it calls this.
void SetTitle(SInt16 item, const std::string& title) {
    if (!Dialog()) return;
    Str255 text;
    SetPString(text, title);
    SetMyControlTitle(kReference, Dialog(), item, text);
}

void SetTitleFromList(SInt16 item, SInt16 index) {
    if (!Dialog()) return;
    Str255 text;
    GetOrvalisString(kTexts, index, text);
    SetMyControlTitle(kReference, Dialog(), item, text);
}

void SetTitleFrom(SInt16 item, SInt16 list, SInt16 index) {
    if (!Dialog()) return;
    Str255 text;
    GetOrvalisString(list, index, text);
    SetMyControlTitle(kReference, Dialog(), item, text);
}

// The time's label names its unit, ticks (1/60 s) or seconds.
void ShowTimeUnit() {
    SetTitleFrom(kSylTimeLabelItem, kSyllableTimingTexts,
                 gSyllableSyncWindowState.showTickTime ? kSylTicksLabelText : kSylSecondsLabelText);
}

// The name of the music the times are recorded and played against, or that there is none.
void ShowMusicName() {
    if (!Dialog()) return;
    // Music without a file name is shown like no music at all, so the item is not left blank.
    if (!gTheMusic || gMusicFileName.empty()) {
        SetTitleFrom(kSylMusicNameItem, kSyllableTimingTexts, kSylNoMusicText);
        return;
    }
    SetTitle(kSylMusicNameItem, Utf8ToMacRoman(gMusicFileName));
}

SInt32 Field(SInt32 syllable, SInt16 selector) {
    return SyllableArrayAccessor(mySyllableArray, syllable, selector, myWordLineArray);
}

// "first" or "first/last" when the two differ.
std::string Pair(const std::string& first, const std::string& last, bool both) {
    return both ? first + "/" + last : first;
}

// Items 24 to 30: the offsets, index, counts, word and time of syllables first..last.
void ShowFigures(MyDialogHandle dialog, SInt32 first, SInt32 last) {
    // The start comes from the first syllable and the end from the last, so the two figures bound
    // the whole range in the text.
    SetMyControlTitleByNumber(kReference, dialog, kSylStartItem, Field(first, kSyllableStart));
    SetMyControlTitleByNumber(kReference, dialog, kSylEndItem, Field(last, kSyllableEnd));
    SetTitle(kSylIndexItem,
             first == last ? std::to_string(first) : std::to_string(first) + "-" + std::to_string(last));
    const SInt32 word1 = Field(first, kSyllableWord), word2 = Field(last, kSyllableWord);
    const bool words = word1 != word2;
    // Lines are compared only when the words differ, since syllables of one word count as being on
    // one line. If the range ends in words 2 and 3 of the same line, the word item shows "2/3" but
    // the on-line count stays a single figure.
    const bool lines = words && Field(first, kSyllableLine) != Field(last, kSyllableLine);
    const auto figure = [&](SInt32 syllable, SInt16 selector) {
        return std::to_string(Field(syllable, selector));
    };
    SetTitle(kSylInWordItem, Pair(figure(first, kSyllablesInWord), figure(last, kSyllablesInWord), words));
    SetTitle(kSylOnLineItem, Pair(figure(first, kSyllablesOnLine), figure(last, kSyllablesOnLine), lines));
    SetTitle(kSylWordItem, Pair(std::to_string(word1), std::to_string(word2), words));
    // The times follow the syllables, not the words: two syllables of one word still show two
    // times.
    SetTitle(kSylTimeItem,
             Pair(SylTimeText(Field(first, kSyllableTime), gSyllableSyncWindowState.showTickTime),
                  SylTimeText(Field(last, kSyllableTime), gSyllableSyncWindowState.showTickTime),
                  first != last));
}

// With select true the text selection is moved to the syllables as well. TellSylSyncNewSyl passes
// false because there the text selection is the source, and replacing it would widen or shift what
// was selected.
void ShowSelection(bool select) {
    // The first index is clamped before the second, whose lower bound it is. With 10 syllables, a
    // range of 12 to 15 becomes 9 to 9. With none, the upper bound is held at 0 instead of -1, so
    // the limits handed to std::clamp stay in order.
    gSyllableSyncWindowState.whichSyl1 =
        std::clamp<SInt32>(gSyllableSyncWindowState.whichSyl1, 0, std::max<SInt32>(gTotalSyllables - 1, 0));
    gSyllableSyncWindowState.whichSyl2 =
        std::clamp<SInt32>(gSyllableSyncWindowState.whichSyl2, gSyllableSyncWindowState.whichSyl1,
                           std::max<SInt32>(gTotalSyllables - 1, 0));
    SylSyncSetSyllableValues(Dialog(), mySyllableArray, gSyllableSyncWindowState.whichSyl1,
                             gSyllableSyncWindowState.whichSyl2, select);
}

// The preference and both direction globals change together, so that none of them still holds a
// backward direction. Play needs forward scrolling because it puts its stop at the end of the
// selection.
void SetDirectionForward() {
    ChangePref(PrefChange::kForAMoment, kPrefScrollDirection, 1);
    gWantScrollDir = 1;
    gSaveScrollDir = 1;
}

// Serves playing, the countdown and recording alike. The stop offset is cleared first, so
// SyllableSyncWaitsForStop is false from then on, and the countdown is cancelled before its timer
// can open the taps.
void Stop() {
    gSyllableSyncWindowState.stopThisOffset = -1;
    CancelSyllableCountdown();
    PauseOn();
    finishballs();
    ChangePref(PrefChange::kForAMoment, kPrefHighlightKind, 0);
    // Recolouring recalculates the text and its scroll position, so the position is saved and
    // restored around it. The syllable array is validated here because the taps have just been
    // writing times into it; gRecordingTaps is cleared only afterwards.
    if (gRecordingTaps) {
        SaveScrollPositionandReset();
        RecolorSyllableSyncText();
        RestoreScrollPosition();
        ValidateSyllableArray(mySyllableArray, myWordLineArray, nullptr, 0, -1);
    }
    gRecordingTaps = false;
    // The recording buttons show their own titles again at once, not at the window's next update.
    SetTitleFromList(kSylRecordSelectionItem, kRecordSelectionText);
    SetTitleFromList(kSylRecordAllItem, kRecordAllText);
    // Without a dialog the record is null and nothing is drawn, so Stop can also run when the
    // window is not open.
    for (SInt16 item : {kSylRecordSelectionItem, kSylRecordAllItem})
        if (MyControlItem* record = Dialog() ? ControlFromItemNum(Dialog(), item) : nullptr)
            DrawAMyDialogButton(kReference, Dialog(), record, false, false);
}

// A countdown still running is cancelled first; otherwise its timer would go on to open the taps
// in the middle of playing.
void Play(bool fromStart) {
    CancelSyllableCountdown();
    // The marker is off while the window is open and idle; playing brings back the style saved by
    // SyllableSyncReady, and Stop turns it off again. Only the ball needs setting up before it is
    // used.
    ChangePref(PrefChange::kForAMoment, kPrefHighlightKind, gSyllableSyncWindowState.saveMarkerStyle);
    if (gSyllableSyncWindowState.saveMarkerStyle == kHighlightBall) InitializeBalls();
    SetDirectionForward();
    if (fromStart) {
        ScrollScrollToBeginning(0);
        gSyllableSyncWindowState.stopThisOffset = -1;
    } else {
        ScrollScrollToCharacter(Field(gSyllableSyncWindowState.whichSyl1, kSyllableStart), 1);
        // A text offset, not a syllable index. SyllableSyncStopPassed wants it exceeded: with an
        // end of 48, offset 48 still plays and 49 stops.
        gSyllableSyncWindowState.stopThisOffset = Field(gSyllableSyncWindowState.whichSyl2, kSyllableEnd);
    }
    // Scrolling is released only after the place and the stop offset are set, so it starts from
    // the right syllable and is measured against the new stop.
    PauseOff(0);
    // The movie plays from the text's time at the cue as the music does, whatever paces the scroll.
    MediaToTextAtCue(true, false);
}

// Joining and splitting change the number of syllables, so colours and count are both out of date.
// The figures of the selection are not renewed here: Act returns true after this, and
// ShowSelection does it with clamped indexes.
void AfterRestructure() {
    if (ScrollWEHandle) RecolorSyllableSyncText();
    GetCurrentScrollPos();
    if (Dialog()) {
        SetMyControlTitleByNumber(kReference, Dialog(), kSylSyllableCountItem, gTotalSyllables);
        UpdateMyDialogWindow(kReference, Dialog(), 0);
    }
}

// The item must lie between kSylLineColor1Item and kSylSyllableColorItem, as Act checks, or the
// table is read out of bounds. The dialog works on a copy, so the global keeps its colour when the
// dialog returns false.
void PickColor(SInt16 item) {
    RGBColor* target = kColors[item - kSylLineColor1Item];
    RGBColor chosen = *target;
    if (!GetColorDialog(22, &chosen)) return;
    *target = chosen;
    // The control takes pointers to SInt32, while the channels of an RGBColor are 16 bits wide, so
    // they are widened into locals first.
    const SInt32 r = chosen.red, g = chosen.green, b = chosen.blue;
    ExternalSetMyControlValues(kReference, Dialog(), item, &r, &g, &b);
    // The comparisons rely on the item order lines, words, syllables. The text is recoloured only
    // when the kind whose colour changed is being shown.
    const bool shown = item <= kSylLineColor2Item   ? gSyllableSyncWindowState.showLines
                       : item <= kSylWordColor2Item ? gSyllableSyncWindowState.showWords
                                                    : gSyllableSyncWindowState.showSyls;
    if (ScrollWEHandle && shown) RecolorSyllableSyncText();
}

// The action of one item; false when it leaves the selection as it is.
bool Act(SInt16 item, UInt16 modifiers) {
    switch (item) {
    case kSylStopItem:
        Stop();
        return true;
    case kSylPlaySelectionItem:
    case kSylPlayAllItem:
        Play(item == kSylPlayAllItem);
        return true;
    case kSylRecordSelectionItem:
    case kSylRecordAllItem:
        // A press during the countdown or while taps are being recorded does nothing, so a
        // recording cannot be started over itself. The false result keeps ShowSelection from
        // selecting text over what the recording has just prepared.
        if (SylCountdownSecondsLeft() == 0 && !gRecordingTaps) StartSyllableRecording(item);
        return false;
    case kSylJoinItem:
        // The indexes go by address because joining renumbers the syllables and the selection has
        // to follow.
        SylJoinSelection(&gSyllableSyncWindowState.whichSyl1, &gSyllableSyncWindowState.whichSyl2);
        AfterRestructure();
        return true;
    case kSylSplitItem: {
        SInt32 start = 0, end = 0;
        if (ScrollWEHandle) WEGetSelection(&start, &end, 0, ScrollWEHandle);
        // An empty text selection gives nothing to split. Without a scroll text both offsets stay
        // 0 and leave by the same way.
        if (start >= end) return true;
        SylSplitRange(start, end, &gSyllableSyncWindowState.whichSyl1, &gSyllableSyncWindowState.whichSyl2);
        AfterRestructure();
        return true;
    }
    case kSylTimeUnitItem:
        gSyllableSyncWindowState.showTickTime = !gSyllableSyncWindowState.showTickTime;
        // The button names the unit that a press would switch to, the opposite of the label: while
        // ticks are shown it offers seconds.
        SetTitleFromList(kSylTimeUnitItem,
                         gSyllableSyncWindowState.showTickTime ? kShowSecondsText : kShowTicksText);
        ShowTimeUnit();
        ShowSelection(false);
        return false;
    case kSylMusicItem:
        // The prompter fills the screen while the window is open, its menus out of reach: the music is
        // chosen here, with the playing or recording stopped first.
        Stop();
        DoOpenMusic();
        return true;
    case kSylEarlierItem:
        SylMakeEarlier(gSyllableSyncWindowState.whichSyl1, gSyllableSyncWindowState.whichSyl2, modifiers);
        return true;
    case kSylLaterItem:
        SylMakeLater(gSyllableSyncWindowState.whichSyl1, gSyllableSyncWindowState.whichSyl2, modifiers);
        return true;
    default:
        break;
    }
    if (bool* setting = SwitchOf(item)) {
        *setting = !*setting;
        ExternalSetMyControlChecked(kReference, Dialog(), item, *setting);
        // Translucency changes the window and not the script, so the text needs neither new
        // colours nor a new selection.
        if (item == kSylTranslucentItem) {
            SetWindowAlpha(gSyllableSyncWindowState.opened.window, *setting ? 0.5f : 1.0f);
            return false;
        }
        // Recolouring leaves the text selection empty at offset 0; returning true has the caller
        // select the syllables again.
        if (ScrollWEHandle) RecolorSyllableSyncText();
        return true;
    }
    if (item >= kSylLineColor1Item && item <= kSylSyllableColorItem) {
        PickColor(item);
        return true;
    }
    // kSylLaterItem ends this range but never gets here, because the switch above has already
    // returned for it. The range test must therefore stay after the switch.
    if (item >= kSylPreviousSyllableItem && item <= kSylLaterItem) {
        SylMoveSelection(item, modifiers, &gSyllableSyncWindowState.whichSyl1,
                         &gSyllableSyncWindowState.whichSyl2);
        return true;
    }
    return false;
}

SInt16 ItemAt(MyDialogHandle dialog, Point point) {
    return MyControlItemAt(dialog, point);
}

// Returns false in every case, so that a caller can show the message and refuse in one statement.
bool Refuse(SInt16 text) {
    Str255 message;
    GetOrvalisString(kTexts, text, message);
    DoErrorMessage(message);
    return false;
}

// On success scroll mode is left on, which OpenSyllableSyncWindow relies on to tell that this
// stage was passed.
bool ReadyToOpen() {
    if (!RegisteredWindowPtr(kPrompterWindowReference) || !ScrollWEHandle) return Refuse(kNoScrollText);
    // Here -1 marks lines that have not been counted yet.
    if (gTotalLines == -1) gTotalLines = WECountLines(ScrollWEHandle);
    StartScroll(1);
    if (gShow.mode != kScrollOn) return Refuse(kNoScrollText);
    // Measuring is done only when an array is missing, and the result is tested again because a
    // script may still yield no syllables.
    if (!mySyllableArray || !myWordLineArray) MeasureAndValidateScriptText();
    if (!mySyllableArray || !myWordLineArray || gTotalSyllables <= 0) {
        // Scroll mode was turned on above, so this refusal has to end it; the earlier ones come
        // before it is on.
        StopScroll();
        return Refuse(kNoSyllablesText);
    }
    return true;
}

} // namespace

// Tells whether the music, or the movie when there is no music, has gone beyond the time of the
// last syllable to be played. While taps are recorded the answer is false, as those times are
// still being made.
bool SylSyncMediaPlayedPast() {
    if (!gSyllableSyncWindowState.opened.dialog || gRecordingTaps || !mySyllableArray || gTotalSyllables <= 0)
        return false;
    Movie media = gTheMusic ? gTheMusic : gTheMovie;
    const double perTick = gTheMusic ? gMusicTimePerTick : gMovieTimePerTick;
    // The scale is a divisor below, so a zero or negative one ends the test here.
    if (!media || perTick <= 0) return false;
    // Finished media counts as past: its time no longer grows and might never exceed that of the
    // last syllable.
    if (IsMovieDone(media)) return true;
    // Without a stop offset the whole text is playing and the final syllable counts; otherwise it
    // is the last one selected.
    const SInt32 last = gSyllableSyncWindowState.stopThisOffset == -1 ? gTotalSyllables - 1
                                                                      : gSyllableSyncWindowState.whichSyl2;
    // With 10 media units per tick, a media time of 1250 is 125 ticks, which is past a syllable
    // timed at 120. Exactly 120 is not yet past.
    return GetMediaTime(media) / perTick > Field(last, kSyllableTime);
}

// Decides whether reaching the end of the text may stop the scroll. With media playing it may not
// until the last syllable's time is over, or the sound would be cut off.
bool SylSyncEndOfTextStops() {
    if (!gSyllableSyncWindowState.opened.dialog || !mySyllableArray || gTotalSyllables <= 0) return true;
    // Syllables are numbered from 0, so with 40 of them the last tap is number 39 and recording is
    // complete at 40.
    if (gRecordingTaps) return gSylWaitingForThisTap >= gTotalSyllables;
    if (!gTheMusic && !gTheMovie) return true;
    return SylSyncMediaPlayedPast();
}

// Lays the plain text colour over the whole script first, which wipes older highlighting, and then
// adds the kinds that are switched on. The text selection is lost on the way and ends empty at
// offset 0.
void RecolorSyllableSyncText() {
    WEReference we = ScrollWEHandle;
    if (!we) return;
    WESetSelection(0, WEGetTextLength(we), 0, we);
    // Recalculation is held back while the whole text is restyled. The former setting is kept and
    // put back, in case it was already held back before.
    const SInt16 inhibited = WEFeatureFlag(weFInhibitRecal, 1, we);
    WETextStyle style;
    style.color = GetPref(gThePreferences, kPrefPrompterFormat).textColor;
    WESetStyle(weDoColor, &style, we);
    WEFeatureFlag(weFInhibitRecal, inhibited, we);
    WESetSelection(0, 0, 0, we);
    // From the widest kind to the narrowest: where they cover the same text the later colour wins,
    // so syllables stay visible within words and lines.
    if (gSyllableSyncWindowState.showLines) HighlightLines(myWordLineArray, we);
    if (gSyllableSyncWindowState.showWords) HighlightWords(myWordLineArray, we);
    if (gSyllableSyncWindowState.showSyls) HighlightSyllables(mySyllableArray, we, 0, -1);
    ScrollRecalText();
    GetCurrentScrollPos();
    // The colours were given quietly: show them all at once.
    UpdateScrollWindow();
}

// Both indexes must be valid syllables with first not above last; ShowSelection clamps them before
// it calls this.
void SylSyncSetSyllableValues(MyDialogHandle dialog, SyllableHdl syllables, SInt32 first, SInt32 last,
                              bool select) {
    if (!dialog || !syllables || gTotalSyllables <= 0) return;
    ShowFigures(dialog, first, last);
    if (ScrollWEHandle) {
        WEActivate(ScrollWEHandle);
        if (select)
            WESetSelection(Field(first, kSyllableStart), Field(last, kSyllableEnd), 0, ScrollWEHandle);
        WEFeatureFlag(weFAutoScroll, 1, ScrollWEHandle);
        GetCurrentScrollPos();
    }
}

// Shows the figures of one tapped syllable without touching whichSyl1, whichSyl2 or the text
// selection, so the chosen range survives the recording. The port is flushed at once so that the
// figures keep up with the taps.
void SylSyncShowTapped(SInt32 syllable) {
    if (!gSyllableSyncWindowState.opened.dialog || !mySyllableArray || syllable < 0 ||
        syllable >= gTotalSyllables)
        return;
    ShowFigures(gSyllableSyncWindowState.opened.dialog, syllable, syllable);
    if (gSyllableSyncWindowState.opened.window)
        QDFlushPortBuffer(GetWindowPort(gSyllableSyncWindowState.opened.window), nullptr);
}

void InitializeSylSyncButtons(MyDialogHandle dialog) {
    if (!dialog) return;
    for (SInt16 item = kSylTranslucentItem; item <= kSylSyllablesItem; ++item)
        ExternalSetMyControlChecked(kReference, dialog, item, *SwitchOf(item));
    for (SInt16 item = kSylLineColor1Item; item <= kSylSyllableColorItem; ++item) {
        SetMyControlKind(kReference, dialog, item, kMyIndicatorLight, 0);
        const RGBColor& c = *kColors[item - kSylLineColor1Item];
        const SInt32 r = c.red, g = c.green, b = c.blue;
        ExternalSetMyControlValues(kReference, dialog, item, &r, &g, &b);
    }
    SetMyControlTitleByNumber(kReference, dialog, kSylLineCountItem, gTotalLines);
    SetMyControlTitleByNumber(kReference, dialog, kSylWordCountItem, gTotalWords);
    SetMyControlTitleByNumber(kReference, dialog, kSylSyllableCountItem, gTotalSyllables);
    for (SInt16 item = kSylFirstTextItem; item <= kSylTimeUnitItem; ++item)
        ExternalSetMyControlChecked(kReference, dialog, item, true);
    // The range may be left from an earlier, longer script: if it starts at 50 and there are now
    // 40 syllables, both ends go back to the first.
    if (gSyllableSyncWindowState.whichSyl1 >= gTotalSyllables)
        gSyllableSyncWindowState.whichSyl1 = gSyllableSyncWindowState.whichSyl2 = 0;
    // Hidden before they get their pictures: items without a place would draw theirs in the corner.
    for (SInt16 item = kSylFirstUnplacedItem; item <= kSylLastUnplacedItem; ++item)
        MyHideControl(kReference, dialog, item, true);
    for (SInt16 item = kSylPreviousSyllableItem; item <= kSylLaterItem; ++item) {
        SetMyControlKind(kReference, dialog, item, kMyPictureButton, 0);
        // The direction comes from the item number's parity: an even item gets 265, 266 and 269,
        // an odd one 267, 268 and 270. Renumbering these items by an odd amount would swap all the
        // arrows.
        const SInt32* pictures = item % 2 == 0 ? kBackPictures : kForwardPictures;
        ExternalSetMyControlValues(kReference, dialog, item, &pictures[0], &pictures[1], &pictures[2]);
    }
    SetTitleFromList(kSylTimeUnitItem,
                     gSyllableSyncWindowState.showTickTime ? kShowSecondsText : kShowTicksText);
    ShowTimeUnit();
    ShowMusicName();
    SetTitleFromList(kSylRecordSelectionItem, kRecordSelectionText);
    SetTitleFromList(kSylRecordAllItem, kRecordAllText);
    ShowSelection(true);
}

void OpenSyllableSyncWindow() {
    // The second test catches a call made while the window is still being opened, when its pointer
    // is not yet set.
    if (gSyllableSyncWindowState.opened.window || gOpeningToolWindow[kReference]) return;
    // Ready (scroll mode on, which only a ready window leaves on) but the window could not be made: scroll
    // mode and the settings are given back as when it closes.
    if (!OpenToolWindow(kReference) && gShow.mode == kScrollOn) CloseSyllableSyncWindow(1);
}

// Saves the settings before changing them, and undoes the changes itself when ReadyToOpen refuses.
// On success they stay changed until CloseSyllableSyncWindow.
bool SyllableSyncReady() {
    // What the window changes for its work, given back when it closes.
    gSyllableSyncWindowState.saveMarkerStyle = GetPref(gThePreferences, kPrefHighlightKind);
    gSyllableSyncWindowState.saveLoop = GetPref(gThePreferences, kPrefLoopingText);
    const SInt16 savedMusicLoop = GetPref(gThePreferences, kPrefMusicLoops);
    ChangePref(PrefChange::kForAMoment, kPrefHighlightKind, 0);
    // Looping text is taken off before ReadyToOpen, which may measure the script.
    if (gSyllableSyncWindowState.saveLoop) {
        ChangePref(PrefChange::kForAMoment, kPrefLoopingText, 0);
        ChangePref(PrefChange::kForAMoment, kPrefMusicLoops, 0);
        RemoveScrollLoopingText();
    }
    if (ReadyToOpen()) return true;
    ChangePref(PrefChange::kForAMoment, kPrefHighlightKind, gSyllableSyncWindowState.saveMarkerStyle);
    if (gSyllableSyncWindowState.saveLoop) {
        ChangePref(PrefChange::kForAMoment, kPrefLoopingText, gSyllableSyncWindowState.saveLoop);
        ChangePref(PrefChange::kForAMoment, kPrefMusicLoops, savedMusicLoop);
        AddScrollLoopingText();
    }
    return false;
}

bool SetUpSyllableSyncWindow(WindowPtr) {
    InitializeSylSyncButtons(gSyllableSyncWindowState.opened.dialog);
    RecolorSyllableSyncText();
    return true;
}

// A nonzero argument is handed on as the window being gone already, as when it could not be made.
// The first test stops a second call from running the restoring steps while a close is under way.
void CloseSyllableSyncWindow(SInt16 alreadyGone) {
    if (gClosingToolWindow[kReference]) return;
    CloseToolWindow(kReference, alreadyGone != 0);
    // The window works only in scroll mode, which ends with it; what it changed for its work is given back.
    StopScroll();
    ChangePref(PrefChange::kForAMoment, kPrefHighlightKind, gSyllableSyncWindowState.saveMarkerStyle);
    // Looping text is added only if it was on before and is off now, so that it is not added
    // twice.
    if (gSyllableSyncWindowState.saveLoop && !GetPref(gThePreferences, kPrefLoopingText)) {
        ChangePref(PrefChange::kForAMoment, kPrefLoopingText, 1);
        ChangePref(PrefChange::kForAMoment, kPrefMusicLoops, 1);
        AddScrollLoopingText();
    }
    finishballs();
}

// Leaves nothing running for a window that is gone: no countdown timer, no stop offset to wait for
// and no taps expected.
void TearDownSyllableSyncWindow() {
    CancelSyllableCountdown();
    gSyllableSyncWindowState.stopThisOffset = -1;
    gRecordingTaps = false;
}

// An item of 0 means a real click, whose item is found from the point and tracked; any other value
// runs that item's action directly, without tracking.
bool MouseInSyllableSyncWindow(const EventRecord& event, MyDialogHandle dialog, Point where, SInt16 item) {
    if (!dialog || dialog != gSyllableSyncWindowState.opened.dialog) return false;
    const bool pressed = item != 0;
    if (!pressed) {
        item = ItemAt(dialog, where);
        MyControlItem* record = ControlFromItemNum(dialog, item);
        if (!record) return false;
        if (TrackAMyDialogButton(kReference, dialog, gHasfocus, &event, record, where) == 0) return false;
        // The window may have closed while the button was held.
        if (dialog != gSyllableSyncWindowState.opened.dialog) return false;
    }
    // Closing is handled ahead of Act and returns at once, since nothing after it may use the
    // dialog.
    if (item == kSylCloseItem) {
        CloseSyllableSyncWindow(0);
        return false;
    }
    // The dialog is tested again after the action, which may have closed the window.
    if (Act(item, event.modifiers) && gSyllableSyncWindowState.opened.dialog) ShowSelection(true);
    // An item pressed without a click (Stop, as playing reaches the end of the selection) shows what its
    // action drew now: the window gets no update for it, and a click's is shown by the click's dispatch.
    if (pressed && gSyllableSyncWindowState.opened.window)
        QDFlushPortBuffer(GetWindowPort(gSyllableSyncWindowState.opened.window), nullptr);
    return false;
}

// Takes the prompter's text selection over as the syllable range by turning its two offsets into
// the syllables nearest to them. A bare caret has equal offsets and so gives a single syllable.
void TellSylSyncNewSyl() {
    if (!gSyllableSyncWindowState.opened.dialog || !ScrollWEHandle || !mySyllableArray) return;
    SInt32 start = 0, end = 0;
    WEGetSelection(&start, &end, 0, ScrollWEHandle);
    gSyllableSyncWindowState.whichSyl1 =
        SyllableArrayAccessor(mySyllableArray, start, kNearestSyllableOfWord, myWordLineArray);
    gSyllableSyncWindowState.whichSyl2 =
        SyllableArrayAccessor(mySyllableArray, end, kNearestSyllableOfWord, myWordLineArray);
    // Keeps the range in order, falling back to one syllable if the end maps to an earlier one
    // than the start.
    if (gSyllableSyncWindowState.whichSyl2 < gSyllableSyncWindowState.whichSyl1)
        gSyllableSyncWindowState.whichSyl2 = gSyllableSyncWindowState.whichSyl1;
    WEFeatureFlag(weFAutoScroll, 0, ScrollWEHandle);
    ShowSelection(false);
    UpdateMyDialogWindow(kReference, gSyllableSyncWindowState.opened.dialog, 0);
}

// The music is named once its chooser has closed, outside any event of this window: no update of the
// window shows the name drawn, so it is shown now.
void SylSyncShowMusic() {
    if (!gSyllableSyncWindowState.opened.dialog) return;
    ShowMusicName();
    if (gSyllableSyncWindowState.opened.window)
        QDFlushPortBuffer(GetWindowPort(gSyllableSyncWindowState.opened.window), nullptr);
}

// Erases from the top of the item after itemIndex down to the bottom of the dialog. With 30 items,
// 11 erases from the top of item 12, while 30 has no item after it and erases everything. The
// caller's drawing port is put back at the end.
void EraseSyllableSyncWindow(SInt16 windowReference, MyDialogHandle dialog, SInt16 itemIndex) {
    if (!dialog) return;
    const WindowReference saved = GetPortReference();
    SetPortByReference(WindowReference(windowReference));
    Rect area = dialog->bounds;
    Rect item{};
    if (itemIndex + 1 <= CountMyControls(dialog)) {
        GetMyControlRect(dialog, SInt16(itemIndex + 1), &item, true);
        area.top = item.top;
    }
    EraseRect(&area);
    SetPortByReference(saved);
}

void UpdateSyllableSyncWindow() {
    if (!gSyllableSyncWindowState.opened.dialog || !gSyllableSyncWindowState.opened.window) return;
    // The whole window: past the last item there is none to start from.
    EraseSyllableSyncWindow(kReference, gSyllableSyncWindowState.opened.dialog,
                            CountMyControls(gSyllableSyncWindowState.opened.dialog));
    UpdateMyDialogWindow(kReference, gSyllableSyncWindowState.opened.dialog, 0);
}

void NewSyllableSyncWindowSize(SInt16, SInt16) {}

// Offsets in the text start at 0, so -1 is free to mean that no stop is set.
bool SyllableSyncWaitsForStop() {
    return gSyllableSyncWindowState.stopThisOffset != -1;
}

// Ask only while SyllableSyncWaitsForStop is true: against the -1 of no stop, every forward offset
// would count as passed. The stop offset itself is not past it, and a direction of 0 never passes.
bool SyllableSyncStopPassed(SInt32 offset, SInt16 direction) {
    return (direction > 0 && offset > gSyllableSyncWindowState.stopThisOffset) ||
           (direction < 0 && offset < gSyllableSyncWindowState.stopThisOffset);
}

// The event handed on is the global curEvent, from which the modifier keys are read; the 0 marks a
// real click whose item has yet to be found.
void SyllableSyncWindowClick(const PlatformEvent&, Point point) {
    if (gSyllableSyncWindowState.opened.dialog)
        MouseInSyllableSyncWindow(curEvent, gSyllableSyncWindowState.opened.dialog, point, 0);
}
