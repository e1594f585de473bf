// Every subsystem's reset puts each global of its list (<subsystem>_globals.def) back to the start value the
// list gives it, whatever the global held before.
#include "controls/control_records.h"
#include "controls/controls_globals_reset.h"
#include "controls/custom_control_state.h"
#include "controls/custom_controls.h"
#include "controls/edit_fields.h"
#include "controls/list_control_state.h"
#include "controls/window_callback_tables.h"
#include "ebook/book_records.h"
#include "ebook/ebook.h"
#include "ebook/ebook_globals.h"
#include "ebook/ebook_globals_reset.h"
#include "ebook/ebook_windows.h"
#include "ebook/format_palette_state.h"
#include "ebook/page_elements.h"
#include "ebook/palette_media.h"
#include "ebook/recent_items.h"
#include "effects/effect_keywords.h"
#include "effects/effect_windows.h"
#include "effects/effects.h"
#include "effects/effects_globals_reset.h"
#include "effects/falling_characters.h"
#include "effects/mandala_design.h"
#include "effects/mandala_editor.h"
#include "effects/mandala_editor_state.h"
#include "effects/mandala_picture.h"
#include "effects/mandalas.h"
#include "effects/overlay_design.h"
#include "effects/overlay_editor.h"
#include "effects/overlay_editor_state.h"
#include "effects/overlays.h"
#include "effects/shape_dialog.h"
#include "effects/shape_dialog_parts.h"
#include "effects/shapes.h"
#include "effects/star_field.h"
#include "foundation/app_paths.h"
#include "foundation/arrow_functions.h"
#include "foundation/character_classes.h"
#include "foundation/cursors.h"
#include "foundation/dialog_filter_state.h"
#include "foundation/dialog_filters.h"
#include "foundation/drawing_environment_state.h"
#include "foundation/error_dialog.h"
#include "foundation/error_message_state.h"
#include "foundation/file_dialogs.h"
#include "foundation/file_reach_state.h"
#include "foundation/file_type_tables.h"
#include "foundation/folder_files.h"
#include "foundation/format_double_buffers.h"
#include "foundation/foundation_globals_reset.h"
#include "foundation/global_lists.h"
#include "foundation/keyed_runs.h"
#include "foundation/keyword_dictionary_state.h"
#include "foundation/list_font_state.h"
#include "foundation/media_folders_dialog.h"
#include "foundation/media_movies.h"
#include "foundation/menu_bar_and_menus.h"
#include "foundation/my_delay.h"
#include "foundation/offscreen_copy_runs.h"
#include "foundation/pending_calls.h"
#include "foundation/popup_items.h"
#include "foundation/program_color_tables.h"
#include "foundation/program_colors.h"
#include "foundation/rainbow_color_state.h"
#include "foundation/rle_pictures.h"
#include "foundation/small_math.h"
#include "foundation/sound_effects_state.h"
#include "foundation/text_file_format.h"
#include "foundation/text_in_place.h"
#include "foundation/three_d_items.h"
#include "foundation/time_strings.h"
#include "foundation/wheel_handler.h"
#include "foundation/window_references.h"
#include "foundation/window_registry.h"
#include "foundation/window_slots.h"
#include "foundation/window_translucency.h"
#include "foundation/wiring_faults.h"
#include "foundation/word_line_arrays.h"
#include "macros/builtin_value_state.h"
#include "macros/command_window.h"
#include "macros/command_window_state.h"
#include "macros/functions_list.h"
#include "macros/functions_window_state.h"
#include "macros/key_equiv_window_state.h"
#include "macros/key_equivalents.h"
#include "macros/macro_dispatch.h"
#include "macros/macro_editor.h"
#include "macros/macro_editor_state.h"
#include "macros/macro_monitor_state.h"
#include "macros/macro_runtime.h"
#include "macros/macro_services.h"
#include "macros/macro_tables.h"
#include "macros/macro_windows.h"
#include "macros/macros_globals_reset.h"
#include "macros/media_commands.h"
#include "macros/param_tables.h"
#include "macros/stranger_writes.h"
#include "media/background_media.h"
#include "media/capture_devices.h"
#include "media/cue_light_window_state.h"
#include "media/light_trigger.h"
#include "media/live_capture.h"
#include "media/live_video_state.h"
#include "media/media_globals_reset.h"
#include "media/media_list.h"
#include "media/media_queue_window_state.h"
#include "media/media_windows.h"
#include "media/music_player_control.h"
#include "media/music_player_window_state.h"
#include "media/playing_media.h"
#include "media/queue_dialog_state.h"
#include "media/record_settings.h"
#include "media/record_window.h"
#include "media/record_window_state.h"
#include "media/recording.h"
#include "media/script_queue.h"
#include "media/scroll_export.h"
#include "media/scroll_export_state.h"
#include "prefs/companion_records.h"
#include "prefs/damaged_prefs.h"
#include "prefs/prefs_byte_order.h"
#include "prefs/prefs_file.h"
#include "prefs/prefs_globals_reset.h"
#include "prefs/prefs_record.h"
#include "prefs/strangers_settings.h"
#include "scroll/background_picture.h"
#include "scroll/bookmark_list_window.h"
#include "scroll/bookmark_stacks_state.h"
#include "scroll/bookmarks.h"
#include "scroll/bouncing_ball.h"
#include "scroll/bouncing_ball_state.h"
#include "scroll/cue_marker.h"
#include "scroll/cue_worlds.h"
#include "scroll/display_modes.h"
#include "scroll/doc_resource_header.h"
#include "scroll/drawing_scratch.h"
#include "scroll/edit_window.h"
#include "scroll/highlight_state.h"
#include "scroll/mark_character_state.h"
#include "scroll/nonverbal_window.h"
#include "scroll/offscreen_worlds.h"
#include "scroll/pacing.h"
#include "scroll/pacing_internal.h"
#include "scroll/pause.h"
#include "scroll/paused_hint.h"
#include "scroll/prompter_drawing.h"
#include "scroll/prompter_window.h"
#include "scroll/rubber_band.h"
#include "scroll/script_from_prompter.h"
#include "scroll/script_measures.h"
#include "scroll/script_pictures.h"
#include "scroll/scroll_control.h"
#include "scroll/scroll_dialogs.h"
#include "scroll/scroll_engine.h"
#include "scroll/scroll_globals_reset.h"
#include "scroll/scroll_position.h"
#include "scroll/scroll_state_snapshot.h"
#include "scroll/scroll_step_drawing.h"
#include "scroll/scroll_windows.h"
#include "scroll/style_code_dialog.h"
#include "scroll/tab_ruler.h"
#include "scroll/tab_stops.h"
#include "scroll/text_format_dialogs.h"
#include "scroll/text_sorting.h"
#include "scroll/text_window.h"
#include "scroll/tool_windows.h"
#include "scroll/toolbar_window.h"
#include "scroll/undo.h"
#include "scroll/undo_info_state.h"
#include "session/commands.h"
#include "session/live_capture_state.h"
#include "session/macro_state.h"
#include "session/mark_drag.h"
#include "session/menu_slots.h"
#include "session/playing_media_state.h"
#include "session/script_queue_state.h"
#include "session/scroll_to_file.h"
#include "session/session_globals.h"
#include "session/session_globals_reset.h"
#include "session/shell_calls.h"
#include "session/text_import.h"
#include "shell/changed_on_disk.h"
#include "shell/command_parts.h"
#include "shell/context_popups.h"
#include "shell/deferred_command_state.h"
#include "shell/desktop_events.h"
#include "shell/desktop_handlers_state.h"
#include "shell/dropped_files_state.h"
#include "shell/edit_commands.h"
#include "shell/event_handlers.h"
#include "shell/format_commands_state.h"
#include "shell/frame_clock.h"
#include "shell/frame_clock_state.h"
#include "shell/held_queue_scripts.h"
#include "shell/input_dispatch.h"
#include "shell/loop_timer.h"
#include "shell/loop_timer_state.h"
#include "shell/menu_bar_state.h"
#include "shell/menus.h"
#include "shell/mode_switching.h"
#include "shell/periodic_timer.h"
#include "shell/periodic_timer_state.h"
#include "shell/preferences_dialog.h"
#include "shell/preferences_dialog_state.h"
#include "shell/prefs_dialog_items.h"
#include "shell/printing.h"
#include "shell/reentry_guards.h"
#include "shell/script_document_load_state.h"
#include "shell/script_document_parts.h"
#include "shell/script_documents.h"
#include "shell/scroll_bar_tracking.h"
#include "shell/scroll_tick.h"
#include "shell/scroll_tick_state.h"
#include "shell/shell_globals_reset.h"
#include "shell/shell_services.h"
#include "shell/startup.h"
#include "shell/startup_state.h"
#include "textengine/engine_internal.h"
#include "textengine/engine_state.h"
#include "textengine/objects.h"
#include "textengine/text_effect_globals.h"
#include "textengine/text_engine.h"
#include "textengine/textengine_globals_reset.h"
#include "texttools/color_chart.h"
#include "texttools/color_chart_window_state.h"
#include "texttools/find_replace.h"
#include "texttools/find_replace_window_state.h"
#include "texttools/find_style.h"
#include "texttools/find_style_window_state.h"
#include "texttools/fuzzy_search.h"
#include "texttools/help_window.h"
#include "texttools/help_window_state.h"
#include "texttools/hypertext.h"
#include "texttools/hypertext_window.h"
#include "texttools/hypertext_window_parts.h"
#include "texttools/hypertext_window_state.h"
#include "texttools/letter_points.h"
#include "texttools/search_dictionary.h"
#include "texttools/search_texts.h"
#include "texttools/spell_dictionaries.h"
#include "texttools/spelling_window.h"
#include "texttools/syllable_sync.h"
#include "texttools/syllable_sync_window_state.h"
#include "texttools/text_merge.h"
#include "texttools/text_merge_window.h"
#include "texttools/text_tool_window_guards.h"
#include "texttools/text_tool_windows.h"
#include "texttools/texttools_globals_reset.h"
#include "texttools/word_lists.h"

