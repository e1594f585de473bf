// The preferences dialog played as the user would, from a timer: every pane's controls reach the live
// settings and the prompter through Use and OK, Cancel and Defaults change nothing, typed values out of
// range are refused, and the dialog opened while scrolling leaves the scroll running.
#include "shell/preferences_dialog.h"

#include "effects/shape_dialog.h"
#include "effects/shape_dialog_parts.h"
#include "effects/shapes.h"
#include "foundation/file_dialogs.h"
#include "foundation/program_colors.h"
#include "macros/macro_services.h"
#include "media/live_capture.h"
#include "platform/drawing.h"
#include "platform/events.h"
#include "platform/file_dialogs.h"
#include "platform/menus.h"
#include "platform/pstring.h"
#include "platform/text_drawing.h"
#include "platform/text_encoding.h"
#include "platform/timers.h"
#include "platform/windows.h"
#include "prefs/companion_records.h"
#include "prefs/live_preferences.h"
#include "prefs/preference_rows.h"
#include "prefs/prefs_fields.h"
#include "prefs/prefs_file.h"
#include "resource_names.h"
#include "scroll/bookmarks.h"
#include "scroll/edit_window.h"
#include "scroll/prompter_drawing.h"
#include "scroll/prompter_window.h"
#include "scroll/scroll_dialogs.h"
#include "scroll/scroll_engine.h"
#include "scroll/scroll_position.h"
#include "scroll/scroll_windows.h"
#include "session/commands.h"
#include "session/live_document.h"
#include "shell/loop_timer.h"
#include "shell/menus.h"
#include "shell/prefs_dialog_items.h"
#include "shell/script_documents.h"
#include "support/dialog_player.h"
#include "support/temp_home.h"

#include "prefs/background_kinds.h"
#include "scroll/prompter_fixture.h"
#include "session/live_capture_state.h"
#include "session/prompter_calls.h"
#include "session/show_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Step = std::function<void(DialogPtr)>;

// A step for the size dialog the size menu's last item opens: the size it starts from is noted, a size
// typed, then OK (1) or Cancel (2).
struct SizeDialogStep {
    std::string typed;
    SInt16 button;
    std::string* startedAt;
    void operator()(DialogPtr d) const {
        Str255 p;
        GetDialogItemText(d, kSizeValueItem, p);
        if (startedAt) *startedAt = std::string(PStringView(p));
        p[0] = UInt8(typed.size());
        std::memcpy(p + 1, typed.data(), typed.size());
        SetDialogItemText(d, kSizeValueItem, p);
        PressDialogItem(d, button);
    }
};

// Runs the next step against the dialog in front on each pass of the modal loop that finds it shown: the
// preferences dialog, or the size dialog it opens.
struct Player {
    std::vector<Step> steps;
    size_t next = 0;
    EventLoopTimerRef timer = nullptr;

    static void Look(EventLoopTimerRef timer, void* data) {
        auto* self = static_cast<Player*>(data);
        DialogPtr dialog = GetDialogFromWindow(FrontWindow());
        // A size dialog step waits for the size dialog; every other step for the preferences dialog alone.
        const bool forSize =
            self->next < self->steps.size() && self->steps[self->next].target<SizeDialogStep>();
        const DialogPtr wanted = forSize ? gSizeDialog : gSizeDialog ? nullptr : gPrefsDialog;
        if (dialog && dialog == wanted && IsWindowVisible(GetDialogWindow(dialog)) &&
            self->next < self->steps.size())
            self->steps[self->next++](dialog);
        if (self->next < self->steps.size()) SetEventLoopTimerNextFireTime(timer, 0);
    }
    explicit Player(std::vector<Step> s) : steps(std::move(s)) {
        InstallEventLoopTimer(0, 0, Look, this, &timer);
    }
    ~Player() { RemoveEventLoopTimer(timer); }
};

Step Press(SInt16 item) {
    return [item](DialogPtr d) { PressDialogItem(d, item); };
}
Step Tab(SInt16 pane) {
    return Press(SInt16(kFirstTabItem + pane));
}
Step Pick(SInt16 popup, MenuItemIndex choice) {
    return [popup, choice](DialogPtr d) {
        AnswerNextPopUpMenu(choice);
        PressDialogItem(d, popup);
    };
}
Step Type(SInt16 item, const std::string& text) {
    return [item, text](DialogPtr d) {
        Str255 p;
        p[0] = UInt8(text.size());
        std::memcpy(p + 1, text.data(), text.size());
        SetDialogItemText(d, item, p);
    };
}

Step InSizeDialog(const std::string& typed, SInt16 button, std::string* startedAt = nullptr) {
    return SizeDialogStep{typed, button, startedAt};
}

// Picks a pop-up's item by its text.
Step PickNamed(SInt16 popup, std::string name) {
    return [popup, name](DialogPtr d) {
        MenuRef menu = PrefsPopupMenu(popup);
        ASSERT_NE(menu, nullptr);
        for (UInt16 i = 1; i <= CountMenuItems(menu); ++i) {
            Str255 text;
            GetMenuItemText(menu, i, text);
            if (std::string(PStringView(text)) == name) {
                AnswerNextPopUpMenu(i);
                PressDialogItem(d, popup);
                return;
            }
        }
        ADD_FAILURE() << name << " is not in the pop-up";
    };
}
// Lets the event loop deliver what the last step started (an open dialog's answer, a redraw).
Step Wait() {
    return [](DialogPtr) {};
}
std::string ItemText(DialogPtr d, SInt16 item) {
    Str255 t;
    GetDialogItemText(d, item, t);
    return std::string(PStringView(t));
}
// Pixels of the colour inside a dialog item, as drawn.
int PixelsInItem(DialogPtr d, SInt16 item, UInt32 argb) {
    const Rect r = GetDialogItemRect(d, item);
    int count = 0;
    for (SInt16 v = r.top; v < r.bottom; ++v)
        for (SInt16 h = r.left; h < r.right; ++h)
            count += GetPortPixel(GetDialogPort(d), h, v) == argb;
    return count;
}
std::string PrefText(const PrefsRecord& p, PrefString field) {
    Str255 t;
    GetPrefString(p, field, t);
    return std::string(PStringView(t));
}
// The open dialog the dialog starts answers later, through the open-documents event; here the answer is
// handed over as that event would, checked to be awaited for the purpose.
Step ChosenInOpenDialog(SInt16 purpose, std::string file) {
    return [purpose, file](DialogPtr) {
        EXPECT_EQ(gIdflag, purpose);
        EXPECT_EQ(purpose == -1 ? CompleteGettingPrefPicture(file) : CompleteGettingAutoFile(file), noErr);
    };
}
void CancelNextOpenDialog() {
    FileDialogAnswer cancel;
    cancel.action = kFileDialogCancel;
    AnswerNextFileDialog(cancel);
}

