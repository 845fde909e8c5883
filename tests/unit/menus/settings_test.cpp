/*
 * Checks the settings components against the three places a choice must reach: the widget, the
 * store, and the mixer, display or camera it controls. Tests stage components with their widgets,
 * write stored values where needed, then call Live and run a frame so that the starts read the
 * store. From there they move a widget and look at the effect. Two tests skip the components and
 * apply stored settings directly, as happens when the game starts. The last fixture works a column
 * of widgets by key.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "menus/brightness.hpp"
#include "menus/fov.hpp"
#include "menus/fps.hpp"
#include "menus/localized_options.hpp"
#include "platform/locale/localization.hpp"
#include "menus/full_screen.hpp"
#include "menus/qualities.hpp"
#include "menus/scenes_brigh.hpp"
#include "menus/settings_navigator.hpp"
#include "menus/sound.hpp"
#include "platform/audio/audio_mixer.hpp"
#include "platform/core/tags.hpp"
#include "platform/render/display.hpp"
#include "platform/render/follow_camera.hpp"
#include "platform/ui/dropdown.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rectangle.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/toggle.hpp"
#include "save/store_keys.hpp"
#include "save/stored_settings.hpp"
#include "tests/support/game_world.hpp"

namespace ember::test {
namespace {

/// The settings components on one staged screen object, with the widgets they are bound to.
class SettingsTest : public GameWorld {
protected:
    float Mixer(const char* parameter) const {
        // A value no case expects, so a parameter the mixer lacks cannot pass for a real level.
        float decibels = 1234;
        EXPECT_TRUE(runtime->GetWorld().Get<AudioMixer>().GetFloat(parameter, decibels)) << parameter;
        return decibels;
    }
    Display& Screen() { return runtime->GetDisplay(); }
    template <class T>
    T& Widget(const std::string& name) {
        return Staged(name, &Screen_()).AddComponent<T>();
    }
    SceneObject& Screen_() {
        // Created on first use and then shared, so the components and widgets of one test hang on
        // a single object. Screen without the underscore is the display, not this object.
        if (!screen_) screen_ = &Staged("Screen");
        return *screen_;
    }
    Sound& AddSound() {
        // Binds the widgets but starts nothing; the test still has to call Live and run a frame.
        Sound& sound = Screen_().AddComponent<Sound>();
        sound.slider = &Widget<Slider>("Effects");
        sound.sliderMusic = &Widget<Slider>("Music");
        sound.imagenMute = &Widget<Image>("Mute");
        sound.imagenMuteMusic = &Widget<Image>("MuteMusic");
        return sound;
    }
    Dropdown& ListOf(const std::string& name, int entries) {
        Dropdown& list = Widget<Dropdown>(name);
        // Qualities needs a list that already has entries, whereas FPS and FullScreen are handed
        // empty ones and fill them themselves.
        for (int i = 0; i < entries; ++i) list.AddOption("entry " + std::to_string(i));
        return list;
    }

private:
    SceneObject* screen_ = nullptr;
};

TEST_F(SettingsTest, VolumeLevelsInDecibelsAndTheMuteIcons) {
    struct Case {
        float position;
        float decibels;
        bool muted;
    };
    Sound& sound = AddSound();
    Live();
    Frames();
    // The level is -80 plus 100 times the position, capped at 6. So 0.01 gives -79, 0.6 gives -20,
    // 0.86 gives exactly 6, and 0.9 would give 10 but stays at 6. The mute icon belongs to
    // position 0 alone: -79 is nearly silent yet not muted.
    for (const Case& c : {Case{0, -80, true}, Case{0.01f, -79, false}, Case{0.6f, -20, false},
                          Case{0.86f, 6, false}, Case{0.9f, 6, false}, Case{1, 6, false}}) {
        sound.slider->SetValue(c.position);
        // The fixture connects no handler to the sliders, so the test makes the call that a bound
        // slider would make.
        sound.SetSfxLevel();
        sound.sliderMusic->SetValue(c.position);
        sound.SetMusicLevel();
        EXPECT_NEAR(Mixer("sound"), c.decibels, 1e-4) << c.position;
        EXPECT_NEAR(Mixer("music"), c.decibels, 1e-4) << c.position;
        EXPECT_EQ(sound.imagenMute->Enabled(), c.muted) << c.position;
        EXPECT_EQ(sound.imagenMuteMusic->Enabled(), c.muted) << c.position;
        // The slider's position is stored, not the decibels.
        EXPECT_FLOAT_EQ(store->GetFloat(keys::kSound), c.position);
        EXPECT_FLOAT_EQ(store->GetFloat(keys::kMusic), c.position);
    }
}

TEST_F(SettingsTest, VolumeNeverGoesBelowSilenceOrStopsBeingANumber) {
    // By the plain formula -0.5 would give -130, and infinity or NaN no usable level at all. NaN
    // needs care of its own, because it compares false with any bound and can slip through a range
    // check.
    for (float position : {0.f, -0.5f, -std::numeric_limits<float>::infinity(), std::nanf("")}) {
        EXPECT_EQ(settings::VolumeDecibels(position), AudioMixer::kSilenceDecibels) << position;
    }
    EXPECT_EQ(settings::VolumeDecibels(7.f), 6.f);
    // The usual amplitude formula turns -80 decibels into 0.0001. The exact zero shows that the
    // mixer treats the silence level as no sound.
    EXPECT_EQ(AudioMixer::DecibelsToGain(settings::VolumeDecibels(0)), 0.f);
}

// Nothing is stored beforehand, so each value seen here is a component's own default after its
// start.
TEST_F(SettingsTest, AFreshScreenShowsTheDefaultsAndStoresNothingButTheQuality) {
    Sound& sound = AddSound();
    Brightness& brightness = Screen_().AddComponent<Brightness>();
    brightness.slider = &Widget<Slider>("Brightness");
    brightness.panelBrillo = &Widget<Image>("Overlay");
    FOV& zoom = Screen_().AddComponent<FOV>();
    zoom.slider = &Widget<Slider>("Zoom");
    FPS& rate = Screen_().AddComponent<FPS>();
    rate.fpsDropdown = &Widget<Dropdown>("FrameRate");
    Qualities& quality = Screen_().AddComponent<Qualities>();
    quality.dropdown = &ListOf("Quality", 6);
    Live();
    Frames();

    // The two volumes have different defaults, and the decibels below follow from them: -80 + 60 =
    // -20 and -80 + 40 = -40.
    EXPECT_FLOAT_EQ(sound.slider->Value(), 0.6f);
    EXPECT_FLOAT_EQ(sound.sliderMusic->Value(), 0.4f);
    EXPECT_NEAR(Mixer("sound"), -20, 1e-4);
    EXPECT_NEAR(Mixer("music"), -40, 1e-4);
    EXPECT_FALSE(sound.imagenMute->Enabled());
    // The same colour the preview gives for a brightness of 0.5, the middle of the slider.
    EXPECT_EQ(brightness.panelBrillo->GetColor(), (Color{1, 1, 1, 0.05f}));
    // The slider covers sizes from 10 to 20, so a size becomes a position by taking off 10 and
    // dividing by 10.
    EXPECT_NEAR(zoom.slider->Value(), (defaults::kFov - 10) / 10, 1e-6);
    EXPECT_EQ(rate.fpsDropdown->Options(),
              (std::vector<std::string>{"30 FPS", "45 FPS", "60 FPS", "90 FPS", "120 FPS"}));
    // Entry 2 is 60 FPS, which must agree with the display's target below.
    EXPECT_EQ(rate.fpsDropdown->Value(), 2);
    EXPECT_EQ(Screen().TargetFrameRate(), 60);
    EXPECT_EQ(quality.dropdown->Value(), 3);
    EXPECT_EQ(Screen().QualityLevel(), 3);
    // Opening the screen must not turn defaults into choices, since a later start tells the two
    // apart by whether the key exists.
    for (std::string_view key : {keys::kSound, keys::kMusic, keys::kBrillo, keys::kFov, keys::kFps}) {
        EXPECT_FALSE(store->HasKey(key)) << key;
    }
    // Quality is the exception and is written on start. The fallback of -1 makes a missing key
    // differ from a stored 3.
    EXPECT_EQ(store->GetInt(keys::kQualityNumber, -1), 3);
}

TEST_F(SettingsTest, BrightnessPreviewAndTheOtherScenesOverlay) {
    struct Case {
        float value;
        Color preview;
        Color elsewhere;  // alpha -1: the level data's colour kept
    };
    // Expected at exactly 0.5, where the overlay leaves the image alone. Its red of 0.2 tells it
    // from the black and white overlays.
    const Color levelData{0.2f, 0.3f, 0.4f, 0.5f};
    // Below 0.5 the preview is black with alpha 1 - 2v, so 0.25 gives 0.5. From 0.5 up it is
    // white, rising from 0.05 to 1, so 0.75 gives 0.05 + 0.95 * 0.5 = 0.525. Other scenes use the
    // distance from the middle as alpha: 0.25 and 0.75 both give 0.25, one black and one white.
    for (const Case& c : {Case{0.25f, {0, 0, 0, 0.5f}, {0, 0, 0, 0.25f}}, Case{0, {0, 0, 0, 1}, {0, 0, 0, 0.5f}},
                          Case{0.5f, {1, 1, 1, 0.05f}, levelData}, Case{0.75f, {1, 1, 1, 0.525f}, {1, 1, 1, 0.25f}},
                          Case{1, {1, 1, 1, 1}, {1, 1, 1, 0.5f}}}) {
        const Color preview = Brightness::PreviewColor(c.value);
        EXPECT_NEAR(preview.a, c.preview.a, 1e-6) << c.value;
        EXPECT_EQ(preview.r, c.preview.r) << c.value;

        // Stored before the overlay starts, because its start is what reads the value. A new
        // object for each case gives each value a start of its own.
        store->SetFloat(keys::kBrillo, c.value);
        SceneObject& scene = Staged("Scene" + std::to_string(c.value));
        scenesBrigh& overlay = scene.AddComponent<scenesBrigh>();
        overlay.panelBrillo = &scene.AddComponent<Image>();
        overlay.panelBrillo->SetColor(levelData);
        Live();
        Frames();
        const Color shown = overlay.panelBrillo->GetColor();
        EXPECT_NEAR(shown.a, c.elsewhere.a, 1e-6) << c.value;
        EXPECT_EQ(shown.r, c.elsewhere.r) << c.value;
    }
}

TEST_F(SettingsTest, BrightnessChangeIsStoredShownAndLogged) {
    Brightness& brightness = Screen_().AddComponent<Brightness>();
    brightness.slider = &Widget<Slider>("Brightness");
    brightness.panelBrillo = &Widget<Image>("Overlay");
    Live();
    Frames();
    brightness.slider->SetValue(0.25f);
    brightness.ChangeSlider();
    EXPECT_FLOAT_EQ(store->GetFloat(keys::kBrillo), 0.25f);
    EXPECT_EQ(brightness.panelBrillo->GetColor(), (Color{0, 0, 0, 0.5f}));
    // A quarter is exact in binary, so the logged number carries no rounding digits.
    EXPECT_TRUE(Logged(LogLevel::Info, "Slider Value: 0.25"));
}

TEST_F(SettingsTest, ZoomSetsTheFollowCameraAndIsStoredWithoutOne) {
    // A size of 12 should put the slider at (12 - 10) / 10 = 0.2 and reach the camera unchanged.
    store->SetFloat(keys::kFov, 12);
    SceneObject& rig = Staged("CvCam");
    // The test never hands the camera to the component; the tag is how it gets found, so it has to
    // be set before Live.
    rig.SetTag(std::string(tags::kFollowCamera));
    FollowCamera& camera = rig.AddComponent<FollowCamera>();
    FOV& zoom = Screen_().AddComponent<FOV>();
    zoom.slider = &Widget<Slider>("Zoom");
    Live();
    Frames();
    EXPECT_NEAR(zoom.slider->Value(), 0.2f, 1e-6);
    EXPECT_FLOAT_EQ(camera.orthographicSize, 12);
    zoom.slider->SetValue(1);
    zoom.SetFovLevel();
    EXPECT_FLOAT_EQ(store->GetFloat(keys::kFov), 20);
    EXPECT_FLOAT_EQ(camera.orthographicSize, 20);

    rig.SetTag("Untagged");
    // The tag is removed, the rig destroyed and a frame run before the next component starts, so
    // its search finds no camera.
    world.Destroy(rig);
    Frames();
    FOV& alone = Staged("Alone").AddComponent<FOV>();
    alone.slider = &Staged("AloneSlider").AddComponent<Slider>();
    Live();
    Frames();
    EXPECT_FALSE(alone.cvcam);
    alone.slider->SetValue(0.5f);
    alone.SetFovLevel();
    // Half way is 10 + 0.5 * 10 = 15. The choice is kept for scenes that do have a camera, and the
    // missing one is not logged as an error.
    EXPECT_FLOAT_EQ(store->GetFloat(keys::kFov), 15);
    EXPECT_EQ(Count(LogLevel::Error), 0);
}

TEST_F(SettingsTest, StoredFrameRateAppliesAndShowsItsEntry) {
    struct Case {
        std::optional<int> stored;
        int target;
        int entry;
    };
    // A stored 75 is applied as it is, but it has no entry, so the list shows the one for 60. Zero
    // and negative rates cannot be used and fall back to 60, the same as nothing stored.
    for (const Case& c : {Case{std::nullopt, 60, 2}, Case{30, 30, 0}, Case{120, 120, 4}, Case{75, 75, 2},
                          Case{0, 60, 2}, Case{-30, 60, 2}}) {
        // The end of each case stores 120, which would otherwise leak into the next one.
        ForgetStored();
        if (c.stored) store->SetInt(keys::kFps, *c.stored);
        FPS& rate = Staged("Rate").AddComponent<FPS>();
        rate.fpsDropdown = &Staged("List").AddComponent<Dropdown>();
        Live();
        Frames();
        EXPECT_EQ(Screen().TargetFrameRate(), c.target) << c.stored.value_or(-1);
        EXPECT_EQ(rate.fpsDropdown->Value(), c.entry) << c.stored.value_or(-1);
        // Showing the entry is not a choice: nothing new is stored.
        EXPECT_EQ(store->GetInt(keys::kFps, 999), c.stored.value_or(999));

        // Setting the list's value is enough here: the component listens to the list itself, and
        // entry 4 is 120 FPS.
        rate.fpsDropdown->SetValue(4);
        EXPECT_EQ(store->GetInt(keys::kFps), 120);
        EXPECT_EQ(Screen().TargetFrameRate(), 120);
        // Both objects go and a frame runs, so the next case does not start beside a leftover
        // component.
        world.Destroy(rate.GetObject());
        world.Destroy(rate.fpsDropdown->GetObject());
        Frames();
    }
}

TEST_F(SettingsTest, ResolutionListFullScreenAndEntriesOutsideTheList) {
    store->SetInt(keys::kResolutionNumber, 5);  // beyond the one headless mode
    FullScreen& display = Screen_().AddComponent<FullScreen>();
    display.toggle = &Widget<Toggle>("FullScreen");
    display.resolutionsDropDown = &Widget<Dropdown>("Resolutions");
    Live();
    Frames();
    // The list is filled from the display's modes, written as width, height and refresh rate.
    EXPECT_EQ(display.resolutionsDropDown->Options(), (std::vector<std::string>{"1280 x 720 60"}));
    EXPECT_EQ(display.resolutionsDropDown->Value(), 0);
    EXPECT_FALSE(display.toggle->IsOn());

    // Entry 3 does not exist, so the request ends in a warning. The store then holds 0, the entry
    // shown, and neither the stale 5 nor the refused 3.
    display.changeResolution(3);
    EXPECT_TRUE(Logged(LogLevel::Warning, "changeResolution(3)"));
    EXPECT_EQ(store->GetInt(keys::kResolutionNumber), 0);

    display.onFullScreen(true);
    EXPECT_TRUE(Screen().FullScreen());
    EXPECT_EQ(store->GetInt(keys::kFullScreen), 1);
    // Called after full screen is switched on, to show that applying a mode does not drop back to
    // a window.
    display.changeResolution(0);
    EXPECT_EQ(Screen().CurrentResolution(), (DisplayMode{1280, 720, 60}));
    EXPECT_TRUE(Screen().FullScreen()) << "a new resolution keeps full screen as it is";
}

TEST_F(SettingsTest, QualityIsAppliedAndStoredOnStartAndChange) {
    store->SetInt(keys::kQualityNumber, 1);
    Qualities& quality = Screen_().AddComponent<Qualities>();
    quality.dropdown = &ListOf("Quality", 6);
    Live();
    Frames();
    EXPECT_EQ(quality.dropdown->Value(), 1);
    EXPECT_EQ(Screen().QualityLevel(), 1);
    // Entry 5 is the last of six. Moving the list sets the choice, and adjustQuality carries it to
    // the display, the store and the quality field.
    quality.dropdown->SetValue(5);
    quality.adjustQuality();
    EXPECT_EQ(Screen().QualityLevel(), 5);
    EXPECT_EQ(store->GetInt(keys::kQualityNumber), 5);
    EXPECT_EQ(quality.quality, 5);
}

TEST_F(SettingsTest, TheGameStartsWithWhatWasChosenAndMixerDefaultsOtherwise) {
    // A mixer and display of the test's own, so no component or earlier start has touched them.
    AudioMixer untouched;
    Display screen;
    settings::ApplyStoredSettings(*store, untouched, screen);
    float decibels = 1;
    ASSERT_TRUE(untouched.GetFloat("sound", decibels));
    // Unlike the settings screen, which sets -20 when nothing is stored, the start of the game
    // leaves the mixer's level alone.
    EXPECT_EQ(decibels, 0) << "never chosen: the mixer's own level";
    EXPECT_EQ(screen.TargetFrameRate(), 60);

    // Position 0 is a real choice and must give -80, so it is the presence of the key that counts
    // and not a value above zero. The same goes for quality 0.
    store->SetFloat(keys::kSound, 0);
    store->SetFloat(keys::kMusic, 0.9f);
    store->SetInt(keys::kFps, 30);
    store->SetInt(keys::kQualityNumber, 0);
    store->SetInt(keys::kFullScreen, 1);
    AudioMixer mixer;
    settings::ApplyStoredSettings(*store, mixer, screen);
    // The resolution has a call of its own, which also takes the log, and this is run after the
    // other settings.
    settings::ApplyStoredResolution(*store, screen, &log);
    ASSERT_TRUE(mixer.GetFloat("sound", decibels));
    EXPECT_EQ(decibels, -80);
    ASSERT_TRUE(mixer.GetFloat("music", decibels));
    EXPECT_EQ(decibels, 6);
    EXPECT_EQ(screen.TargetFrameRate(), 30);
    EXPECT_EQ(screen.QualityLevel(), 0);
    EXPECT_TRUE(screen.FullScreen());
}

TEST_F(SettingsTest, QualityNamesFollowTheLanguageAndKeepTheChoice) {
    Qualities& quality = Screen_().AddComponent<Qualities>();
    quality.dropdown = &ListOf("Quality", 6);
    LocalizedOptions& names = Screen_().AddComponent<LocalizedOptions>();
    names.dropdown = quality.dropdown;
    // The ids line up with the list by index, so the text for quality 4 has to be the fifth one.
    for (int i = 0; i < 6; ++i) names.textIds.push_back("settings.quality_" + std::to_string(i));
    store->SetInt(keys::kQualityNumber, 4);
    Live();
    Frames();
    EXPECT_EQ(quality.dropdown->Options().front(), "Very Low");
    ASSERT_TRUE(world.Get<Localization>().SelectLocale(8));
    // The new names are checked after a frame has run. Replacing the entries must keep the
    // selected index, or the player's quality would change with the language.
    Frames();
    EXPECT_EQ(quality.dropdown->Options().front(), "Очень низкое");
    EXPECT_EQ(quality.dropdown->Value(), 4);
    EXPECT_EQ(store->GetInt(keys::kQualityNumber), 4) << "renaming the entries is not a choice";
}

/// A window on a screen with two modes, recording what it was asked.
class FakeWindow final : public DisplayDevice {
public:
    // The order matters to the cases: stored entry 0 means 1920 by 1080 and entry 1 means 1280 by
    // 720. The desktop mode equals the first.
    std::vector<DisplayMode> Modes() const override { return {{1920, 1080, 60}, {1280, 720, 60}}; }
    DisplayMode DesktopMode() const override { return {1920, 1080, 60}; }
    void ApplyResolution(int width, int height, bool fullScreen) override {
        // Keeping the flag in the same struct lets a case compare the whole list of requests at
        // once; 1280, 720, 1 is that size in full screen.
        applied.push_back({width, height, fullScreen ? 1 : 0});
    }
    Vector2 WindowSize() const override { return {1280, 720}; }
    Vector2 DrawableSize() const override { return {1280, 720}; }
    void SetVSync(bool) override {}
    std::vector<DisplayMode> applied;  // refreshRate holds the full-screen flag
};

TEST_F(SettingsTest, TheStoredDisplayModeReachesTheWindow) {
    struct Case {
        std::optional<int> entry;
        std::optional<int> fullScreen;
        std::vector<DisplayMode> applied;
    };
    const Case cases[] = {
        {std::nullopt, std::nullopt, {}},         // never chosen: the window stays as it opened
        {1, 1, {{1280, 720, 1}}},                 // the second mode, full screen
        {0, 0, {{1920, 1080, 0}}},                // the first, in a window
        {std::nullopt, 1, {{1920, 1080, 1}}},     // only full screen: the screen's own mode
        {5, 0, {}},                               // an entry this screen lacks: left alone
    };
    for (const Case& c : cases) {
        ForgetStored();
        if (c.entry) store->SetInt(keys::kResolutionNumber, *c.entry);
        if (c.fullScreen) store->SetInt(keys::kFullScreen, *c.fullScreen);
        FakeWindow window;
        Display display;
        // The device has to be attached before the settings are applied, or the request would have
        // no window to reach.
        display.AttachDevice(&window);
        Log quiet;
        quiet.SetEcho(false);
        settings::ApplyStoredResolution(*store, display, &quiet);
        EXPECT_EQ(window.applied, c.applied) << c.entry.value_or(-1) << " " << c.fullScreen.value_or(-1);
        // An empty optional never equals 5, so a log entry is expected just for the case whose
        // entry the screen lacks.
        EXPECT_EQ(quiet.Entries().size(), c.entry == 5 ? 1u : 0u);
        // The display holds a pointer to a local window, so it lets go before both leave scope.
        display.AttachDevice(nullptr);
    }
}

/// A column of a slider, a list, a toggle and a plain button worked by key.
class SettingsNavigatorTest : public SettingsTest {
protected:
    SettingsNavigatorTest() {
        SceneObject& column = Staged("Column");
        slider = &Staged("Slider", {0, 100, 0}, &column).AddComponent<Slider>();
        list = &Staged("List", {0, 50, 0}, &column).AddComponent<Dropdown>();
        list->AddOptions({"a", "b", "c"});
        toggle = &Staged("Toggle", {0, 0, 0}, &column).AddComponent<Toggle>();
        // The marker starts at height 0, not at the first row's 100, so its move on start can be
        // seen.
        SceneObject& markerObject = Staged("Marker", {-80, 0, 0}, &column);
        markerObject.AddComponent<Rectangle>();
        navigator = &markerObject.AddComponent<SettingsNavigator>();
        // This order makes the rows: 0 is the slider, 1 the list and 2 the toggle. It must be set
        // before Live.
        navigator->entries = {slider, list, toggle};
        Live();
        Frames();
    }
    void Press(const char* action) {
        queued.next.actions.push_back({ActionEvent::Kind::Press, action, {0, 0}});
        Frames();
    }
    Slider* slider = nullptr;
    Dropdown* list = nullptr;
    Toggle* toggle = nullptr;
    SettingsNavigator* navigator = nullptr;
};

TEST_F(SettingsNavigatorTest, UpAndDownWrapAndLeftRightChangeTheRowPointedAt) {
    EXPECT_FLOAT_EQ(navigator->GetTransform().Position().y, 100);
    Press("right");
    Press("right");
    // One press moves the slider by 0.05, so two to the right give 0.1 and one back gives 0.05.
    EXPECT_NEAR(slider->Value(), 0.1f, 1e-6);
    Press("left");
    EXPECT_NEAR(slider->Value(), 0.05f, 1e-6);

    Press("down");
    EXPECT_FLOAT_EQ(navigator->GetTransform().Position().y, 50);
    Press("left");  // wraps from the first entry to the last
    EXPECT_EQ(list->Value(), 2);
    // On a list submit acts as a step forward, so from the last entry, 2, it wraps to 0.
    Press("submit");
    EXPECT_EQ(list->Value(), 0);

    Press("down");
    Press("right");
    EXPECT_TRUE(toggle->IsOn());
    // On the toggle submit flips the state, so it undoes what right has just done.
    Press("submit");
    EXPECT_FALSE(toggle->IsOn());

    Press("down");  // past the last row: back to the first
    EXPECT_EQ(navigator->currentPosition, 0);
    Press("up");
    EXPECT_EQ(navigator->currentPosition, 2);
}

}  // namespace
}  // namespace ember::test
