// Addresses for the desktop's opener: the scheme is checked at the start of the address, so only web and
// mail addresses are ever opened, whatever else the text holds.
#include "foundation/web_address.h"

#include "foundation/error_dialog.h"

#include "platform/pstring.h"
#include "platform/web.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(WebAddresses, ASchemeIsAddedOnlyWhenTheAddressDoesNotStartWithIt) {
    struct Case {
        const char* address;
        bool mail;
        const char* url;
    };
    const Case cases[] = {
        {"example.org", false, "http://example.org"},
        {"https://example.org", false, "https://example.org"},
        {"HTTP://example.org", false, "HTTP://example.org"},
        {"example.org/http", false, "http://example.org/http"},
        {"file:///etc/passwd", false, "http://file:///etc/passwd"},
        {"me@example.org", true, "mailto:me@example.org"},
        {"mailto:me@example.org", true, "mailto:me@example.org"},
        {"x?mailto", true, "mailto:x?mailto"},
        // "http" or "mailto" elsewhere than at the start names no scheme.
        {"sftp://http.example.org/x", false, "http://sftp://http.example.org/x"},
        {"file:///home/ann/http/notes", false, "http://file:///home/ann/http/notes"},
        {" http://example.org", false, "http:// http://example.org"},
        {"mailto:me@example.org", false, "http://mailto:me@example.org"},
        {"file:///tmp/mailto", true, "mailto:file:///tmp/mailto"},
        {"http://example.org", true, "mailto:http://example.org"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AddressWithScheme(c.address, c.mail), c.url) << c.address;
}

TEST(WebAddresses, OnlyWebAndMailSchemesReachTheOpener) {
    std::vector<std::string> opened;
    RecordOpenedURLs(&opened);
    struct Case {
        const char* address;
        bool opens;
    };
    const Case cases[] = {
        {"http://example.org", true},       {"HTTPS://example.org/a", true},
        {"mailto:ann@example.org", true},   {"file:///etc/passwd", false},
        {"sftp://http.example.org", false}, {"javascript:http", false},
        {"smb://host/share", false},        {"", false},
    };
    for (const Case& c : cases) {
        opened.clear();
        Str255 address;
        SetPString(address, c.address);
        EXPECT_EQ(DoWeb(address), c.opens) << c.address;
        EXPECT_EQ(opened.size(), c.opens ? 1u : 0u) << c.address;
    }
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