// Runs the dialog to its end with the steps, then the closing item.
void RunDialog(std::vector<Step> steps, SInt16 closing) {
    steps.push_back(Press(closing));
    Player player(std::move(steps));
    DoPreferences();
    ASSERT_EQ(gPrefsDialog, nullptr);
    ASSERT_EQ(player.next, player.steps.size()) << "every step ran";
}

RGBColor ProgramColor(SInt16 number) {
    RGBColor rgb{};
    GetOVColor(number, &rgb, 0);
    return rgb;
}

class PreferencesDialog : public PrompterFixture {
  protected:
    void SetUp() override {
        PrompterFixture::SetUp();
        UsePlainOutput();
        SetPref(gLivePreferences, kPrefFullScreen, 0);
        SetPref(gLivePreferences, kPrefStyledText, 0);
        SetPref(gLivePreferences, kPrefSeparateEditWindow, 0);
        SetPref(gLivePreferences, kPrefMomentum, 0);
        SetPref(gLivePreferences, kPrefShowInformation, 0);
        OpenAt(Rect{80, 80, 400, 620});
        std::string script;
        while (script.size() < 2000)
            script += "Good evening, here is the news.\r";
        SetScript(script);
        UpdateScrollWindow();
        gPrefsChanged = false;
    }
    void TearDown() override {
        if (gShow.mode) StopScroll();
        // Styled text switched on puts the styles menu in the bar.
        if (MenuRef& styles = myMenus[kStyledTextMenuSlot]) {
            DeleteMenu(kStyledTextMenuID);
            DisposeMenu(styles);
            styles = nullptr;
        }
        PrompterFixture::TearDown();
    }
    // The prompter's pixels.
    static std::vector<UInt32> Pixels() {
        CGrafPtr port = GetWindowPort(ScrollWindow());
        Rect bounds{};
        GetPortBounds(port, &bounds);
        const UInt32* base = GetPixBaseAddr(port);
        const SInt32 stride = GetPixRowBytes(port) / 4;
        std::vector<UInt32> out;
        for (SInt16 v = 0; v < RectHeight(bounds); ++v)
            out.insert(out.end(), base + v * stride, base + v * stride + RectWidth(bounds));
        return out;
    }
    static bool PrompterShows(const RGBColor& c) {
        const UInt32 want =
            0xFF000000u | UInt32(c.red >> 8) << 16 | UInt32(c.green >> 8) << 8 | (c.blue >> 8);
        const std::vector<UInt32> pixels = Pixels();
        return std::count(pixels.begin(), pixels.end(), want) > 20;
    }
    static TextFormatBlock Prompter() { return GetPref(gThePreferences, kPrefPrompterFormat); }
    TempHome home;
};

