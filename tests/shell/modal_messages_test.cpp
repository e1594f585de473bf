// The program's modal messages with one button (the about box, the notices and the error message) close on
// Escape and on Return as well as on their button.
#include "foundation/error_dialog.h"
#include "platform/dialogs.h"
#include "platform/events.h"
#include "platform/resources.h"
#include "platform/windows.h"
#include "session/session_globals.h"
#include "session/shell_calls.h"
#include "support/dialog_player.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Runs three one-button messages against two keys, six runs in all, and checks that each key alone
// closes each message. A scripted player acts while the message's own modal loop runs: its first
// step posts the key, and its second presses the button if the message stays up, so an ignored key
// gives a failed check and not a hang.
TEST(ModalMessages, EscapeAndReturnCloseMessagesWithOneButton) {
    ResFileRefNum app = OpenResFile(ORVALIS_RESOURCE_FILE, fsRdPerm);
    ASSERT_GT(app, 0);
    gDontDisplayErrorMessages = 0;
    struct Message {
        const char* what;
        std::function<void()> show;
    };
    const Message messages[] = {
        {"about box", [] { DoAbout(129); }},
        {"text too tall notice", [] { DoAbout(135); }},
        {"error message", [] { DoErrorMessageText("\"Opener\" could not be found in the macro folder."); }},
    };
    const struct {
        const char* name;
        UInt8 character, keyCode;
    } keys[] = {{"escape", kEscapeCharCode, kKeyEscape}, {"return", kReturnCharCode, kKeyReturn}};
    // The player needs a real dialog on screen, so recording is off during the runs and goes back
    // to its earlier setting afterwards.
    const bool recording = IsErrorMessageRecording();
    SetErrorMessageRecording(false);
    for (const Message& message : messages)
        for (const auto& key : keys) {
            // Fresh for each pair, and declared outside the player's block because both steps hold
            // references to them.
            bool shown = false, ignored = false;
            int waited = 0;
            {
                DialogPlayer player({[&](DialogPtr dialog) {
                                         shown = true;
                                         // Only queues the key; the modal loop has to fetch and
                                         // handle it after this step returns.
                                         PostKeyEvent(GetDialogWindow(dialog), EventKind::KeyDown,
                                                      key.character, key.keyCode, 0);
                                         return true;
                                     },
                                     // Still up a good while after the key: closed by its button.
                                     [&](DialogPtr dialog) {
                                         // The first 39 calls answer "not yet"; the 40th marks the
                                         // key as ignored and presses the button. When the key
                                         // works, this step never gets that far.
                                         if (++waited < 40) return false;
                                         ignored = true;
                                         PressDialogItem(dialog, kStdOkItemIndex);
                                         return true;
                                     }});
                message.show();
            }
            EXPECT_TRUE(shown) << message.what;
            EXPECT_FALSE(ignored) << message.what << " ignores " << key.name;
            EXPECT_EQ(FrontWindow(), nullptr) << message.what;
            // Back at zero once the message is gone; a count left over here would carry into the
            // next run.
            EXPECT_EQ(gInModal, 0) << message.what;
        }
    SetErrorMessageRecording(recording);
    CloseResFile(app);
}

} // namespace
