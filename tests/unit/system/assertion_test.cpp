/*
 * Checks that EMBER_ASSERT reports a broken condition with its place and text, leaves the message
 * unbuilt when the condition holds, and ends the program under the default handler or under one
 * that returns. The fixture installs a handler that throws, so a broken assertion becomes an
 * exception, which Fired turns back into text. The death tests do without that fixture and let a
 * child process die.
 */
#include "platform/system/assertion.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "platform/core/world.hpp"
#include "platform/render/sprite.hpp"
#include "platform/system/log.hpp"
#include "save/store_keys.hpp"

namespace ember {
namespace {

struct BrokenAssertion : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Leaving by exception is what lets a test outlive a broken assertion; a handler that returned
// would not stop the program from ending.
[[noreturn]] void Throw(const AssertionFailure& failure) {
    throw BrokenAssertion(FormatAssertionFailure(failure));
}

class AssertionTest : public ::testing::Test {
protected:
    AssertionTest() : previous_(SetAssertionHandler(&Throw)) {}
    // Puts the earlier handler back, or Throw would stay in force for the tests that run later.
    ~AssertionTest() override { SetAssertionHandler(previous_); }

    // The handler's text for `action`, or "" when nothing fired.
    static std::string Fired(const std::function<void()>& action) {
        try {
            action();
        } catch (const BrokenAssertion& broken) {
            return broken.what();
        }
        return "";
    }

private:
    AssertionHandler previous_;
};

TEST_F(AssertionTest, ABrokenAssertionNamesItsPlaceConditionAndMessage) {
    // The assertion must stay on the line right after this one, because the expected text is built
    // from __LINE__ + 1.
    const int line = __LINE__ + 1;
    const std::string text = Fired([] { EMBER_ASSERT(1 + 1 == 3, "arithmetic still works"); });
    EXPECT_EQ(text, std::string(__FILE__) + ":" + std::to_string(line) +
                        ": assertion failed (1 + 1 == 3): arithmetic still works");
}

TEST_F(AssertionTest, AKeptAssertionNeitherCallsTheHandlerNorBuildsItsMessage) {
    int messagesBuilt = 0;
    auto message = [&] {
        ++messagesBuilt;
        return "never needed";
    };
    EXPECT_EQ(Fired([&] { EMBER_ASSERT(2 > 1, message()); }), "");
    EXPECT_EQ(messagesBuilt, 0);
}

// The default build defines NDEBUG; the runtime's own checks must still fire in it.
TEST_F(AssertionTest, TheRuntimesChecksStayOnInThisBuild) {
    Log log;
    log.SetEcho(false);
    World world(log);
    const struct {
        const char* what;
        std::function<void()> action;
        const char* message;
    } cases[] = {
        {"a service never provided", [&] { world.Get<Log>(); }, "service was never provided to the world"},
        {"a sprite without scale",
         [] {
             Sprite("a.png", PixelRect{0, 0, 1, 1}, {0, 0}, 0);
         },
         "a sprite needs a positive pixels-per-unit"},
        {"a chest kind that does not exist", [] { keys::BestChestKey(4, 1); }, "chest kinds are 1, 2 and 3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Fired gives "" when nothing fired, and no message can be found in that, so a check that
        // was compiled out fails here.
        EXPECT_NE(Fired(c.action).find(c.message), std::string::npos);
    }
}

using AssertionDeathTest = ::testing::Test;

TEST_F(AssertionDeathTest, TheDefaultHandlerWritesThePlaceAndStopsTheProgram) {
    EXPECT_DEATH(EMBER_ASSERT(false, "stop here"),
                 "assertion_test\\.cpp:[0-9]+: assertion failed \\(false\\): stop here");
}

TEST_F(AssertionDeathTest, AHandlerThatReturnsStillStopsTheProgram) {
    // The handler is replaced inside the child process, so the parent keeps its own. The empty
    // pattern accepts whatever is printed, as dying is the point.
    EXPECT_DEATH(
        {
            SetAssertionHandler([](const AssertionFailure&) {});
            EMBER_ASSERT(false, "no way on");
        },
        "");
}

}  // namespace
}  // namespace ember