TEST_F(PreferencesDialog, EachPanesControlsReachTheSettingsAndThePrompter) {
    struct Case {
        const char* change;
        std::vector<Step> steps;
        std::function<bool()> reached;
        std::function<bool()> seen; // the visible effect, where the prompter shows one in edit mode
    };
    const std::vector<Case> cases = {
        {"format: text colour red",
         {Tab(1), Pick(kTextColorPopupItem, 3)},
         [] { return Prompter().textColor == ProgramColor(3); },
         [] { return PrompterShows(ProgramColor(3)); }},
        {"format: background blue",
         {Tab(1), Pick(kBackColorPopupItem, 5)},
         [] { return Prompter().backColor == ProgramColor(5); },
         [] { return PrompterShows(ProgramColor(5)); }},
        {"format: size typed 40",
         {Tab(1), Type(kSizeEditItem, "40")},
         [] { return Prompter().size == 40; },
         [] { return gScrollSingleSpace >= 40; }},
        {"format: size from the menu",
         {Tab(1), Pick(kSizePopupItem, 1)},
         [] { return Prompter().size == 9; },
         [] { return gScrollSingleSpace < 20; }},
        {"format: bold",
         {Tab(1), Pick(kStylePopupItem, kPrefsPlainItem), Pick(kStylePopupItem, kPrefsBoldItem)},
         [] { return Prompter().face == kFaceBold; },
         nullptr},
        {"format: double spacing",
         {Tab(1), Pick(kSpacingPopupItem, kPrefsDoubleSpacingItem)},
         [] { return Prompter().lineSpacing == 200; },
         nullptr},
        {"format: centred",
         {Tab(1), Pick(kAlignmentPopupItem, kPrefsCentreAlignItem)},
         [] { return Prompter().justification == kJustifyCentre; },
         nullptr},
        {"format: the edit window's size, not the prompter's",
         {Tab(1), Pick(kFormatWindowItem, kPrefsEditWindowItem), Type(kSizeEditItem, "21")},
         [] { return GetPref(gThePreferences, kPrefEditFormat).size == 21 && Prompter().size != 21; },
         nullptr},
        {"format: size from the size dialog",
         {Tab(1), Pick(kFormatWindowItem, kPrefsPrompterWindowItem), Pick(kSizePopupItem, kOtherSizeItem),
          InSizeDialog("33", 1)},
         [] { return Prompter().size == 33; },
         [] { return gScrollSingleSpace >= 33; }},
        {"display: start scrolling",
         {Tab(0), Press(kStartScrollingItem)},
         [] { return GetPref(gThePreferences, kPrefStartScrolling) == 1; },
         nullptr},
        {"display: information fields",
         {Tab(0), Press(kInfoFieldsItem)},
         [] { return GetPref(gThePreferences, kPrefShowInformation) == 1; },
         nullptr},
        {"display: start-up action",
         {Tab(0), Press(kStartupReloadItem)},
         [] { return GetPref(gThePreferences, kPrefStartupAction) == 6; },
         nullptr},
        {"layout: mirror",
         {Tab(2), Press(kPrefsMirrorItem)},
         [] { return GetPref(gThePreferences, kPrefMirror) == 1; },
         nullptr},
        {"layout: speed 123",
         {Tab(2), Type(kScrollSpeedItem, "123")},
         [] { return GetPref(gThePreferences, kPrefScrollSpeed) == 123; },
         [] { return gWantScrollAmount == 123; }},
        {"layout: left margin",
         {Tab(2), Type(kLeftMarginItem, "30")},
         [] { return GetPref(gThePreferences, kPrefTextMargins).left == 30; },
         nullptr},
        {"layout: opacity by its arrow",
         {Tab(2), Type(kOpacityTextItem, "50"), Press(kOpacityLessItem)},
         [] { return GetPref(gThePreferences, kPrefScrollingOpacity) == 49; },
         nullptr},
        {"layout: word highlight",
         {Tab(2), Pick(kHighlightKindItem, 3)},
         [] { return GetPref(gThePreferences, kPrefHighlightKind) == kHighlightWord; },
         nullptr},
        {"extras: turbo clears the wheel control",
         {Tab(3), Press(kWheelControlItem), Press(kAllowTurboItem)},
         [] {
             return GetPref(gThePreferences, kPrefWheelControl) == 0 &&
                    GetPref(gThePreferences, kPrefAllowTurbo) != 0;
         },
         nullptr},
        {"extras: the own screen saver off and on keeps its choice",
         {Tab(3), Press(kOwnScreenSaverItem), Press(kOwnScreenSaverItem)},
         [] { return GetPref(gThePreferences, kPrefOwnScreenSaver) == 3; },
         nullptr},
        {"extras: seconds to pause",
         {Tab(3), Type(kSecondsToPauseItem, "12")},
         [] { return GetPref(gThePreferences, kPrefSecondsToPause) == 12; },
         nullptr},
        {"extras: timed macros off",
         {Tab(3), Press(kTimedMacrosOffItem)},
         [] { return GetPref(gThePreferences, kPrefTimedMacrosOff) == 1; },
         nullptr},
        {"special: picture bottom left",
         {Tab(4), Press(kPictureBottomLeftItem)},
         [] { return GetPref(gThePreferences, kPrefPicturePosition) == 2; },
         nullptr},
        {"special: the rectangles' edges by their arrows",
         {Tab(4), Type(kTextBoxTopItem, "10"), Type(kTextBoxBottomItem, "100"), Type(kTextBoxRightItem, "90"),
          Press(kTextBoxTopMoreItem), Type(kPictureBottomItem, "50"), Type(kPictureRightItem, "60"),
          Press(kPictureBottomLessItem)},
         [] {
             return GetPref(gThePreferences, kPrefTextBoxRect).top == 11 &&
                    GetPref(gThePreferences, kPrefPictureRect).bottom == 49;
         },
         nullptr},
        {"special: text box",
         {Tab(4), Type(kTextBoxTopItem, "10"), Type(kTextBoxLeftItem, "20"), Type(kTextBoxBottomItem, "110"),
          Type(kTextBoxRightItem, "220")},
         [] {
             const Rect r = GetPref(gThePreferences, kPrefTextBoxRect);
             return r.top == 10 && r.left == 20 && r.bottom == 110 && r.right == 220;
         },
         nullptr},
    };
    SetPref(gLivePreferences, kPrefAllowTurbo, 0);
    SetPref(gLivePreferences, kPrefTimedMacrosOff, 0);
    SetPref(gLivePreferences, kPrefPicturePosition, -1);
    SetPref(gLivePreferences, kPrefOwnScreenSaver, 3);
    const PrefsRecord start = gThePreferences;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        gLivePreferences = start;
        SetScript("Good evening, here is the news.\r");
        UpdateScrollWindow();
        RunDialog(c.steps, kPrefsUseItem);
        EXPECT_TRUE(c.reached()) << "the setting";
        if (c.seen) {
            EXPECT_TRUE(c.seen()) << "the prompter";
        }
        EXPECT_TRUE(gPrefsChanged);
        EXPECT_TRUE(RecordedErrorMessages().empty());
    }
}

// Every preference row's item sets its setting from its own pane, and no other pane shows it: a check box
// pressed turns the working setting over and shows it (Cancel then leaves the settings as they were), and a
// typed field shows the setting and takes the highest number of its range when the dialog is accepted.
TEST_F(PreferencesDialog, EveryPreferenceRowsItemSetsItsSettingInItsPane) {
    const PrefsRecord start = gThePreferences;
    std::vector<std::string> wrong;
    std::vector<Step> checks, fields;
    for (const PreferenceRow& row : kPreferenceRows) {
        if (row.control == PrefControl::kNone) continue;
        const std::string name = "item " + std::to_string(row.item);
        for (SInt16 pane = 0; pane < kPrefsPaneCount; ++pane)
            if (ItemInPane(row.item, pane) != (pane == row.pane))
                wrong.push_back(name + " in pane " + std::to_string(pane));
        if (row.item > kLastPrefsItem) wrong.push_back(name + " past the last item");
        // The screen-size check box switches the screen at once; its own test presses it.
        if (row.item == kSetScreenSizeItem) continue;
        std::vector<Step>& steps = row.control == PrefControl::kCheck ? checks : fields;
        steps.push_back(Tab(row.pane));
        auto was = std::make_shared<bool>(false);
        steps.push_back([&row, &wrong, name, was](DialogPtr d) {
            if (row.control == PrefControl::kField) {
                if (ItemText(d, row.item) != std::to_string(GetPref(gPrefsWorking, row)))
                    wrong.push_back(name + " shows " + ItemText(d, row.item));
                TypeInto(d, row.item, std::to_string(row.highest));
                return;
            }
            *was = GetPref(gPrefsWorking, row) != 0;
            PressDialogItem(d, row.item);
        });
        // The press is taken on the next pass of the dialog's loop.
        if (row.control == PrefControl::kCheck)
            steps.push_back([&row, &wrong, name, was](DialogPtr d) {
                const bool now = GetPref(gPrefsWorking, row) != 0;
                if (now == *was || GetDialogItemValue(d, row.item) != (now ? 1 : 0))
                    wrong.push_back(name + " pressed");
            });
    }
    RunDialog(checks, kPrefsCancelItem);
    EXPECT_EQ(std::memcmp(gThePreferences.bytes, start.bytes, kPrefsRecordBytes), 0)
        << "Cancel keeps the settings";
    RunDialog(fields, kPrefsOKItem);
    for (const PreferenceRow& row : kPreferenceRows) {
        if (row.control == PrefControl::kField) {
            EXPECT_EQ(GetPref(gThePreferences, row), row.highest) << "item " << row.item;
        }
    }
    EXPECT_EQ(wrong, std::vector<std::string>{});
    EXPECT_TRUE(RecordedErrorMessages().empty());
}

