// A window whose state its feature keeps in one record: the row names the record, the row's window, screen,
// controls, focus and hidden flag are fields of it, the names the program reads are the record's fields, and
// its folder's reset puts the record back to its start while keeping the window it has open.
#include "program_fixture.h"

#include "ebook/ebook_globals_reset.h"
#include "ebook/format_palette_state.h"
#include "effects/effects_globals_reset.h"
#include "effects/mandala_editor_state.h"
#include "effects/overlay_editor_state.h"
#include "foundation/window_registry.h"
#include "foundation/window_translucency.h"
#include "macros/command_window_state.h"
#include "macros/functions_window_state.h"
#include "macros/key_equiv_window_state.h"
#include "macros/macro_editor_state.h"
#include "macros/macro_monitor_state.h"
#include "macros/macro_services.h"
#include "macros/macros_globals_reset.h"
#include "media/cue_light_window_state.h"
#include "media/media_globals_reset.h"
#include "media/media_queue_window_state.h"
#include "media/music_player_control.h"
#include "media/music_player_window_state.h"
#include "media/record_window_state.h"
#include "platform/windows.h"
#include "support/window_record_row.h"
#include "texttools/color_chart_window_state.h"
#include "texttools/find_replace_window_state.h"
#include "texttools/find_style_window_state.h"
#include "texttools/help_window_state.h"
#include "texttools/hypertext_window.h"
#include "texttools/hypertext_window_state.h"
#include "texttools/search_dict_window_state.h"
#include "texttools/syllable_sync_window_state.h"
#include "texttools/text_merge_window_state.h"
#include "texttools/texttools_globals_reset.h"

#include <cstdint>
#include <map>

namespace {

class WindowStateRecords : public ProgramTest {
  protected:
    void SetUp() override {
        ProgramTest::SetUp();
        UseScript("Good evening.\r");
        Start();
    }
};

TEST_F(WindowStateRecords, TheRecordWindowsRowNamesItsRecordAndPointsIntoIt) {
    RecordWindowState* state = RegisteredWindowState<RecordWindowState>(kRecordWindowReference);
    ASSERT_EQ(state, &gRecordWindowState);
    // Asked for as another type, or of a window whose row names none, there is none.
    EXPECT_EQ(RegisteredWindowState<Translucency>(kRecordWindowReference), nullptr);
    EXPECT_EQ(RegisteredWindowState<RecordWindowState>(kCommandWindowReference), nullptr);

    const WindowEntry* row = RegisteredWindow(kRecordWindowReference);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->window, &state->opened.window);
    EXPECT_EQ(row->device, &state->opened.device);
    EXPECT_EQ(row->dialog, &state->opened.dialog);
    EXPECT_EQ(row->lastFocus, &state->lastFocus);
    EXPECT_EQ(row->opening.hidden, &state->translucency.hidden);

    // The names read elsewhere are its fields.
    gRecordWindowState.size = 2;
    gRecordWindowState.micVolume = 40;
    gRecordWindowState.translucency.wait = 7;
    EXPECT_EQ(state->size, 2);
    EXPECT_EQ(state->micVolume, 40);
    EXPECT_EQ(state->translucency.wait, 7);
}

TEST_F(WindowStateRecords, TheRecordWindowOpensIntoItsRecordHalfSeeThroughWhenTranslucent) {
    gRecordWindowState.translucency.on = true;
    OpenRegisteredWindow(kRecordWindowReference);
    WindowPtr window = RegisteredWindowPtr(kRecordWindowReference);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(gRecordWindowState.opened.window, window);
    EXPECT_EQ(gRecordWindowState.opened.window, window);
    EXPECT_NE(gRecordWindowState.opened.dialog, nullptr);
    EXPECT_EQ(RegisteredDialog(kRecordWindowReference), gRecordWindowState.opened.dialog);
    EXPECT_FLOAT_EQ(GetWindowAlpha(window), 0.5f);

    // The reset puts every value back and keeps the open window, which its closing disposes of.
    gRecordWindowState.size = 3;
    gRecordWindowState.shownSecond = 12;
    gRecordWindowState.lastFocus = 5;
    ResetMediaGlobals();
    EXPECT_EQ(gRecordWindowState.opened.window, window);
    EXPECT_NE(gRecordWindowState.opened.dialog, nullptr);
    EXPECT_EQ(gRecordWindowState.size, 0);
    EXPECT_EQ(gRecordWindowState.shownSecond, UINT32_MAX);
    EXPECT_EQ(gRecordWindowState.lastFocus, 0);
    EXPECT_FALSE(gRecordWindowState.translucency.on);
    EXPECT_EQ(gRecordWindowState.movieRate, 65536);

    EXPECT_TRUE(CloseRegisteredWindow(kRecordWindowReference));
    EXPECT_EQ(gRecordWindowState.opened.window, nullptr);
    EXPECT_EQ(gRecordWindowState.opened.dialog, nullptr);
}

