// A script's text merge entries through a save and an open: an ordinary save brings them back as a merge
// list, a word-swapped save brings them back asking for the word swap, and an empty list writes nothing.
#include "program_fixture.h"

#include "prefs/live_preferences.h"
#include "prefs/prefs_fields.h"

#include "platform/pstring.h"
#include "session/commands.h"
#include "session/live_document.h"
#include "shell/desktop_events.h"
#include "shell/menus.h"
#include "shell/script_documents.h"
#include "support/prompter_text.h"
#include "texttools/text_merge.h"

#include <array>
#include <string>
#include <vector>

namespace {

using Entry = std::array<std::string, 3>;

class TextMergeDocument : public ProgramTest {
  protected:
    static void MakeList(const std::vector<Entry>& entries) {
        for (const Entry& entry : entries) {
            const SInt32 n = gLiveDocument.mergeEntries.entryCount;
            ASSERT_TRUE(AddTextMergeText());
            for (SInt16 field = 0; field < 3; ++field) {
                Str255 s;
                SetPString(s, entry[size_t(field)]);
                ASSERT_TRUE(SetTextMergeText(n, field, s));
            }
        }
    }
    static std::vector<Entry> List() {
        std::vector<Entry> out;
        for (SInt16 n = 0; n < gLiveDocument.mergeEntries.entryCount; ++n) {
            Str255 k, r, p;
            EXPECT_TRUE(GetTextMergeText(n, k, r, p));
            out.push_back(
                {std::string(PStringView(k)), std::string(PStringView(r)), std::string(PStringView(p))});
        }
        return out;
    }
    // File menu item 5 or 6 with shift held: saved at once where the script came from.
    static void SaveInstantly(SInt16 item) {
        curEvent.modifiers = shiftKey;
        ConsistifyMenus();
        ASSERT_TRUE(IsMenuItemEnabled(GetMenuHandle(kFileMenuID), MenuItemIndex(item)));
        DoCommand(MakeMenuCommand(kFileMenuID, item));
        curEvent.modifiers = 0;
    }
};

TEST_F(TextMergeDocument, EntriesComeBackAsSavedAndAWordSwappedSaveAsksForTheSwap) {
    Start();
    // Storage alone: opening a document whose entries wait for values would ask for them (text_merge_test).
    SetPref(gLivePreferences, kPrefAllowTextMerge, 0);
    home.WriteFile("Letter.txt", "Dear NAME, see you in CITY.\n");
    const std::string path = home.path() + "/Letter.txt";
    ASSERT_EQ(OpenDocumentsEvent({path}), noErr);
    const std::vector<Entry> kEntries = {{"NAME", "", "Who is it for?"}, {"CITY", "", "Where?"}};
    MakeList(kEntries);

    SaveInstantly(kSaveItem);
    ASSERT_EQ(OpenDocumentsEvent({path}), noErr);
    EXPECT_EQ(List(), kEntries);
    EXPECT_FALSE(gFlagDoWordSwap);

    SaveInstantly(kSaveSwappedItem);
    ASSERT_EQ(OpenDocumentsEvent({path}), noErr);
    EXPECT_EQ(List(), kEntries);
    EXPECT_TRUE(gFlagDoWordSwap) << "the document asks for the word swap";
    gFlagDoWordSwap = false;

    // The request is for one save only, and a list emptied by the user is not brought back.
    SaveInstantly(kSaveItem);
    ASSERT_EQ(OpenDocumentsEvent({path}), noErr);
    EXPECT_FALSE(gFlagDoWordSwap);
    while (gLiveDocument.mergeEntries.entryCount > 0)
        ASSERT_TRUE(RemoveTextMergeText(0));
    SaveInstantly(kSaveItem);
    ASSERT_EQ(OpenDocumentsEvent({path}), noErr);
    EXPECT_EQ(gLiveDocument.mergeEntries.entryCount, 0);
    EXPECT_EQ(PrompterText(), "Dear NAME, see you in CITY.\r");
}

} // namespace