// A click goes to the first drawn item under the mouse: on no pane may an earlier item lie over a pop-up,
// a sample or a slider and take its clicks.
TEST_F(PreferencesDialog, NoItemCoversTheClickableItemsOfItsPane) {
    auto drawn = [](DialogPtr d, SInt16 item) {
        const SInt16 kind = SInt16(GetDialogItemKind(d, item) & ~itemDisable);
        return IsDialogItemVisible(d, item) && kind != ctrlItem + btnCtrl && kind != ctrlItem + chkCtrl &&
               kind != ctrlItem + radCtrl && kind != editText;
    };
    std::vector<std::string> covered;
    std::vector<Step> steps;
    for (SInt16 pane = 0; pane < 5; ++pane) {
        steps.push_back(Tab(pane));
        steps.push_back([&, pane](DialogPtr d) {
            for (SInt16 item = kLastSharedItem + 1; item <= CountDITL(d); ++item) {
                if (!drawn(d, item) || GetDialogItemKind(d, item) != userItem) continue;
                const Rect r = GetDialogItemRect(d, item);
                const Point middle{SInt16((r.top + r.bottom) / 2), SInt16((r.left + r.right) / 2)};
                for (SInt16 earlier = 1; earlier < item; ++earlier) {
                    const Rect e = GetDialogItemRect(d, earlier);
                    if (drawn(d, earlier) && PtInRect(middle, &e))
                        covered.push_back("pane " + std::to_string(pane) + ": item " + std::to_string(item) +
                                          " under " + std::to_string(earlier));
                }
            }
        });
    }
    RunDialog(steps, kPrefsCancelItem);
    EXPECT_EQ(covered, std::vector<std::string>{});
}

// The Display pane offers the instructions at start-up once, chosen for either stored form of that choice,
// and shows the screen sizes only while the screen size is set while scrolling.
TEST_F(PreferencesDialog, TheDisplayPaneOffersEachChoiceOnceAndNoEmptyBox) {
    for (const SInt16 stored : {SInt16(2), SInt16(5), SInt16(1)}) {
        SetPref(gLivePreferences, kPrefStartupAction, stored);
        SetPref(gLivePreferences, kPrefSetScreenSize, 0);
        std::vector<std::string> shown;
        bool instructionsChosen = false, sizesShownOff = true, sizesShownOn = false;
        RunDialog({Tab(0),
                   [&](DialogPtr d) {
                       for (SInt16 item = kLastSharedItem + 1; item <= CountDITL(d); ++item) {
                           Str255 text;
                           GetDialogItemText(d, item, text);
                           if (IsDialogItemVisible(d, item) && text[0] > 0)
                               shown.push_back(std::string(PStringView(text)));
                       }
                       instructionsChosen = GetDialogItemValue(d, kStartupInstructionsItem) == 1;
                       sizesShownOff = IsDialogItemVisible(d, kScreenSizeItem);
                   },
                   Press(kSetScreenSizeItem),
                   [&](DialogPtr d) { sizesShownOn = IsDialogItemVisible(d, kScreenSizeItem); }},
                  kPrefsCancelItem);
        EXPECT_EQ(std::count(shown.begin(), shown.end(), "Open the instructions"), 1) << stored;
        for (const std::string& text : shown)
            EXPECT_EQ(text.find("instructions file"), std::string::npos) << text;
        EXPECT_TRUE(instructionsChosen) << "stored " << stored;
        EXPECT_FALSE(sizesShownOff);
        EXPECT_TRUE(sizesShownOn);
    }
}

TEST_F(PreferencesDialog, CancelChangesNothingAfterChangesOrAfterUse) {
    const std::vector<UInt32> pixelsBefore = Pixels();
    const PrefsRecord before = gThePreferences;
    RunDialog({Tab(1), Pick(kTextColorPopupItem, 3), Pick(kBackColorPopupItem, 9), Press(kClassicTextItem),
               Type(kSizeEditItem, "50"), Tab(2), Press(kPrefsMirrorItem), Press(kDefaultsItem)},
              2);
    EXPECT_EQ(std::memcmp(&before, &gThePreferences, sizeof before), 0);
    EXPECT_EQ(Pixels(), pixelsBefore) << "the prompter's look";
    EXPECT_FALSE(gPrefsChanged);

    // Use puts the change to work but stores only the recent-files record; a later Cancel keeps it.
    DoPutPreferences(&gThePreferences, kPrefsKindMain, nullptr);
    RunDialog({Tab(1), Pick(kBackColorPopupItem, 5)}, kPrefsUseItem);
    const PrefsRecord afterUse = gThePreferences;
    EXPECT_EQ(Prompter().backColor, ProgramColor(5));
    EXPECT_TRUE(gPrefsChanged);
    PrefsRecord stored = gDefaultPreferences;
    DoGetPreferences(&stored, kPrefsKindMain, nullptr);
    EXPECT_EQ(std::memcmp(&stored, &before, sizeof before), 0) << "Use does not store the settings";
    RunDialog({Tab(1), Pick(kBackColorPopupItem, 3), Pick(kTextColorPopupItem, 5)}, kPrefsCancelItem);
    EXPECT_EQ(std::memcmp(&afterUse, &gThePreferences, sizeof afterUse), 0);
    EXPECT_TRUE(PrompterShows(ProgramColor(5)));

    // OK stores them.
    RunDialog({Tab(2), Press(kPrefsFlipItem)}, kPrefsOKItem);
    EXPECT_FALSE(gPrefsChanged);
    stored = gDefaultPreferences;
    DoGetPreferences(&stored, kPrefsKindMain, nullptr);
    EXPECT_EQ(GetPref(stored, kPrefFlip), 1);
    EXPECT_EQ(GetPref(stored, kPrefPrompterFormat).backColor, ProgramColor(5));
}

TEST_F(PreferencesDialog, DefaultsResetEveryPaneOnlyWhenAccepted) {
    SetPref(gLivePreferences, kPrefMirror, 1);
    SetPref(gLivePreferences, kPrefScrollSpeed, 222);
    TextFormatBlock odd = Prompter();
    odd.size = 77;
    SetPref(gLivePreferences, kPrefPrompterFormat, odd);
    const PrefsRecord before = gThePreferences;
    RunDialog({Press(kDefaultsItem)}, kPrefsCancelItem);
    EXPECT_EQ(std::memcmp(&before, &gThePreferences, sizeof before), 0);
    std::string shownSize;
    RunDialog({Press(kDefaultsItem), Tab(1),
               [&](DialogPtr d) {
                   Str255 t;
                   GetDialogItemText(d, kSizeEditItem, t);
                   shownSize.assign(PStringView(t));
               }},
              1);
    EXPECT_EQ(shownSize, std::to_string(GetPref(gDefaultPreferences, kPrefPrompterFormat).size));
    EXPECT_EQ(std::memcmp(&gDefaultPreferences, &gThePreferences, sizeof before), 0);
}