// Every window's Translucent box is the same record, the one its row points into.
TEST_F(WindowStateRecords, TheCommandWindowsTranslucentBoxIsOneRecord) {
    gCommandWindowState.translucency.on = true;
    gCommandWindowState.translucency.wait = 4;
    gCommandWindowState.translucency.hidden = true;
    EXPECT_TRUE(gCommandWindowState.translucency.on);
    EXPECT_EQ(gCommandWindowState.translucency.wait, 4);
    EXPECT_TRUE(gCommandWindowState.translucency.hidden);
    EXPECT_EQ(RegisteredWindow(kCommandWindowReference)->opening.hidden,
              &gCommandWindowState.translucency.hidden);
}

TEST_F(WindowStateRecords, TheLargestWindowsRowsNameTheirRecords) {
    ExpectRowNamesRecord(kTextMergeWindowReference, gTextMergeWindowState);
    ExpectRowNamesRecord(kSpirographWindowReference, gMandalaEditorState);
    ExpectRowNamesRecord(kSearchDictWindowReference, gSearchDictWindowState);
    ExpectRowNamesRecord(kFormatPalWindowReference, gFormatPaletteState);
    ExpectRowNamesRecord(kHypertextWindowReference, gHypertextWindowState);
    ExpectRowNamesRecord(kFindReplaceWindowReference, gFindReplaceWindowState);
    ExpectRowNamesRecord(kHelpWindowReference, gHelpWindowState);
    ExpectRowNamesRecord(kSyllableSyncWindowReference, gSyllableSyncWindowState);
    ExpectRowNamesRecord(kFindStyleWindowReference, gFindStyleWindowState);
    ExpectRowNamesRecord(kColorChartWindowReference, gColorChartWindowState);
    ExpectRowNamesRecord(kMediaQueueWindowReference, gMediaQueueWindowState);
    ExpectRowNamesRecord(kCueLightWindowReference, gCueLightWindowState);
    ExpectRowNamesRecord(kOverlayWindowReference, gOverlayEditorState);
    ExpectRowNamesRecord(kMusicPlayerWindowReference, gMusicPlayerWindowState);
    EXPECT_EQ(RegisteredWindow(kHypertextWindowReference)->lastFocus, &gHypertextWindowState.lastFocus);
    EXPECT_EQ(RegisteredWindow(kFindReplaceWindowReference)->lastFocus, &gFindReplaceWindowState.lastFocus);
    // The drawer's row names the window's record too, its window and screen being fields of it.
    EXPECT_EQ(RegisteredWindowState<HypertextWindowState>(kHypertextDrawerWindowReference),
              &gHypertextWindowState);
    EXPECT_EQ(RegisteredWindow(kHypertextDrawerWindowReference)->window,
              &gHypertextWindowState.drawer.window);
    EXPECT_EQ(RegisteredWindow(kHypertextDrawerWindowReference)->device,
              &gHypertextWindowState.drawer.device);
    // The macro windows' rows: the command window's is built from item lists, the four others are not.
    ExpectRowNamesRecord(kMacroEditorWindowReference, gMacroEditorState);
    ExpectRowNamesRecord(kFunctionsWindowReference, gFunctionsWindowState);
    ExpectRowNamesRecord(kMacroMonitorWindowReference, gMacroMonitorState);
    ExpectRowNamesRecord(kKeyEquivWindowReference, gKeyEquivWindowState);
    ExpectRowNamesRecord(kCommandWindowReference, gCommandWindowState);
    EXPECT_EQ(RegisteredWindow(kCommandWindowReference)->lastFocus, &gCommandWindowState.lastFocus);
    // No two rows name one record (a row copied from another and left naming its record would open its
    // window into the other's), but for the hypertext drawer, whose window is a field of the hypertext
    // window's record.
    std::map<const void*, WindowReference> named;
    for (const WindowReference reference : kWindowReferences) {
        const WindowEntry* row = RegisteredWindow(reference);
        if (!row || !row->state.record || reference == kHypertextDrawerWindowReference) continue;
        const auto [first, added] = named.emplace(row->state.record, reference);
        EXPECT_TRUE(added) << "window " << int(reference) << " names the record of window "
                           << int(first->second);
    }
    EXPECT_GE(named.size(), 19u);
}

