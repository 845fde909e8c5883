/*
 * Runs the text and picture effects of the menus frame by frame and compares what the widgets show
 * with values worked out in the test. Widgets are built staged on a canvas of their own, given
 * their fields and stored settings, and then made live, so the components start with those values
 * in place. The language tests share the settings store and the localization with the components,
 * and check both after the frames that carry a choice across.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "menus/curve_text.hpp"
#include "menus/image_animation.hpp"
#include "menus/languages.hpp"
#include "menus/typing_text.hpp"
#include "platform/locale/localization.hpp"
#include "platform/render/sprite.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/dropdown.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rectangle.hpp"
#include "platform/ui/text_label.hpp"
#include "save/store_keys.hpp"
#include "tests/support/game_world.hpp"

namespace ember::test {
namespace {

class TextEffectsTest : public GameWorld {
protected:
    TextEffectsTest() : GameWorld(1.0 / 60) {}

    /// A widget on a canvas of its own, staged: set its fields, then Live().
    SceneObject& Widget(const std::string& name) {
        SceneObject& root = Staged("Canvas_" + name);
        root.AddComponent<Canvas>();
        SceneObject& object = Staged(name, &root);
        object.AddComponent<Rectangle>();
        return object;
    }
};

TEST_F(TextEffectsTest, ImageAnimationChangesEverySixFramesThenHoldsOrGoes) {
    std::vector<AssetRef<Sprite>> pictures;
    for (int i = 0; i < 4; ++i)
        pictures.push_back(std::make_shared<Sprite>("sprites/coin.png", PixelRect{12 * i, 0, 12, 12},
                                                    Vector2{0.5f, 0.5f}, 16.f));
    // The same four pictures are played twice: once holding the last picture, once destroying the
    // object at the end.
    for (bool destroyOnEnd : {false, true}) {
        SCOPED_TRACE(destroyOnEnd);
        SceneObject& object = Widget("Animated");
        Image& image = object.AddComponent<Image>();
        ImageAnimation& animation = object.AddComponent<ImageAnimation>();
        animation.sprites = pictures;
        animation.loop = false;
        animation.destroyOnEnd = destroyOnEnd;
        // This reference turns false once the object is destroyed, which lets the loop stop and
        // keeps it from reading image after that.
        Ref<SceneObject> alive(object);
        Live();
        std::vector<int> changes;
        AssetRef<Sprite> shown = image.sprite;
        for (int frame = 1; frame <= 30 && alive; ++frame) {
            Frames();
            if (alive && image.sprite != shown) {
                changes.push_back(frame);
                shown = image.sprite;
            }
            if (frame == 24) {
                EXPECT_EQ(alive.Get() == nullptr, destroyOnEnd) << "gone right after the fourth";
            }
        }
        // Four pictures give changes at frames 6, 12, 18 and 24. With destroyOnEnd the object is
        // already gone when frame 24 is looked at, so the fourth change is not recorded.
        EXPECT_EQ(changes, (destroyOnEnd ? std::vector<int>{6, 12, 18} : std::vector<int>{6, 12, 18, 24}));
        if (!destroyOnEnd) {
            EXPECT_EQ(shown, pictures.back());
        }
        // The held object is removed before the next round, and a frame is run so that the
        // destruction takes effect.
        if (alive) W().Destroy(*alive);
        Frames();
    }
}

TEST_F(TextEffectsTest, AFlatCurveKeepsAGlyphUprightAndARaisedOneLiftsAndTiltsIt) {
    SceneObject& object = Widget("Title");
    object.GetComponent<Rectangle>()->SetSizeOffset({400, 60});
    TextLabel& label = object.AddComponent<TextLabel>();
    label.SetText("A");
    curveText& curve = object.AddComponent<curveText>();
    // A curve that is zero everywhere has neither height nor slope, so warping must leave the
    // corners where the layout put them.
    curve.vertexCurve = Curve::Constant(0, 1, 0);
    Live();
    Frames();
    label.RebuildGlyphs();
    // A copy, not a reference: WarpText changes the label's own vertices, and the comparison needs
    // the ones from before.
    const GlyphQuad flat = label.GetGlyphVertices(0);
    curve.WarpText();
    for (int corner = 0; corner < 4; ++corner) {
        EXPECT_NEAR(label.GetGlyphVertices(0)[corner].position.x, flat[corner].position.x, 1e-3f) << corner;
        EXPECT_NEAR(label.GetGlyphVertices(0)[corner].position.y, flat[corner].position.y, 1e-3f) << corner;
    }

    // A straight slope: the glyph's bottom centre rises to the curve's height there and the
    // glyph leans along the slope.
    label.SetText("AB");
    // The curve climbs from 0 to 1 across the text and is scaled by 40, so the right end of the
    // bounds is lifted by 40 and the middle by 20.
    curve.vertexCurve = Curve::Linear(0, 0, 1, 1);
    curve.yCurveScaling = 40;
    Frames();  // the new layout is warped when it is announced
    // The unwarped layout, for comparison: a rebuild the warp takes for its own is left alone.
    curve.isForceUpdatingMesh = true;
    label.RebuildGlyphs();
    curve.isForceUpdatingMesh = false;
    // The second glyph is measured because it sits away from the left end, where the lift would be
    // close to zero.
    const GlyphQuad upright = label.GetGlyphVertices(1);
    const RectArea bounds = label.Bounds();
    curve.WarpText();
    const GlyphQuad warped = label.GetGlyphVertices(1);
    // Corners 0 and 2 lie diagonally opposite, so their average is the glyph's horizontal middle.
    // Corners 0 and 3 are the two ends of the bottom edge, used below for the lean.
    const float midX = (upright[0].position.x + upright[2].position.x) / 2;
    const float baseline = label.Character(label.Glyph(1).character).baseline;
    // The share of the width to the left of the glyph's middle, times the scaling: a glyph centred
    // three quarters of the way along rises by 30.
    const float lift = (midX - bounds.x) / bounds.width * 40;
    const float lean =
        std::atan2(warped[3].position.y - warped[0].position.y, warped[3].position.x - warped[0].position.x);
    EXPECT_NEAR(lean, std::atan2(40.f, bounds.width), 1e-3f);
    // The glyph turns about its baseline point, which lands on the curve.
    const float below = baseline - (upright[0].position.y + upright[3].position.y) / 2;
    // The middle of the bottom edge starts straight below the pivot. Turning by the lean swings it
    // right by below * sin and leaves it below * cos under the pivot; with below 2 and a lean of
    // 30 degrees that is 1 to the right and about 1.73 down.
    EXPECT_NEAR((warped[0].position.x + warped[3].position.x) / 2, midX + below * std::sin(lean), 1e-2f);
    EXPECT_NEAR((warped[0].position.y + warped[3].position.y) / 2, baseline + lift - below * std::cos(lean),
                1e-2f);
    EXPECT_FALSE(curve.isForceUpdatingMesh);

    label.SetText("");
    Frames();
    EXPECT_FALSE(curve.isForceUpdatingMesh)
        << "an empty text leaves the flag clear, so the next text is warped";
}

TEST_F(TextEffectsTest, TypingAddsAtMostOneUnitPerFrameHoweverLongTheFrame) {
    SceneObject& object = Widget("Story");
    object.AddComponent<TextLabel>();
    TypingText& typing = object.AddComponent<TypingText>();
    store->SetInt(keys::kLanguageNumber, 1);
    Live();
    // One frame of half a second, far longer than the fixture's 1/60, so typing paced by elapsed
    // time alone could add several characters here.
    Frames(1, 0.5);
    const std::string first = typing.currentText;
    Frames(1, 0.5);
    EXPECT_EQ(first.size(), 1u);
    EXPECT_EQ(typing.currentText.size(), 2u);
    EXPECT_EQ(typing.currentText, typing.fullText.substr(0, 2));
    // The text grew although the time scale is zero, so typing does not depend on scaled time.
    EXPECT_EQ(W().Clock().TimeScale(), 0.0f);
}

TEST_F(TextEffectsTest, TheStoryBeforeStartIsSpanishAndAnUnknownNumberTellsItInEnglish) {
    Localization& words = runtime->GetLocalization();
    SceneObject& object = Widget("Story");
    object.AddComponent<TextLabel>();
    TypingText& typing = object.AddComponent<TypingText>();
    store->SetInt(keys::kLanguageNumber, 77);
    Live();
    // No frame has run since Live(), so the stored 77 has not yet had an effect; the next frame
    // reads it and falls back to English.
    EXPECT_EQ(typing.fullText, words.TextIn(TypingText::kSpanish, TypingText::kStoryId));
    Frames();
    EXPECT_EQ(typing.fullText, words.TextIn(kEnglishLocale, TypingText::kStoryId));
}

class LanguagesTest : public TextEffectsTest {
protected:
    languages& Picker(bool withList) {
        SceneObject& object = Widget("Languages");
        if (withList) list = &object.AddComponent<Dropdown>();
        languages& picker = object.AddComponent<languages>();
        // Tests the field rather than withList, so a list left from an earlier call would be
        // handed to the new picker. Set list to null before asking for a picker without one.
        if (list) picker.dropdown = list;
        return picker;
    }
    Dropdown* list = nullptr;
};

TEST_F(LanguagesTest, AChoiceIsStoredAndSpokenAtOnce) {
    store->SetInt(keys::kLanguageNumber, 8);
    languages& picker = Picker(true);
    Live();
    ASSERT_EQ(list->Options().size(), 10u);
    // Option positions are the locale numbers: the stored 8 selects entry 8, and 9 is the last of
    // the ten.
    EXPECT_EQ(list->Options()[8], "Русский");
    EXPECT_EQ(list->Value(), 8);
    Frames();
    EXPECT_EQ(runtime->GetLocalization().SelectedLocale(), 8);
    list->SetValue(9);
    Frames();
    EXPECT_EQ(picker.identifier, 9);
    EXPECT_EQ(store->GetInt(keys::kLanguageNumber), 9);
    EXPECT_EQ(runtime->GetLocalization().SelectedLocale(), 9);
}

TEST_F(LanguagesTest, AnUnknownStoredNumberOrAMissingListChangesNothingUnasked) {
    // The list has ten entries, 0 to 9, so 42 matches none of them.
    store->SetInt(keys::kLanguageNumber, 42);
    Picker(true);
    Live();
    Frames(3);
    EXPECT_EQ(list->Value(), kEnglishLocale) << "the language in use, not the nearest entry";
    EXPECT_EQ(runtime->GetLocalization().SelectedLocale(), kEnglishLocale);

    W().Destroy(list->GetObject());
    Frames();
    // The dropdown went with its object, so the pointer must be cleared before Picker(false) looks
    // at it.
    list = nullptr;
    store->SetInt(keys::kLanguageNumber, 5);
    Picker(false);
    Live();
    Frames(3);
    EXPECT_EQ(store->GetInt(keys::kLanguageNumber), 5)
        << "no list, no choice: its empty value is not Chinese";
}

}  // namespace
}  // namespace ember::test