TEST_F(PreferencesDialog, TypedValuesOutOfRangeAreRefusedWithAMessage) {
    struct Case {
        SInt16 pane;
        std::vector<Step> typing;
        const char* message;
    };
    const std::vector<Case> cases = {
        {1, {Type(kSizeEditItem, "0")}, "The text size must be a whole number from 1 to 32767."},
        {1, {Type(kSpacingEditItem, "12x")}, "The line spacing must be a whole number from 10 to 1000."},
        {2, {Type(kScrollSpeedItem, "")}, "The speed must be a whole number from 1 to 32767."},
        {2, {Type(kOpacityTextItem, "101")}, "The opacity must be a whole number from 0 to 100."},
        {3, {Type(kSecondsToPauseItem, "-1")}, "The seconds to pause must be a whole number from 0 to 3600."},
        {4,
         {Type(kTextBoxTopItem, "50"), Type(kTextBoxBottomItem, "20")},
         "The text box’s bottom must not be above its top."},
    };
    const PrefsRecord before = gThePreferences;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        ClearRecordedErrorMessages();
        std::vector<Step> steps = {Tab(c.pane)};
        steps.insert(steps.end(), c.typing.begin(), c.typing.end());
        // Accepted from another pane, the dialog stays open and brings the field's pane back.
        steps.push_back(Tab(SInt16((c.pane + 1) % 5)));
        steps.push_back(Press(kPrefsOKItem));
        SInt16 paneShown = -1;
        steps.push_back([&](DialogPtr) { paneShown = sWhichSet; });
        RunDialog(steps, kPrefsCancelItem);
        ASSERT_EQ(RecordedErrorMessages().size(), 1u);
        // Recorded as Mac Roman, as the dialog shows it: read back, the message is the words written.
        EXPECT_EQ(MacRomanToUtf8(RecordedErrorMessages()[0]), c.message);
        EXPECT_EQ(paneShown, c.pane);
        EXPECT_EQ(std::memcmp(&before, &gThePreferences, sizeof before), 0);
    }
}

TEST_F(PreferencesDialog, ThePaneAndTheLastHighlightAreRemembered) {
    RunDialog({Tab(3)}, kPrefsCancelItem);
    bool extrasShown = false, displayShown = true;
    RunDialog({[&](DialogPtr d) {
                  extrasShown = IsDialogItemVisible(d, kDelayedStartItem);
                  displayShown = IsDialogItemVisible(d, kStartEditModeItem);
              }},
              2);
    EXPECT_TRUE(extrasShown);
    EXPECT_FALSE(displayShown);

    // Choosing no highlight keeps the last one in use for turning it on again.
    RunDialog({Tab(2), Pick(kHighlightKindItem, 4)}, kPrefsUseItem);
    EXPECT_EQ(GetPref(gThePreferences, kPrefLastHighlightKind), kHighlightLine);
    RunDialog({Tab(2), Pick(kHighlightKindItem, 1)}, kPrefsUseItem);
    EXPECT_EQ(GetPref(gThePreferences, kPrefHighlightKind), kHighlightNone);
    EXPECT_EQ(GetPref(gThePreferences, kPrefLastHighlightKind), kHighlightLine);
}

TEST_F(PreferencesDialog, OpenedWhileScrollingTheScrollGoesOnWithTheNewSettings) {
    StartScroll(1);
    ASSERT_TRUE(gShow.mode);
    std::vector<Step> steps = {Tab(2), Press(kPrefsMirrorItem), Type(kScrollSpeedItem, "150"),
                               Press(kPrefsUseItem)};
    Player player(steps);
    DoCommand(MakeMenuCommand(kEditMenuID, kPreferencesItem));
    EXPECT_EQ(player.next, steps.size());
    EXPECT_TRUE(gShow.mode);
    EXPECT_EQ(gScrollSuspended, 0);
    EXPECT_EQ(gModeTimerInterval, kScrollTimerInterval);
    EXPECT_EQ(GetPref(gThePreferences, kPrefMirror), 1);
    EXPECT_EQ(gWantScrollAmount, 150);
}

