/*
 * Covers the choices that depend on the platform: which controls page a menu button opens, whether
 * the on-screen controls show, and which storage permissions are requested. The tests pretend to
 * be on each platform by overriding PlatformIdentity in the world, then look at which objects are
 * active or at the recorded requests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/system/permissions.hpp"
#include "platform/system/platform_identity.hpp"
#include "tests/support/game_world.hpp"
#include "touch/back.hpp"
#include "touch/open_controllers_pc_mobile.hpp"
#include "touch/show_on_mobile.hpp"

namespace ember::test {
namespace {

class PlatformSwitch : public GameWorld {};

TEST_F(PlatformSwitch, PhonesGetTheTouchPageAndControlsEveryOtherPlatformTheDesktopPage) {
    struct Case {
        RuntimePlatform platform;
        bool phone;
    };
    const Case cases[] = {{RuntimePlatform::Android, true}, {RuntimePlatform::IOS, true},
                          {RuntimePlatform::Windows, false}, {RuntimePlatform::MacOS, false},
                          {RuntimePlatform::Linux, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(PlatformName(c.platform)));
        // Set before Live(), because the on-screen controls are checked after a single frame with
        // no call made to them.
        world.Get<PlatformIdentity>().Override(c.platform);
        SceneObject& pc = Staged("ControlsPc");
        SceneObject& mobile = Staged("ControlsMobile");
        // Both pages start hidden, so the one found active was opened by ChoosePlatform().
        pc.SetActive(false);
        mobile.SetActive(false);
        SceneObject& panel = Staged("Panel");
        OpenControllersPcMobile& button = Staged("ControlsButton").AddComponent<OpenControllersPcMobile>();
        button.ControlsPc = &pc;
        button.ControlsMobile = &mobile;
        button.Panel = &panel;
        SceneObject& controls = Staged("OnScreenControls");
        controls.AddComponent<ShowOnMobile>();
        Live();
        Frames(1);
        EXPECT_EQ(controls.ActiveSelf(), c.phone);
        button.ChoosePlatform();
        EXPECT_EQ(mobile.ActiveSelf(), c.phone);
        EXPECT_EQ(pc.ActiveSelf(), !c.phone);
        EXPECT_FALSE(panel.ActiveSelf());
    }
}

TEST_F(PlatformSwitch, OnlyAndroidAsksForStorageReadThenWrite) {
    Back& back = Staged("Controls").AddComponent<Back>();
    Live();
    Frames(1);
    // iOS goes first, while the list of requests is still empty: it counts as a phone for the
    // controls, yet must add nothing here.
    world.Get<PlatformIdentity>().Override(RuntimePlatform::IOS);
    back.Request();
    EXPECT_TRUE(world.Get<Permissions>().Requested().empty());
    world.Get<PlatformIdentity>().Override(RuntimePlatform::Android);
    back.Request();
    // The whole list is compared, so the order counts and an extra request would fail as well.
    EXPECT_EQ(world.Get<Permissions>().Requested(),
              (std::vector<std::string>{"android.permission.READ_EXTERNAL_STORAGE",
                                        "android.permission.WRITE_EXTERNAL_STORAGE"}));
}

}  // namespace
}  // namespace ember::test
