// Text dropped from another program into the script's views, as the prompter window's handler gets it: the
// script takes it as it does a paste (to be saved, asked about before quitting, undone in one step), with
// its line ends made the script's own, and the other view and the bookmarks follow.
#include "program_fixture.h"

#include "platform/drag.h"
#include "platform/pstring.h"
#include "platform/windows.h"
#include "resource_names.h"
#include "scroll/bookmarks.h"
#include "scroll/edit_window.h"
#include "session/commands.h"
#include "session/live_document.h"
#include "shell/command_parts.h"
#include "shell/event_handlers.h"
#include "shell/menus.h"
#include "support/prompter_text.h"
#include "textengine/text_engine.h"

#include <string>
#include <vector>

namespace {

constexpr char kScript[] = "Alpha Bravo Charlie.\rSecond line.\r";
constexpr SInt32 kCharlie = 12;

class ScriptDrops : public ProgramTest {
  protected:
    void SetUp() override {
        ProgramTest::SetUp();
        Start();
        ASSERT_EQ(gShow.mode, 0);
    }
    void TearDown() override {
        if (drag) DisposeDrag(drag);
        CleanUpBookmarkList(1);
        ProgramTest::TearDown();
    }
    // Another program's text dropped on a window at the place of an offset of a text.
    OSStatus DropAt(WindowPtr window, WEReference text, SInt32 offset, const std::string& utf8) {
        drag = NewDragFromMimeData({{"text/plain", utf8}});
        LongPoint point;
        SInt16 height = 0;
        WEGetPoint(offset, 0, &point, &height, text);
        // Just inside the character at the offset, half way down its line.
        SetDragMouse(drag, Point{SInt16(point.v + height / 2), SInt16(point.h + 1)}, 0);
        PlatformEvent event;
        event.kind = EventKind::DragDropped;
        event.window = window;
        event.drag = drag;
        return MyWindowEventHandler(event, nullptr);
    }
    static std::string Script() {
        if (gTextHasChanged) GetNewText(0);
        return myTextResource ? std::string(*myTextResource, size_t(GetHandleSize(myTextResource))) : "";
    }
    static SInt32 Run(SInt16 menu, SInt16 item) {
        ConsistifyMenus();
        return DoCommand(MakeMenuCommand(menu, item));
    }

    DragRef drag = nullptr;
};

TEST_F(ScriptDrops, TextDroppedOnThePrompterIsTheScriptsToSaveAndUndo) {
    UseScript(kScript);
    SetBookmark(0, kCharlie + 2, 0);
    gLiveDocument.changed = false;
    // Curly quotes and an accent in UTF-8, a line ending in CR LF; in the script, Mac Roman and one return.
    const std::string utf8 = "Delta \u201Cd\u201D caf\u00E9\r\nEcho ";
    ASSERT_EQ(DropAt(ScrollWindow(), ScrollWEHandle, kCharlie, utf8), noErr);
    const std::string dropped = "Delta \xD2"
                                "d\xD3 caf\x8E\rEcho ";
    const std::string want = "Alpha Bravo " + dropped + "Charlie.\rSecond line.\r";
    EXPECT_EQ(PrompterText(), want);
    EXPECT_EQ(Script(), want) << "the script a save writes";
    EXPECT_TRUE(gLiveDocument.changed) << "quitting asks about the drop";
    EXPECT_EQ(GetBookmarkOffset(0), kCharlie + 2 + SInt32(dropped.size()))
        << "the bookmark moves with its text";

    EXPECT_EQ(Run(kEditMenuID, kUndoItem), 0);
    EXPECT_EQ(PrompterText(), kScript);
    EXPECT_EQ(Script(), kScript);
}

TEST_F(ScriptDrops, WithTheEditWindowOpenBothViewsTakeTheDrop) {
    UseScript(kScript);
    OpenTextEditWindow();
    ASSERT_TRUE(gEditWindowState.opened.window && EditWEHandle);
    auto editText = [] {
        Handle text = WEGetText(EditWEHandle);
        return std::string(*text, size_t(WEGetTextLength(EditWEHandle)));
    };
    const std::string want = std::string("Alpha Bravo Delta\rCharlie.\rSecond line.\r");
    struct Case {
        const char* name;
        bool intoEditWindow;
    } cases[] = {{"dropped on the prompter", false}, {"dropped on the edit window", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UseScript(kScript);
        PutEditTextInBox();
        ASSERT_EQ(editText(), kScript);
        if (drag) DisposeDrag(drag);
        drag = nullptr;
        ASSERT_EQ(c.intoEditWindow ? DropAt(gEditWindowState.opened.window, EditWEHandle, kCharlie, "Delta\n")
                                   : DropAt(ScrollWindow(), ScrollWEHandle, kCharlie, "Delta\n"),
                  noErr);
        EXPECT_EQ(PrompterText(), want);
        EXPECT_EQ(editText(), want);
        EXPECT_EQ(Script(), want);
        EXPECT_TRUE(gLiveDocument.changed);
    }
    CloseEditWindow(0);
}

} // namespace