// The choices that list resources, ask for files or change what stands behind the text: each reaches its
// fields through Use, and shows in the dialog or the prompter where it has a look.
TEST_F(PreferencesDialog, EachChoiceBeyondPlainFieldsReachesItsSettings) {
    const std::string picture = std::string(ORVALIS_TEST_DATA) + "/scroll/corners.png";
    const std::string autoFolder = home.MakeFolder("scripts");
    struct Case {
        const char* change;
        std::function<void()> before;
        std::vector<Step> steps;
        std::function<bool()> reached;
    };
    bool seen = true;
    auto look = [&seen](std::function<bool(DialogPtr)> test) {
        return Step([&seen, test](DialogPtr d) { seen = test(d); });
    };
    const std::vector<Case> cases = {
        {"layout: the cue marker by its name, drawn in its sample",
         [] { SetPref(gLivePreferences, kPrefCueMarkerShown, 1); },
         {Tab(2), PickNamed(kCueIconItem, "Dot"), Wait(),
          look([](DialogPtr d) { return PixelsInItem(d, kCueSampleItem, 0xFFFFFFFFu) < 24 * 24; })},
         [] {
             return GetPref(gThePreferences, kPrefCueMarkerIconID) == 129 &&
                    PrefText(gThePreferences, kPrefCueMarkerName) == "Dot";
         }},
        {"extras: the chime's sound",
         [] { SetPref(gLivePreferences, kPrefChime, 1); },
         {Tab(3), PickNamed(kChimeItem, "Bell")},
         [] {
             return GetPref(gThePreferences, kPrefChimeSound) == 129 &&
                    PrefText(gThePreferences, kPrefChimeName) == "Bell";
         }},
        {"extras: the own screen saver's choice",
         [] { SetPref(gLivePreferences, kPrefOwnScreenSaver, 1); },
         {Tab(3), Pick(kScreenSaverItem, 3)},
         [] { return GetPref(gThePreferences, kPrefOwnScreenSaver) == 3; }},
        {"special: the text flows in the shape",
         nullptr,
         {Tab(4), Pick(kShapeItem, 2)},
         [] { return GetPref(gThePreferences, kPrefTextFlowsInShape) == 1; }},
        {"special: the star field's check box is its warp",
         nullptr,
         {Tab(4), Pick(kBackgroundKindItem, 5),
          look([](DialogPtr d) { return ItemText(d, kKindCheckItem) == "Warp the stars"; }),
          Press(kKindCheckItem)},
         [] {
             return GetPref(gThePreferences, kPrefBackgroundKind) == 4 &&
                    GetPref(gThePreferences, kPrefStarWarp) == 1 &&
                    GetPref(gThePreferences, kPrefCropPicture) == 0;
         }},
        {"special: falling characters and their options",
         nullptr,
         {Tab(4), Pick(kBackgroundKindItem, 3), Pick(kFallingOption1Item, 2), Pick(kFallingOption2Item, 3)},
         [] {
             return GetPref(gThePreferences, kPrefBackgroundKind) == 2 &&
                    GetPref(gThePreferences, kPrefFallingOption1) == 1 &&
                    GetPref(gThePreferences, kPrefFallingOption2) == 2;
         }},
        {"special: a picture file chosen, shown in the screen sample",
         [&] {
             SetPref(gLivePreferences, kPrefPictureRect, Rect{0, 0, 384, 512});
             CancelNextOpenDialog();
         },
         {Tab(4), Pick(kBackgroundKindItem, 2), ChosenInOpenDialog(-1, picture), Wait(),
          look([](DialogPtr d) { return PixelsInItem(d, kScreenSampleItem, 0xFF0000FFu) > 100; })},
         [&] {
             return GetPref(gThePreferences, kPrefBackgroundKind) == 1 &&
                    PrefText(gThePreferences, kPrefPictureFileName) == "corners.png" &&
                    PrefText(gThePreferences, kPrefPictureFolder) + "corners.png" == picture;
         }},
        {"special: a movie is asked for by a chooser titled for movies",
         CancelNextOpenDialog,
         {Tab(4), Pick(kBackgroundKindItem, 4)},
         [] {
             return GetPref(gThePreferences, kPrefBackgroundKind) == kPictureKindMovie &&
                    LastFileDialogOptions().title == "Choose a background movie";
         }},
        {"display: the automatic file",
         CancelNextOpenDialog,
         {Tab(0), Press(kChooseAutoFileItem), ChosenInOpenDialog(-14, autoFolder + "news.txt"),
          look([](DialogPtr d) { return ItemText(d, kAutoFileNameItem) == "news.txt"; })},
         [&] {
             Str255 name, folder;
             GetRecentFolder(gRecentPreferences, kRecentCurrentFolderAt, name);
             GetRecentFolder(gRecentPreferences, kRecentSecondFolderAt, folder);
             return std::string(PStringView(name)) == "news.txt" &&
                    std::string(PStringView(folder)) == autoFolder;
         }},
        {"format: a colour of the longer list, seen in the prompter",
         nullptr,
         {Tab(1), Pick(kTextColorPopupItem, 9), Pick(kTextColorPopupItem, 12)},
         [] { return Prompter().textColor == ProgramColor(12) && PrompterShows(ProgramColor(12)); }},
    };
    const PrefsRecord start = gThePreferences;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        gLivePreferences = start;
        seen = true;
        if (c.before) c.before();
        RunDialog(c.steps, kPrefsUseItem);
        EXPECT_TRUE(c.reached()) << "the settings";
        EXPECT_TRUE(seen) << "the look";
        EXPECT_TRUE(RecordedErrorMessages().empty());
    }
    SetPref(gLivePreferences, kPrefColorListLength, kShortColorList);
}

// A built-in shape is chosen by name from the shape menu and made for the prompter; Cancel puts the shape
// that was current back. The shape editor's button is enabled.
TEST_F(PreferencesDialog, ABuiltInShapeIsChosenByNameAndCancelPutsTheOldOneBack) {
    SetDefaultShape(gRecentShape);
    SetPString(gShapeName, "Mine");
    bool enabled = false;
    RunDialog({Tab(4), PickNamed(kShapeItem, "Diamond"),
               Step([&enabled](DialogPtr d) { enabled = GetDialogItemHilite(d, kShapeDialogItem) == 0; })},
              1);
    EXPECT_TRUE(enabled);
    EXPECT_EQ(GetPref(gThePreferences, kPrefTextFlowsInShape), 1);
    EXPECT_EQ(PStringView(gShapeName), "Diamond");
    EXPECT_EQ(ShapeEntryCount(gRecentShape), 3);
    ASSERT_NE(specialshapeinfo, nullptr);
    EXPECT_TRUE(gShapeChanged);

    RunDialog({Tab(4), PickNamed(kShapeItem, "Hourglass")}, kPrefsCancelItem);
    EXPECT_EQ(PStringView(gShapeName), "Diamond");
    // The diamond's top pair is two points 4 percent apart; the hourglass's would span the width.
    const Rect box{0, 0, 100, 100};
    Handle made = MakeShapeFromSpec(gRecentShape, &box);
    ASSERT_NE(made, nullptr);
    SInt32 left, right;
    std::memcpy(&left, *made + kShapeEntriesAt + kMadeLeftAt, sizeof left);
    std::memcpy(&right, *made + kShapeEntriesAt + kMadeRightAt, sizeof right);
    EXPECT_EQ(right - left, 4);
    DisposeHandle(made);
    EXPECT_TRUE(RecordedErrorMessages().empty());
}

// The Shapes button opens the shape dialog: its OK makes the scrolled text take the shape chosen there, and
// Cancel of the preferences puts the shape that was current back.
TEST_F(PreferencesDialog, TheShapeDialogsChoiceBecomesTheScrollingShape) {
    SetDefaultShape(gRecentShape);
    SetPString(gShapeName, "Mine");
    SetPref(gLivePreferences, kPrefTextFlowsInShape, 0);
    gSampleID = 2;
    gSampleVariant = 0;
    auto inShapeDialog = [](SInt16 item) {
        return [item](DialogPtr d) {
            if (d != gShapeDialog) return false;
            PressDialogItem(d, item);
            return true;
        };
    };
    {
        DialogPlayer shapes({inShapeDialog(kShapeFirstSampleItem), inShapeDialog(kShapeOKItem)});
        RunDialog({Tab(4), Press(kShapeDialogItem)}, 1);
        EXPECT_TRUE(shapes.Finished());
    }
    EXPECT_EQ(PStringView(gShapeName), "Diamond");
    EXPECT_EQ(GetPref(gThePreferences, kPrefTextFlowsInShape), 1);
    EXPECT_EQ(ShapeEntryCount(gRecentShape), 3);
    ASSERT_NE(specialshapeinfo, nullptr);
    EXPECT_TRUE(gShapeChanged);
    {
        DialogPlayer shapes({inShapeDialog(kShapeFirstSampleItem + 1), inShapeDialog(kShapeOKItem)});
        RunDialog({Tab(4), Press(kShapeDialogItem)}, kPrefsCancelItem);
        EXPECT_TRUE(shapes.Finished());
    }
    EXPECT_EQ(PStringView(gShapeName), "Diamond");
    EXPECT_EQ(ShapeEntryCount(gRecentShape), 3);
    EXPECT_TRUE(RecordedErrorMessages().empty());
}

