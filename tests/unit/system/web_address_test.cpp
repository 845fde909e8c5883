/*
 * Runs addresses through the IsWebAddress check and through WebAddress::Open, and expects the same
 * verdict from both. Every attempt has to leave one log entry, whose level and text tell
 * acceptance from refusal, while Opened() lists accepted addresses alone. Table rows each get
 * their own Log and WebAddress, so the counts start from zero.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/system/log.hpp"
#include "platform/system/web_address.hpp"

namespace ember {
namespace {

TEST(WebAddress, OnlyHttpAndHttpsAddressesWithAHostAreOpened) {
    // The scheme matches in either case. An escaped space (%20) passes, while a raw space, a
    // newline or a character before the scheme refuses the address.
    const struct {
        const char* url;
        bool accepted;
    } cases[] = {
        {"https://example.org/music", true},
        {"http://example.org", true},
        {"HTTPS://Example.org/Page?a=1#top", true},
        {"https://example.org/a%20b", true},
        {"", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.org", false},
        {"mailto:someone@example.org", false},
        {"example.org", false},
        {"https://", false},
        {"https:///path", false},
        {"https:example.org", false},
        {" https://example.org", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n--flag", false},
        {"-https://example.org", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(IsWebAddress(c.url), c.accepted);
        // Headless, so nothing is opened; refused addresses are errors either way.
        Log log;
        log.SetEcho(false);
        WebAddress web(log, false);
        EXPECT_EQ(web.Open(c.url), c.accepted);
        // Stops the test when the count is off, because the lines below index entry 0.
        ASSERT_EQ(log.Entries().size(), 1u);
        if (c.accepted) {
            EXPECT_EQ(log.Entries()[0].level, LogLevel::Info);
            EXPECT_EQ(log.Entries()[0].message, std::string("would open ") + c.url);
            EXPECT_EQ(web.Opened(), std::vector<std::string>{c.url});
        } else {
            EXPECT_EQ(log.Entries()[0].level, LogLevel::Error);
            EXPECT_NE(log.Entries()[0].message.find("refused"), std::string::npos);
            EXPECT_TRUE(web.Opened().empty());
        }
    }
}

TEST(WebAddress, ARefusedAddressNeverReachesTheBrowserAndIsLoggedReadably) {
    Log log;
    log.SetEcho(false);
    WebAddress web(log, true);
    // The newline and the escape byte are each logged as one question mark, so the printable rest,
    // [2J, stays in the message.
    EXPECT_FALSE(web.Open("file:///home/player/.ssh\n\x1b[2J"));
    // The free function writes to the same log, which makes this refusal the second entry.
    EXPECT_FALSE(OpenWebAddress("javascript:alert(1)", log));
    ASSERT_EQ(log.Entries().size(), 2u);
    EXPECT_EQ(log.Entries()[0].message,
              "web address \"file:///home/player/.ssh??[2J\" refused: only http:// and https:// addresses with a "
              "host are opened");
    EXPECT_EQ(log.Entries()[1].level, LogLevel::Error);
    EXPECT_TRUE(web.Opened().empty());
}

}  // namespace
}  // namespace ember