// Every row of the program's windows that names a record has its window and screen: a record whose
// `opened` is misspelt leaves them to nothing (only the added windows' rows get the registry's own).
TEST_F(WindowStateRecords, EveryRowNamingARecordHasItsWindowAndScreen) {
    int rows = 0;
    for (const WindowReference reference : kWindowReferences) {
        const WindowEntry* row = RegisteredWindow(reference);
        if (!row || !row->state.record) continue;
        SCOPED_TRACE(int(reference));
        ++rows;
        EXPECT_NE(row->window, nullptr);
        EXPECT_NE(row->device, nullptr);
    }
    EXPECT_GE(rows, 26);
}

// The macros' reset puts the macro windows' records back to their start values, keeping the windows open.
TEST_F(WindowStateRecords, TheMacrosResetPutsTheWindowsRecordsBackAndKeepsThemOpen) {
    OpenRegisteredWindow(kCommandWindowReference);
    OpenRegisteredWindow(kKeyEquivWindowReference);
    WindowPtr command = RegisteredWindowPtr(kCommandWindowReference);
    WindowPtr keys = RegisteredWindowPtr(kKeyEquivWindowReference);
    ASSERT_NE(command, nullptr);
    ASSERT_NE(keys, nullptr);
    gCommandWindowState.autoDismiss = 1;
    gCommandWindowState.translucency.on = true;
    gKeyEquivWindowState.offsetX = 9;
    gKeyEquivWindowState.opacity = 40;
    gMacroEditorState.status = "Compiled";
    gMacroEditorState.mouseTextPosAtClick = 12;
    gFunctionsWindowState.listSelect = 3;
    gFunctionsWindowState.searchText = "scroll";
    gMacroMonitorState.inspectOn = 1;
    gMacroMonitorState.nextLines[2][0] = 1;
    ResetMacroGlobals();
    EXPECT_EQ(gCommandWindowState.opened.window, command);
    EXPECT_NE(gCommandWindowState.opened.dialog, nullptr);
    EXPECT_EQ(gCommandWindowState.autoDismiss, 0);
    EXPECT_FALSE(gCommandWindowState.translucency.on);
    EXPECT_EQ(gKeyEquivWindowState.opened.window, keys);
    EXPECT_EQ(gKeyEquivWindowState.offsetX, 0);
    EXPECT_EQ(gKeyEquivWindowState.opacity, 100);
    EXPECT_EQ(gMacroEditorState.status, "");
    EXPECT_EQ(gMacroEditorState.mouseTextPosAtClick, -1);
    EXPECT_EQ(gFunctionsWindowState.listSelect, 0);
    EXPECT_EQ(gFunctionsWindowState.searchText, "");
    EXPECT_EQ(gMacroMonitorState.inspectOn, 0);
    EXPECT_EQ(gMacroMonitorState.nextLines[2][0], 0);
    EXPECT_TRUE(CloseRegisteredWindow(kCommandWindowReference));
    EXPECT_EQ(gCommandWindowState.opened.window, nullptr);
    EXPECT_TRUE(CloseRegisteredWindow(kKeyEquivWindowReference));
    EXPECT_EQ(gKeyEquivWindowState.opened.window, nullptr);
}