// The automatic file is kept only when the dialog is accepted, and a name the record cannot hold is
// refused without changing the one shown.
TEST_F(PreferencesDialog, TheAutomaticFileFollowsOkAndCancel) {
    const std::string folder = home.MakeFolder("scripts");
    const RecentPrefsRecord before = gRecentPreferences;
    CancelNextOpenDialog();
    RunDialog({Tab(0), Press(kChooseAutoFileItem), ChosenInOpenDialog(-14, folder + "first.txt")},
              kPrefsCancelItem);
    EXPECT_EQ(std::memcmp(&before, &gRecentPreferences, sizeof before), 0);

    OSErr tooLong = noErr;
    std::string shown;
    CancelNextOpenDialog();
    RunDialog({Tab(0), Press(kChooseAutoFileItem), ChosenInOpenDialog(-14, folder + "first.txt"),
               [&](DialogPtr d) {
                   tooLong = CompleteGettingAutoFile(folder + std::string(300, 'x'));
                   shown = ItemText(d, kAutoFileNameItem);
               }},
              1);
    EXPECT_EQ(tooLong, bdNamErr);
    EXPECT_EQ(shown, "first.txt");
    Str255 name;
    GetRecentFolder(gRecentPreferences, kRecentCurrentFolderAt, name);
    EXPECT_EQ(std::string(PStringView(name)), "first.txt");
    EXPECT_EQ(CompleteGettingAutoFile(folder + "later.txt"), paramErr) << "no dialog awaits it";
}

// A drag in the screen sample moves a rectangle or resizes it from its lower right corner, on the screen.
// The size menu's last item asks with the size dialog, starting from the size being edited (typed or not
// yet accepted); a size chosen there is shown in the size field, and 0 or Cancel keeps the size.
TEST_F(PreferencesDialog, TheSizeMenusLastItemAsksForTheSize) {
    const struct {
        const char* typed;
        SInt16 button;
        SInt16 expected;
    } cases[] = {{"33", 1, 33}, {"0", 1, 30}, {"55", 2, 30}, {"40000", 1, 32767}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        std::string startedAt, field;
        RunDialog({Tab(1), Pick(kFormatWindowItem, kPrefsPrompterWindowItem), Type(kSizeEditItem, "30"),
                   Pick(kSizePopupItem, kOtherSizeItem), InSizeDialog(c.typed, c.button, &startedAt),
                   [&](DialogPtr d) { field = ItemText(d, kSizeEditItem); }},
                  3);
        EXPECT_EQ(startedAt, "30");
        EXPECT_EQ(field, std::to_string(c.expected));
        EXPECT_EQ(Prompter().size, c.expected);
    }
}

// Items 1-10 of the size menu are outlined for the sizes the edited window's font has as real sizes,
// following a font chosen and the window chosen.
TEST_F(PreferencesDialog, TheSizeMenuOutlinesTheFontsRealSizes) {
    const SInt16 first = Prompter().font;
    SInt16 other = 0;
    for (SInt16 family : ListFontFamilies())
        if (family != first) other = family;
    ASSERT_NE(other, 0) << "two installed families";
    FixRealFontSizes(first, {10, 18, 24});
    FixRealFontSizes(other, {9, 74, 75});
    TextFormatBlock edit = GetPref(gThePreferences, kPrefEditFormat);
    edit.font = first;
    SetPref(gLivePreferences, kPrefEditFormat, edit);
    std::vector<std::vector<MenuItemIndex>> seen;
    auto look = [&seen](DialogPtr) {
        MarkPrefsPopupMenu(kSizePopupItem);
        std::vector<MenuItemIndex> outlined;
        for (MenuItemIndex i = 1; i <= CountMenuItems(PrefsPopupMenu(kSizePopupItem)); ++i)
            if (GetItemStyle(PrefsPopupMenu(kSizePopupItem), i) != 0) outlined.push_back(i);
        seen.push_back(outlined);
    };
    auto chooseOther = [other](DialogPtr d) {
        MenuRef fonts = PrefsPopupMenu(kFontPopupItem);
        for (MenuItemIndex i = 1; i <= CountMenuItems(fonts); ++i)
            if (GetFontFamilyFromMenuSelection(fonts, i) == other) {
                AnswerNextPopUpMenu(i);
                PressDialogItem(d, kFontPopupItem);
                return;
            }
        ADD_FAILURE() << "the other family is not in the font menu";
    };
    RunDialog({Tab(1), look, chooseOther, look, Pick(kFormatWindowItem, kPrefsEditWindowItem), look},
              kPrefsCancelItem);
    FixRealFontSizes(first, {});
    FixRealFontSizes(other, {});
    using Items = std::vector<MenuItemIndex>;
    EXPECT_EQ(seen, (std::vector<Items>{{2, 4, 5}, {1, 10}, {2, 4, 5}}));
    EXPECT_TRUE(RealFont(first, 13)) << "an installed outline font has every size";
    EXPECT_FALSE(RealFont(first, 0));
}

// The check box for plain text takes the text effects off the prompter: its drop shadow no longer shows in
// the shadow's colour, and comes back when the box is cleared.
TEST_F(PreferencesDialog, NoTextEffectsTakesTheShadowOffThePrompter) {
    TextFormatBlock f = Prompter();
    f.face = kFaceShadow;
    f.textColor = ProgramColor(1);
    f.backColor = ProgramColor(2);
    SetPref(gLivePreferences, kPrefPrompterFormat, f);
    SetPref(gLivePreferences, kPrefDropShadowColor, ProgramColor(5));
    SetPref(gLivePreferences, kPrefDropShadowBlur, 0);
    SetPref(gLivePreferences, kPrefClassicText, 0);
    RunDialog({}, kPrefsUseItem);
    EXPECT_TRUE(PrompterShows(ProgramColor(5))) << "the shadow with effects";
    RunDialog({Tab(1), Press(kClassicTextItem)}, kPrefsUseItem);
    EXPECT_NE(GetPref(gThePreferences, kPrefClassicText), 0);
    EXPECT_FALSE(PrompterShows(ProgramColor(5))) << "no shadow without them";
    RunDialog({Tab(1), Press(kClassicTextItem)}, kPrefsUseItem);
    EXPECT_TRUE(PrompterShows(ProgramColor(5))) << "the shadow back";
}

