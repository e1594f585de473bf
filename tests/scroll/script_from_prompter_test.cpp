// Taking the script back from the prompter's text box: the typed text with its styles in the script's own
// form, and never a capitals copy made for scrolling.
#include "prompter_fixture.h"
#include "session/session_globals.h"

#include "scroll/scroll_engine.h"

#include <cstring>

namespace {

// Edits the prompter's text box through the text engine, calls GetNewText, then reads the script
// back with Script, which copies the bytes of myTextResource or gives an empty string when the
// handle is null. One test expects both the text and its style bytes to come back. The other
// expects the script to stay as it was while gScrollingInAllCAPS is set, and again after the
// window is closed.
class ScriptFromPrompter : public PrompterFixture {
  protected:
    static std::string Script() {
        return myTextResource ? std::string(*myTextResource, size_t(GetHandleSize(myTextResource))) : "";
    }
};

TEST_F(ScriptFromPrompter, TypedTextBecomesTheScriptWithItsStyles) {
    UsePlainOutput();
    OpenAt(Rect{60, 60, 400, 600});
    SetScript("Hello world");
    WESetSelection(5, 5, 0, ScrollWEHandle);
    WEInsert(", dear", 6, nullptr, nullptr, ScrollWEHandle, 0);
    ASSERT_EQ(BoxText(), "Hello, dear world");

    GetNewText(0);
    EXPECT_EQ(Script(), "Hello, dear world");
    ASSERT_NE(myStyle, nullptr);
    ASSERT_GE(GetHandleSize(myStyle), 4);
    UInt16 format = 0;
    std::memcpy(&format, *myStyle + 2, 2);
    EXPECT_EQ(format, 3) << "the script's own form of the style runs";
    EXPECT_TRUE(RecordedErrorMessages().empty());
}

TEST_F(ScriptFromPrompter, ACapitalsCopyOrNoTextBoxLeavesTheScriptAlone) {
    UsePlainOutput();
    OpenAt(Rect{60, 60, 400, 600});
    SetScript("Quiet words");
    WESetSelection(0, 0, 0, ScrollWEHandle);
    WEInsert("LOUD ", 5, nullptr, nullptr, ScrollWEHandle, 0);
    gScrollingInAllCAPS = true;
    GetNewText(0);
    EXPECT_EQ(Script(), "Quiet words");

    // With the flag cleared, the missing text box is the only reason left for the script to stay
    // unchanged.
    gScrollingInAllCAPS = false;
    CloseScrollWindow();
    ASSERT_EQ(ScrollWEHandle, nullptr);
    GetNewText(0);
    EXPECT_EQ(Script(), "Quiet words");
}

} // namespace