// Each folder's reset puts its records back to their start values, the open mandala editor, find window,
// hypertext window and its drawer kept.
TEST_F(WindowStateRecords, TheResetsPutTheRecordsBackAndKeepTheOpenWindow) {
    OpenRegisteredWindow(kSpirographWindowReference);
    WindowPtr window = RegisteredWindowPtr(kSpirographWindowReference);
    ASSERT_NE(window, nullptr);
    OpenRegisteredWindow(kHypertextWindowReference);
    OpenHypertextDrawerWindow();
    WindowPtr hypertext = RegisteredWindowPtr(kHypertextWindowReference);
    WindowPtr drawer = RegisteredWindowPtr(kHypertextDrawerWindowReference);
    ASSERT_NE(hypertext, nullptr);
    ASSERT_NE(drawer, nullptr);
    EXPECT_TRUE(gHypertextWindowState.showing);
    OpenRegisteredWindow(kFindReplaceWindowReference);
    WindowPtr find = RegisteredWindowPtr(kFindReplaceWindowReference);
    ASSERT_NE(find, nullptr);
    gFindReplaceWindowState.findText = "evening";
    gFindReplaceWindowState.exact = false;
    gFindReplaceWindowState.otherDisclosed = true;
    gHypertextWindowState.saveRelation = 2;
    gHypertextWindowState.linkSelected = 0;
    gHypertextWindowState.suggestionsBuiltFor = 12;
    gMandalaEditorState.colorMenuShown[1] = 4;
    gMandalaEditorState.showWhat = 2;
    gSearchDictWindowState.maximumLength = 7;
    gTextMergeWindowState.opacity = 40;
    gFormatPaletteState.backgroundKind = 3;
    ResetEffectsGlobals();
    ResetTextToolsGlobals();
    ResetEbookGlobals();
    EXPECT_EQ(gMandalaEditorState.opened.window, window);
    EXPECT_NE(gMandalaEditorState.opened.dialog, nullptr);
    EXPECT_EQ(gMandalaEditorState.colorMenuShown[1], -1);
    EXPECT_EQ(gMandalaEditorState.showWhat, 0);
    EXPECT_EQ(gSearchDictWindowState.maximumLength, 32);
    EXPECT_EQ(gTextMergeWindowState.opacity, 100);
    EXPECT_EQ(gFormatPaletteState.backgroundKind, 1);
    EXPECT_EQ(gHypertextWindowState.opened.window, hypertext);
    EXPECT_NE(gHypertextWindowState.opened.dialog, nullptr);
    EXPECT_EQ(gHypertextWindowState.drawer.window, drawer);
    EXPECT_FALSE(gHypertextWindowState.showing);
    EXPECT_EQ(gHypertextWindowState.saveRelation, -1);
    EXPECT_EQ(gHypertextWindowState.linkSelected, -1);
    EXPECT_EQ(gHypertextWindowState.suggestionsBuiltFor, -1);
    EXPECT_EQ(gHypertextWindowState.drawerFade, 0);
    EXPECT_EQ(gFindReplaceWindowState.opened.window, find);
    EXPECT_NE(gFindReplaceWindowState.opened.dialog, nullptr);
    EXPECT_EQ(gFindReplaceWindowState.findText, "");
    EXPECT_TRUE(gFindReplaceWindowState.exact);
    EXPECT_FALSE(gFindReplaceWindowState.otherDisclosed);
    EXPECT_TRUE(CloseRegisteredWindow(kSpirographWindowReference));
    EXPECT_EQ(gMandalaEditorState.opened.window, nullptr);
    EXPECT_TRUE(CloseRegisteredWindow(kHypertextWindowReference));
    EXPECT_EQ(gHypertextWindowState.opened.window, nullptr);
    EXPECT_EQ(gHypertextWindowState.drawer.window, nullptr);
    EXPECT_TRUE(CloseRegisteredWindow(kFindReplaceWindowReference));
    EXPECT_EQ(gFindReplaceWindowState.opened.window, nullptr);
}

} // namespace