// Live video capture that runs only because the dialog started it is stopped however the dialog closes;
// one that ran before goes on.
TEST_F(PreferencesDialog, ACaptureTheDialogStartedStopsWhenItCloses) {
    const struct {
        const char* what;
        bool runningBefore;
        SInt16 closing;
    } cases[] = {{"started, OK", false, 1},
                 {"started, Cancel", false, 2},
                 {"running before, Use", true, 3},
                 {"running before, Cancel", true, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        gLiveCaptureRunning = c.runningBefore;
        SetPref(gLivePreferences, kPrefBackgroundKind, kPictureKindLiveVideo);
        bool buttonShown = false;
        RunDialog({Tab(4),
                   [&](DialogPtr d) {
                       buttonShown = IsDialogItemVisible(d, kChooseBackgroundItem);
                       gLiveCaptureRunning = true; // as the preview's capture starts
                   },
                   Press(kChooseBackgroundItem)},
                  c.closing);
        EXPECT_TRUE(buttonShown) << "live video offers its capture settings";
        EXPECT_EQ(gLiveCaptureRunning, c.runningBefore);
    }
    gLiveCaptureRunning = false;
}

// What OK and Use put to work beyond the text: the prompter's full screen, the scroll monitor, the star
// field's settings, the timed macros' schedule.
TEST_F(PreferencesDialog, AcceptedSettingsResizeThePrompterCloseTheMonitorAndRescheduleMacros) {
    RunDialog({Tab(0), Press(kSeparateEditItem), Tab(2), Press(kFullScreenItem)}, kPrefsUseItem);
    EXPECT_NE(gEditWindowState.opened.window, nullptr);
    // On the one screen there is, the prompter keeps its window beside the edit window rather than filling
    // the screen under it; the setting stays on for a show.
    EXPECT_FALSE(gShow.fullScreen) << "the prompter in its window beside a separate edit window";
    EXPECT_NE(GetPref(gThePreferences, kPrefFullScreen), 0);
    RunDialog({Tab(2), Press(kFullScreenItem)}, kPrefsUseItem);
    EXPECT_FALSE(gShow.fullScreen);
    EXPECT_EQ(GetPref(gThePreferences, kPrefFullScreen), 0);

    SetPref(gLivePreferences, kPrefUseScrollMonitor, 1);
    OpenScrollMonitorWindow();
    ASSERT_NE(gScrollMonitorState.opened.window, nullptr);
    RunDialog({Tab(0), Press(kUseScrollMonitorItem)}, kPrefsUseItem);
    EXPECT_EQ(gScrollMonitorState.opened.window, nullptr);

    // The star field's copies follow the record (here as Defaults left it).
    gSaveStarSpeed = 1;
    RunDialog({Press(kDefaultsItem)}, kPrefsUseItem);
    EXPECT_EQ(gSaveStarSpeed, GetPref(gDefaultPreferences, kPrefStarSpeed));

    gNextTimedMacroTime = 12345;
    RunDialog({Tab(3), Press(kTimedMacrosOffItem)}, kPrefsUseItem);
    EXPECT_EQ(gNextTimedMacroTime, 0u) << "timed macros off";
    RunDialog({Tab(3), Press(kTimedMacrosOffItem)}, kPrefsUseItem);
    EXPECT_EQ(gNextTimedMacroTime, kNoTimedMacro) << "found again: none is due";
}

TEST(ScreenSampleDrag, TheRectangleFollowsTheMouseWithinTheScreen) {
    struct Case {
        const char* drag;
        Rect from;
        SInt16 dh, dv;
        bool resize;
        Rect to;
    };
    const Rect screen{0, 0, 600, 800};
    const Case cases[] = {
        {"moved inside", {100, 100, 300, 400}, 30, -20, false, {80, 130, 280, 430}},
        {"moved against the right and bottom edges",
         {100, 100, 300, 400},
         900,
         900,
         false,
         {400, 500, 600, 800}},
        {"moved against the left and top edges", {100, 100, 300, 400}, -900, -900, false, {0, 0, 200, 300}},
        {"larger than the screen, moved back in only", {-50, 0, 700, 400}, 0, -30, false, {-50, 0, 700, 400}},
        {"resized larger", {100, 100, 300, 400}, 50, 40, true, {100, 100, 340, 450}},
        {"resized down to the least size", {100, 100, 300, 400}, -500, -500, true, {100, 100, 108, 108}},
        {"resized to the screen's edge", {100, 100, 300, 400}, 999, 999, true, {100, 100, 600, 800}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.drag);
        EXPECT_EQ(DraggedSampleRect(c.from, screen, c.dh, c.dv, c.resize), c.to);
    }
}

} // namespace

namespace {

// Settings are not the script: accepting changed preferences leaves a script that was never edited
// saved, so quitting or opening another one asks nothing. A bookmark is set, for the bookmarks the
// prompter keeps across being rebuilt in its new look.
TEST_F(PreferencesDialog, AcceptedSettingsLeaveAnUneditedScriptSaved) {
    const struct {
        const char* change;
        std::vector<Step> steps;
    } cases[] = {
        {"background colour", {Tab(1), Pick(kBackColorPopupItem, 5)}},
        {"size typed", {Tab(1), Type(kSizeEditItem, "40")}},
        {"mirror", {Tab(2), Press(kPrefsMirrorItem)}},
        {"speed", {Tab(2), Type(kScrollSpeedItem, "123")}},
        {"information fields", {Tab(0), Press(kInfoFieldsItem)}},
    };
    SetBookmark(1, 40, 0);
    for (const auto& c : cases)
        for (SInt16 closing : {SInt16(kPrefsOKItem), SInt16(kPrefsUseItem)}) {
            gLiveDocument.changed = false;
            RunDialog(c.steps, closing);
            // The flag quitting, closing and opening another script ask about.
            EXPECT_FALSE(gLiveDocument.changed) << c.change << (closing == kPrefsOKItem ? " (OK)" : " (Use)");
        }
}

} // namespace
