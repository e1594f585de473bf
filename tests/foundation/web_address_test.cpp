// Addresses for the desktop's opener: only web and mail addresses are ever opened, exactly as given, and
// a mail address fills in nothing but its subject, copies and body.
#include "foundation/web_address.h"

#include "foundation/error_dialog.h"

#include "platform/pstring.h"
#include "platform/web.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// What a link or a macro gives, and what reaches the desktop's opener (nullptr: refused, with a beep).
TEST(WebAddresses, OnlyWebAndMailAddressesReachTheOpenerExactlyAsGiven) {
    std::vector<std::string> opened;
    RecordOpenedURLs(&opened);
    SetErrorMessageRecording(true);
    struct Case {
        const char* address;
        bool mail;
        const char* opens;
    };
    const Case cases[] = {
        {"example.org", false, "http://example.org"},
        {"example.org/http", false, "http://example.org/http"},
        {"example.org:8080/shop", false, "http://example.org:8080/shop"},
        {"https://example.org", false, "https://example.org"},
        {"HTTP://example.org", false, "HTTP://example.org"},
        {"me@example.org", true, "mailto:me@example.org"},
        {"mailto:me@example.org", true, "mailto:me@example.org"},
        {"x?mailto", true, nullptr},
        {"http://example.org", true, "http://example.org"},
        {"mailto:me@example.org", false, "mailto:me@example.org"},
        // Other schemes are refused, never rewritten into a web address.
        {"file:///etc/passwd", false, nullptr},
        {"file:///etc/hostname", true, nullptr},
        {"sftp://http.example.org/shop", false, nullptr},
        {"file:///home/ann/http/notes", false, nullptr},
        {"javascript:http", false, nullptr},
        {"smb://host/share", false, nullptr},
        {"http:example.org", false, nullptr},
        {"https:/example.org", false, nullptr},
        {" http://example.org", false, nullptr},
        {"http://example.org/\nfile:///etc", false, nullptr},
        {"", false, nullptr},
        // A mail address fills in the subject, copies and body, nothing else.
        {"mailto:ann@example.org?subject=Hi&cc=bo@example.org&body=Text", true,
         "mailto:ann@example.org?subject=Hi&cc=bo@example.org&body=Text"},
        {"ann@example.org?SUBJECT=Hi&Body=a%26attach%3Dx", true,
         "mailto:ann@example.org?SUBJECT=Hi&Body=a%26attach%3Dx"},
        {"mailto:ann@example.org?attach=/etc/hostname", true, nullptr},
        {"mailto:ann@example.org?subject=x&attachment=/etc/hostname", false, nullptr},
        {"mailto:ann@example.org?Attach=/etc/hostname", true, nullptr},
        {"mailto:ann@example.org?%61ttach=/etc/hostname", true, nullptr},
        {"mailto:ann@example.org?subject%3D=x", true, nullptr},
        {"mailto:ann@example.org?bcc=eve@example.org", true, nullptr},
        {"mailto:ann@example.org?to=eve@example.org", true, nullptr},
        {"mailto:ann@example.org?subject=a?attach=/etc/hostname", true, nullptr},
        {"mailto:ann@example.org?subject=a&&body=b", true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        opened.clear();
        ClearRecordedErrorMessages();
        Str255 address;
        SetPString(address, AddressWithScheme(c.address, c.mail));
        EXPECT_EQ(DoWeb(address), c.opens != nullptr);
        if (c.opens) {
            EXPECT_EQ(opened, std::vector<std::string>{c.opens});
            EXPECT_TRUE(RecordedErrorMessages().empty());
        } else {
            EXPECT_TRUE(opened.empty());
            EXPECT_TRUE(RecordedErrorMessages().empty());
        }
    }
    SetErrorMessageRecording(false);
    RecordOpenedURLs(nullptr);
}

// A desktop with no browser or mail program: the operator is told why nothing opened.
TEST(WebAddresses, AnAddressNothingOpensIsReportedInWords) {
    std::vector<std::string> opened;
    RecordOpenedURLs(&opened, false);
    SetErrorMessageRecording(true);
    ClearRecordedErrorMessages();
    Str255 web, mail, refused;
    SetPString(web, "https://example.org");
    SetPString(mail, "mailto:ann@example.org");
    SetPString(refused, "file:///etc/passwd");
    EXPECT_FALSE(DoWeb(web));
    EXPECT_FALSE(DoWeb(mail));
    EXPECT_FALSE(DoWeb(refused));
    EXPECT_EQ(
        RecordedErrorMessages(),
        (std::vector<std::string>{
            "\"https://example.org\" could not be opened: no web browser is set up on this computer.",
            "\"mailto:ann@example.org\" could not be opened: no mail program is set up on this computer."}));
    SetErrorMessageRecording(false);
    RecordOpenedURLs(nullptr);
}

} // namespace
