// The search of the search dictionary window: the fields read, the words matching them found in the word
// list or the script, with the search button as its stop.
#include "texttools/search_dict_window.h"

#include "foundation/error_dialog.h"
#include "foundation/window_references.h"
#include "platform/drawing.h"
#include "platform/events.h"
#include "platform/pstring.h"
#include "platform/windows.h"
#include "resource_names.h"
#include "session/prompter_calls.h"
#include "session/session_globals.h"
#include "textengine/text_engine.h"
#include "texttools/search_dict_parts.h"
#include "texttools/search_dictionary.h"
#include "texttools/search_texts.h"
#include "texttools/text_tool_windows.h"

#include <string>

using namespace search_dict;

// The fields are read into the window's state, the search runs, and its count and blank flags are
// kept there. The answer is the count, which is also 0 when there is no text to search.
SInt32 FindReplaceSearchDictionary(MyDialogRec* dialog) {
    if (!dialog) return 0;
    const SInt16 source = SearchedSource();
    if (source == kSourceScript) MeasureScriptText();
    WEReference we = SearchedView();
    const Handle text = source == kSourceScript ? myTextResource : gDictionaryResource;
    if (!we || !text) {
        DoErrorMessageText(kNoListMessage);
        return 0;
    }
    // Each field is stored through FieldSetting before FillSearchDictRecord runs, since that call
    // is handed only the two lengths. The possible-letters field is taken just as typed; the
    // others are cleaned first.
    for (SInt16 field : {kSearchDictAvailableField, kSearchDictRequiredField, kSearchDictPossibleField,
                         kSearchDictNotField, kSearchDictTemplateField}) {
        std::string value = FieldText(field);
        if (field != kSearchDictPossibleField) {
            Str255 cleaned;
            SetPString(cleaned, value);
            // The field is written again only if characters were removed, so the user sees what is
            // really searched for and a field already in order is left alone.
            if (RemoveNonAlphaPlus(cleaned) > 0) {
                value = std::string(PStringView(cleaned));
                SetField(field, value);
            }
        }
        *FieldSetting(field) = value;
    }
    // An item number of 0 means the limit is switched off and gives length 0. Otherwise the length
    // is read from the text of the chosen item, not from its number.
    gSearchDictWindowState.minimumLength =
        gSearchDictWindowState.minimumItem
            ? LengthOfItem(kSearchDictMinimumPopup, PopupChoice(kSearchDictMinimumPopup))
            : 0;
    gSearchDictWindowState.maximumLength =
        gSearchDictWindowState.maximumItem
            ? LengthOfItem(kSearchDictMaximumPopup, PopupChoice(kSearchDictMaximumPopup))
            : 0;
    SearchDictRecord record;
    FillSearchDictRecord(&record, gSearchDictWindowState.minimumLength, gSearchDictWindowState.maximumLength);
    // If the button is missing, the rectangle is empty and no press can fall inside it, so the
    // search simply runs to its end.
    const Rect stopRect = Item(kSearchDictSearchItem) ? Item(kSearchDictSearchItem)->rect : Rect{};
    // The search calls this with its running count; true makes it stop. A press outside the search
    // button does not stop it.
    const auto stopped = [&](SInt32 count) {
        ShowCount(count);
        if (!Button()) return false;
        // The mouse must be read in this window's coordinates, and the port in use before is put
        // back before the search goes on.
        const WindowReference saved = GetPortReference();
        SetPortByReference(kReference);
        Point mouse{};
        GetMouse(&mouse);
        SetPortByReference(saved);
        if (!PtInRect(mouse, &stopRect)) return false;
        // The press that stopped the search is not taken as a new click.
        while (StillDown()) {
        }
        return true;
    };
    // The search changes the selection in the view, so hiliting is held off meanwhile and its old
    // state is put back after.
    const SInt16 savedHiliting = gInhibitWEHiliting;
    gInhibitWEHiliting = 1;
    std::vector<UInt32> masks;
    const SInt32 count = SearchDictionaryText(source, we, &record.options, &masks, stopped);
    gInhibitWEHiliting = savedHiliting;
    // The flags keep the order of the found words; the listing later uses them to write letters
    // made from blanks as capitals.
    gSearchDictWindowState.blankFlags = std::move(masks);
    gSearchDictWindowState.blankFlags.shrink_to_fit();
    gSearchDictWindowState.foundWords = count;
    ShowCount(count);
    // Hiliting was off while the words were selected, so the script's view is made to draw its
    // present selection now, and its scroll position is brought up to date.
    if (source == kSourceScript) {
        SInt32 start = 0, end = 0;
        WEGetSelection(&start, &end, 0, we);
        WESetSelection(start, end, kWESelectRedrawOnly, we);
        GetCurrentScrollPos();
        SetScrollWindowScrolls();
    }
    return count;
}

void NewSearchDictSearch(MyDialogRec* dialog) {
    if (!dialog) return;
    SetSliderValue(0);
    // FillStrip makes as many cells as this count says, so it must be 0 first for the strip to be
    // emptied while the search runs.
    gSearchDictWindowState.foundRanges = 0;
    FillStrip();
    SetTitle(kSearchDictSearchItem, ProgramText(kStopText));
    // The search does not return to the event loop, so the stop title must be pushed to the screen
    // before it starts.
    QDFlushPortBuffer(GetWindowPort(gSearchDictWindowState.opened.window), nullptr);
    FindReplaceSearchDictionary(dialog);
    // The window can be gone by the time the search ends, so its items are touched only if this
    // dialog is still the open one.
    if (dialog != gSearchDictWindowState.opened.dialog) return;
    SetTitle(kSearchDictSearchItem, ProgramText(kSearchText));
    // The ranges are counted only if the search found something. Otherwise a plain selection in
    // the view would pass for one found word.
    gSearchDictWindowState.foundRanges = gSearchDictWindowState.foundWords > 0 ? GetSearchDictWordList() : 0;
    FillStrip();
}