#include <gtest/gtest.h>

#include <cstring>
#include <new>
#include <string>
#include <tuple>
#include <type_traits>

// Some listed globals have no header of their own; the lists declare them all.
#define GLOBAL(T, name, ...) extern std::type_identity_t<T> name;
#define KEPT_GLOBAL GLOBAL
#include "controls/controls_globals.def"
#include "ebook/ebook_globals.def"
#include "effects/effects_globals.def"
#include "foundation/foundation_globals.def"
#include "macros/macros_globals.def"
#include "media/media_globals.def"
#include "prefs/prefs_globals.def"
#include "scroll/scroll_globals.def"
#include "session/session_globals.def"
#include "shell/shell_globals.def"
#include "textengine/textengine_globals.def"
#include "texttools/texttools_globals.def"
#undef GLOBAL
#undef KEPT_GLOBAL

namespace {

// The fields of the windows' state records that their reset puts back, as one tuple of references: the
// window each has open (kept by the reset) and the blocks the reset disposes of are left out, as pointers
// are elsewhere.
template <class R>
requires std::is_same_v<std::remove_const_t<R>, TextMergeWindowState>
auto Fields(R& r) {
    return std::tie(r.opacity, r.rowHeight, r.scrollPlace, r.hasKeys, r.listRect, r.extraRect, r.addRect,
                    r.removeRect, r.copyRect, r.specialRect, r.upRect, r.downRect, r.enableRect, r.importRect,
                    r.clearRect, r.opacityRect, r.typing, r.typingCell, r.typedOver);
}
template <class R>
requires std::is_same_v<std::remove_const_t<R>, TextMergeEntries>
auto Fields(R& r) {
    return std::tie(r.entryCount, r.walk.listSize, r.walk.entry, r.walk.offset);
}
// The document's record: its merge list is a block the reset disposes of, so it is left out as pointers are.
template <class R>
requires std::is_same_v<std::remove_const_t<R>, ScriptDocument>
auto Fields(R& r) {
    return std::tie(r.outName, r.fileName, r.inPath, r.isTextFile, r.isDos, r.tabsAreCustom, r.fileFormat,
                    r.changed, r.mergeEntries);
}
template <class R>
requires std::is_same_v<std::remove_const_t<R>, MandalaEditorState>
auto Fields(R& r) {
    return std::tie(r.lastFocus, r.showWhat, r.zoomed, r.maxWindowRect, r.expandedSection, r.translucency,
                    r.pathChoice, r.listRects, r.zoomItem, r.valueItem, r.colorMenuShown);
}
template <class R>
requires std::is_same_v<std::remove_const_t<R>, SearchDictWindowState>
auto Fields(R& r) {
    return std::tie(r.lastFocus, r.available, r.required, r.possibleSingle, r.notAllowed, r.wordTemplate,
                    r.requiredOn, r.possibleSingleOn, r.notAllowedOn, r.wordTemplateOn, r.minimumItem,
                    r.maximumItem, r.minimumLength, r.maximumLength, r.wordListItem, r.wordListsOnly,
                    r.searchScript, r.translucency, r.foundWords, r.foundRanges, r.blankFlags, r.showWhat);
}
template <class R>
requires std::is_same_v<std::remove_const_t<R>, FindReplaceWindowState>
auto Fields(R& r) {
    return std::tie(r.lastFocus, r.findText, r.replaceText, r.wholeWords, r.maintainCase, r.exact,
                    r.transposed, r.extra, r.missing, r.misspelled, r.partial, r.mixedUp, r.any, r.upperCase,
                    r.lowerCase, r.numeric, r.vowel, r.consonant, r.other, r.translucency, r.otherDisclosed,
                    r.openForSpellCheck, r.findMessage, r.forgetWordMessage);
}
template <class R>
requires std::is_same_v<std::remove_const_t<R>, HypertextWindowState>
auto Fields(R& r) {
    return std::tie(r.lastFocus, r.startPos, r.endPos, r.linkType, r.activation, r.style, r.includes,
                    r.translucency, r.rememberDrawer, r.showing, r.saveButtonColor, r.saveRelation,
                    r.linkSelected, r.pageScrollSize, r.drawerFade, r.suggestionsBuiltFor,
                    r.suggestionsToken);
}
template <class R>
requires std::is_same_v<std::remove_const_t<R>, HelpWindowState>
auto Fields(R& r) {
    return std::tie(r.textRect, r.extraRect, r.buttonRect, r.popupRect, r.opacityRect, r.goBackRect,
                    r.opacity, r.buttonPushed, r.showingSearchDict, r.hyperShowing, r.instructionsShowing,
                    r.mouseClicked, r.mouseTextPosAtClick, r.macroOpened, r.currentPos, r.textHeight,
                    r.textRectHeight, r.extraHeight, r.singleSpace, r.pixelSpace, r.pageScrollSize,
                    r.vScrollDivisor, r.vScroll, r.buttonTitles, r.plainStyle, r.pictureBounds,
                    r.moviePlaying, r.shape, r.savePositionCount, r.offset, r.barControl);
}
template <class R>
requires std::is_same_v<std::remove_const_t<R>, SyllableSyncWindowState>
auto Fields(R& r) {
    return std::tie(r.whichSyl1, r.whichSyl2, r.showTickTime, r.showLines, r.showWords, r.showSyls,
                    r.translucency, r.saveMarkerStyle, r.saveLoop, r.stopThisOffset);
}
template <class R>
requires std::is_same_v<std::remove_const_t<R>, FindStyleWindowState>
auto Fields(R& r) {
    return std::tie(r.isForHypertext, r.fontChecked, r.sizeChecked, r.boldChecked, r.italicChecked,
                    r.underlineChecked, r.strikeoutChecked, r.dropShadowChecked, r.condenseChecked,
                    r.extendChecked, r.textColorChecked, r.fontValue, r.sizeValue, r.plainSetting,
                    r.boldSetting, r.italicSetting, r.underlineSetting, r.strikeoutSetting,
                    r.dropShadowSetting, r.condenseSetting, r.extendSetting, r.colorValue, r.translucency,
                    r.findMessage, r.findAllMessage, r.includeMessage, r.titleMessage);
}
template <class R>
requires std::is_same_v<std::remove_const_t<R>, ColorChartWindowState>
auto Fields(R& r) {
    return std::tie(r.wantOrder, r.currentOrder, r.showing, r.hslColor, r.firstColor, r.showHSL,
                    r.lastColorShown, r.opacity, r.columns, r.rows, r.swatchWidth, r.swatchHeight,
                    r.drawnBounds);
}
template <class R>
requires std::is_same_v<std::remove_const_t<R>, MediaQueueWindowState>
auto Fields(R& r) {
    return std::tie(r.rowEntries, r.listRect, r.extraRect, r.addRect, r.removeRect, r.upRect, r.downRect,
                    r.loopRect, r.repeatRect, r.pauseRect, r.progressRect, r.opacityRect, r.opacity,
                    r.hiddenByOpen, r.rowCount, r.singleSpace, r.extraHeight, r.currentPos);
}
template <class R>
requires std::is_same_v<std::remove_const_t<R>, MusicPlayerWindowState>
auto Fields(R& r) {
    return std::tie(r.playing, r.firstLine, r.secondLine, r.lastTrack);
}
// The cue light window's record holds only the window it has open, which its reset keeps.
template <class R>
requires std::is_same_v<std::remove_const_t<R>, CueLightWindowState>
auto Fields(R&) {
    return std::tie();
}
template <class R>
requires std::is_same_v<std::remove_const_t<R>, OverlayEditorState>
auto Fields(R& r) {
    return std::tie(r.lastFocus, r.showWhat, r.translucency, r.linked, r.listAfterClick, r.listRects);
}
template <class R>
requires std::is_same_v<std::remove_const_t<R>, FormatPaletteState>
auto Fields(R& r) {
    return std::tie(r.lastFocus, r.translucency, r.showingEZ, r.eventShown, r.backgroundKind, r.pictureCount,
                    r.movieCount, r.picturesFolder, r.moviesFolder, r.mediaFill, r.shapeCount,
                    r.previewMoviePlaying);
}
template <class R>
requires std::is_same_v<std::remove_const_t<R>, ToolbarWindowState>
auto Fields(R& r) {
    return std::tie(r.buttonCount, r.horizontalCount, r.verticalCount, r.buttonSize, r.grid);
}
template <class R>
requires std::is_same_v<std::remove_const_t<R>, BookmarkListWindowState>
auto Fields(R& r) {
    return std::tie(r.listRect, r.extraRect, r.gotoRect, r.fillinRect, r.removeRect, r.sortRect, r.namesRect,
                    r.renameRect, r.opacityRect, r.singleSpace, r.listHeight, r.windowHeight, r.extraHeight,
                    r.currentPos, r.pageScrollSize, r.opacity);
}
template <class R>
requires std::is_same_v<std::remove_const_t<R>, NonverbalWindowState>
auto Fields(R& r) {
    return std::tie(r.boxRect, r.singleSpace, r.pixelSpace, r.currentPos, r.hasntMoved);
}
template <class R>
requires std::is_same_v<std::remove_const_t<R>, EditWindowState>
auto Fields(R& r) {
    return std::tie(r.tabBarRect);
}
// The scroll monitor's and the hide window's records hold only what lives as long as their windows.
template <class R>
requires std::is_same_v<std::remove_const_t<R>, ScrollMonitorState> ||
    std::is_same_v<std::remove_const_t<R>, HideWindowState>
auto Fields(R&) {
    return std::tuple<>();
}

template <class R>
requires std::is_same_v<std::remove_const_t<R>, MacroEditorState>
auto Fields(R& r) {
    return std::tie(r.currentPos, r.pageScrollSize, r.textHeight, r.textRectHeight, r.extraHeight,
                    r.singleSpace, r.pixelSpace, r.vScroll, r.vScrollDivisor, r.barControl, r.textRect,
                    r.extraRect, r.compileRect, r.testRect, r.openRect, r.saveTextRect, r.functionsRect,
                    r.toCommandRect, r.opacityRect, r.opacity, r.status, r.mouseClicked,
                    r.mouseTextPosAtClick);
}
template <class R>
requires std::is_same_v<std::remove_const_t<R>, FunctionsWindowState>
auto Fields(R& r) {
    return std::tie(r.showInfo, r.showHelpInstead, r.listSelect, r.sorted, r.lastFunctionSelected,
                    r.lastFormSelected, r.lineCount, r.placeCount, r.rows, r.usageChanged, r.currentPos,
                    r.pageScrollSize, r.singleSpace, r.listRect, r.topRect, r.extraRect, r.searchBoxRect,
                    r.copyRect, r.infoRect, r.moreRect, r.helpRect, r.opacityRect, r.opacity,
                    r.searchHasFocus, r.searchText, r.commandInfoText, r.paramInfoText, r.helpText,
                    r.commandInfoOffsets, r.paramInfoOffsets, r.commandInfoRead, r.paramInfoRead, r.helpRead);
}
template <class R>
requires std::is_same_v<std::remove_const_t<R>, MacroMonitorState>
auto Fields(R& r) {
    return std::tie(r.listRect, r.macroInfoRect, r.extraRect, r.killRect, r.pauseRect, r.stepRect,
                    r.autoPauseRect, r.opacityRect, r.inspectRect, r.opacity, r.pauseUnpause, r.autoPauseOn,
                    r.inspectOn, r.nextLines);
}
template <class R>
requires std::is_same_v<std::remove_const_t<R>, KeyEquivWindowState>
auto Fields(R& r) {
    return std::tie(r.scrollDir, r.offsetX, r.offsetY, r.momentumX, r.momentumY, r.momentumTime, r.opacity,
                    r.lastWidth, r.lastHeight);
}
template <class R>
requires std::is_same_v<std::remove_const_t<R>, CommandWindowState>
auto Fields(R& r) {
    return std::tie(r.lastFocus, r.autoDismiss, r.showFunctions, r.translucency);
}

// Gives a global a value other than its start value. Pointers keep theirs: a reset may dispose of what they
// point to, so only a real block may stand there.
template <class T> void MoveAway(T& global) {
    if constexpr (std::is_array_v<T>) {
        for (auto& element : global)
            MoveAway(element);
    } else if constexpr (std::is_same_v<T, bool>) {
        global = !global;
    } else if constexpr (std::is_enum_v<T>) {
        global = T(std::underlying_type_t<T>(global) + 1);
    } else if constexpr (std::is_arithmetic_v<T>) {
        global = T(global + 1);
    } else if constexpr (std::is_pointer_v<T>) {
    } else if constexpr (std::is_same_v<T, std::string>) {
        global += "moved";
    } else if constexpr (requires { global.emplace_back(); }) {
        global.emplace_back();
    } else if constexpr (std::is_same_v<T, SoundSlot>) {
        // The reset disposes of the slot's channel, so only a real one may stand there.
        global.id += 1;
        global.status += 1;
    } else if constexpr (requires { global.emplace(); }) {
        global.emplace();
    } else if constexpr (std::is_same_v<T, ScrollStateSnapshot>) {
        // A save point left by one macro: its values and its copies of the script's blocks.
        global.paused = !global.paused;
        global.totalWords += 1;
        global.wordLines.emplace("moved");
        global.picture.emplace("moved");
    } else if constexpr (std::is_same_v<T, FMRecentItems>) {
        // The file entries' previews are blocks the reset releases: only a value moves.
        global.charSizes[0].value += 1;
    } else if constexpr (std::is_same_v<T, KnownScriptFile>) {
        global.path += "moved";
        global.stamp.size += 1;
    } else if constexpr (std::is_same_v<T, TextFileFormat>) {
        global.encoding = TextFileEncoding::Rtf;
        global.unheldCharacters += 1;
        global.mixedLineEnds = std::make_shared<MixedLineEnds>(1);
    } else if constexpr (requires { Fields(global); }) {
        std::apply([](auto&... field) { (MoveAway(field), ...); }, Fields(global));
    } else if constexpr (std::is_same_v<T, RecordWindowState>) {
        // Every value moves but the window it has open, which its reset keeps, and its recording loaded for
        // playback, a block the reset disposes of.
        const RecordWindowState kept = global;
        std::memset(static_cast<void*>(&global), 0x5A, sizeof global);
        global.opened = kept.opened;
        global.movie = kept.movie;
    } else if constexpr (std::is_trivially_copyable_v<T>) {
        std::memset(static_cast<void*>(&global), 0x5A, sizeof global);
    }
}

template <class T> bool AtStart(const T& global, const T& start) {
    if constexpr (std::is_array_v<T>) {
        for (std::size_t i = 0; i < std::extent_v<T>; ++i)
            if (!AtStart(global[i], start[i])) return false;
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        return global == start;
    } else if constexpr (requires {
                             global.size();
                             global.begin();
                         }) {
        // Every listed container starts empty.
        return global.size() == start.size();
    } else if constexpr (std::is_same_v<T, const char*>) {
        return std::strcmp(global, start) == 0;
    } else if constexpr (requires { Fields(global); }) {
        return std::apply(
            [&](const auto&... have) {
                return std::apply([&](const auto&... want) { return (AtStart(have, want) && ...); },
                                  Fields(start));
            },
            Fields(global));
    } else if constexpr (requires { global == start; }) {
        return global == start;
    } else if constexpr (std::is_same_v<T, ScrollStateSnapshot>) {
        return global.paused == start.paused && global.totalWords == start.totalWords &&
               global.wordLines == start.wordLines && global.picture == start.picture;
    } else if constexpr (std::is_same_v<T, TextFileFormat>) {
        return global.encoding == start.encoding && global.byteOrderMark == start.byteOrderMark &&
               global.lineEnds == start.lineEnds && global.unheldCharacters == start.unheldCharacters &&
               global.unheldExamples == start.unheldExamples && global.mixedLineEnds == start.mixedLineEnds;
    } else {
        // Field by field, without knowing the fields: the padding between fields is cleared in both copies,
        // as an optimised build may leave anything there after an assignment.
        static_assert(std::is_trivially_copyable_v<T>);
        T have = global;
        T want = start;
        __builtin_clear_padding(&have);
        __builtin_clear_padding(&want);
        return std::memcmp(static_cast<const void*>(&have), static_cast<const void*>(&want), sizeof(T)) == 0;
    }
}

#define MOVE_AWAY(T, name, ...) MoveAway(name);
#define EXPECT_AT_START(T, name, ...)                                                                        \
    {                                                                                                        \
        const std::type_identity_t<T> start = __VA_ARGS__;                                                   \
        EXPECT_TRUE(AtStart(name, start)) << #name;                                                          \
    }

// Each test moves every global of one list away from its start, resets the subsystem and checks them all.
TEST(ListedGlobalsTest, ControlsResetRestoresEveryStartValue) {
#define GLOBAL MOVE_AWAY
#define KEPT_GLOBAL(...)
#include "controls/controls_globals.def"
#undef GLOBAL
#undef KEPT_GLOBAL
    ResetControlsGlobals();
#define GLOBAL EXPECT_AT_START
#define KEPT_GLOBAL(...)
#include "controls/controls_globals.def"
#undef GLOBAL
#undef KEPT_GLOBAL
}

TEST(ListedGlobalsTest, EbookResetRestoresEveryStartValue) {
#define GLOBAL MOVE_AWAY
#define KEPT_GLOBAL(...)
#include "ebook/ebook_globals.def"
#undef GLOBAL
#undef KEPT_GLOBAL
    // The books are real blocks, which the reset disposes of.
    myeBookGlobal = CreateNeweBook(0);
    defaulteBook = CreateNeweBook(1);
    ResetEbookGlobals();
#define GLOBAL EXPECT_AT_START
#define KEPT_GLOBAL(...)
#include "ebook/ebook_globals.def"
#undef GLOBAL
#undef KEPT_GLOBAL
}

TEST(ListedGlobalsTest, EffectsResetRestoresEveryStartValue) {
#define GLOBAL MOVE_AWAY
#define KEPT_GLOBAL(...)
#include "effects/effects_globals.def"
#undef GLOBAL
#undef KEPT_GLOBAL
    ResetEffectsGlobals();
#define GLOBAL EXPECT_AT_START
#define KEPT_GLOBAL(...)
#include "effects/effects_globals.def"
#undef GLOBAL
#undef KEPT_GLOBAL
}

TEST(ListedGlobalsTest, FoundationResetRestoresEveryStartValue) {
#define GLOBAL MOVE_AWAY
#define KEPT_GLOBAL(...)
#include "foundation/foundation_globals.def"
#undef GLOBAL
#undef KEPT_GLOBAL
    ResetFoundationGlobals();
#define GLOBAL EXPECT_AT_START
#define KEPT_GLOBAL(...)
#include "foundation/foundation_globals.def"
#undef GLOBAL
#undef KEPT_GLOBAL
}

TEST(ListedGlobalsTest, MacrosResetRestoresEveryStartValue) {
#define GLOBAL MOVE_AWAY
#define KEPT_GLOBAL(...)
#include "macros/macros_globals.def"
#undef GLOBAL
#undef KEPT_GLOBAL
    ResetMacroGlobals();
#define GLOBAL EXPECT_AT_START
#define KEPT_GLOBAL(...)
#include "macros/macros_globals.def"
#undef GLOBAL
#undef KEPT_GLOBAL
}

TEST(ListedGlobalsTest, MediaResetRestoresEveryStartValue) {
#define GLOBAL MOVE_AWAY
#define KEPT_GLOBAL(...)
#include "media/media_globals.def"
#undef GLOBAL
#undef KEPT_GLOBAL
    ResetMediaGlobals();
#define GLOBAL EXPECT_AT_START
#define KEPT_GLOBAL(...)
#include "media/media_globals.def"
#undef GLOBAL
#undef KEPT_GLOBAL
}

TEST(ListedGlobalsTest, PreferencesResetRestoresEveryStartValue) {
#define GLOBAL MOVE_AWAY
#define KEPT_GLOBAL(...)
#include "prefs/prefs_globals.def"
#undef GLOBAL
#undef KEPT_GLOBAL
    ResetPreferencesGlobals();
#define GLOBAL EXPECT_AT_START
#define KEPT_GLOBAL(...)
#include "prefs/prefs_globals.def"
#undef GLOBAL
#undef KEPT_GLOBAL
}

TEST(ListedGlobalsTest, ScrollResetRestoresEveryStartValue) {
#define GLOBAL MOVE_AWAY
#define KEPT_GLOBAL(...)
#include "scroll/scroll_globals.def"
#undef GLOBAL
#undef KEPT_GLOBAL
    ResetScrollGlobals();
#define GLOBAL EXPECT_AT_START
#define KEPT_GLOBAL(...)
#include "scroll/scroll_globals.def"
#undef GLOBAL
#undef KEPT_GLOBAL
}

TEST(ListedGlobalsTest, SessionResetRestoresEveryStartValue) {
#define GLOBAL MOVE_AWAY
#define KEPT_GLOBAL(...)
#include "session/session_globals.def"
#undef GLOBAL
#undef KEPT_GLOBAL
    ResetSessionGlobals();
#define GLOBAL EXPECT_AT_START
#define KEPT_GLOBAL(...)
#include "session/session_globals.def"
#undef GLOBAL
#undef KEPT_GLOBAL
}

TEST(ListedGlobalsTest, ShellResetRestoresEveryStartValue) {
#define GLOBAL MOVE_AWAY
#define KEPT_GLOBAL(...)
#include "shell/shell_globals.def"
#undef GLOBAL
#undef KEPT_GLOBAL
    ResetShellGlobals();
#define GLOBAL EXPECT_AT_START
#define KEPT_GLOBAL(...)
#include "shell/shell_globals.def"
#undef GLOBAL
#undef KEPT_GLOBAL
}

TEST(ListedGlobalsTest, TextEngineResetRestoresEveryStartValue) {
#define GLOBAL MOVE_AWAY
#define KEPT_GLOBAL(...)
#include "textengine/textengine_globals.def"
#undef GLOBAL
#undef KEPT_GLOBAL
    ResetTextEngineGlobals();
#define GLOBAL EXPECT_AT_START
#define KEPT_GLOBAL(...)
#include "textengine/textengine_globals.def"
#undef GLOBAL
#undef KEPT_GLOBAL
}

TEST(ListedGlobalsTest, TextToolsResetRestoresEveryStartValue) {
#define GLOBAL MOVE_AWAY
#define KEPT_GLOBAL(...)
#include "texttools/texttools_globals.def"
#undef GLOBAL
#undef KEPT_GLOBAL
    ResetTextToolsGlobals();
#define GLOBAL EXPECT_AT_START
#define KEPT_GLOBAL(...)
#include "texttools/texttools_globals.def"
#undef GLOBAL
#undef KEPT_GLOBAL
}

} // namespace
