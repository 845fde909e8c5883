/*
 * Checks that values in scene JSON arrive in objects and components with the right type, defaults
 * and references. Most tests write a scene, Build it into the shared world and read the component
 * fields back, while one stops after ParseSceneText and inspects the plain definitions that
 * parsing yields. Together they show the two stages: parsing keeps names and paths as text, and
 * building turns them into layers, assets and pointers. Assets have to be written to data before
 * Build, which loads them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/unit/scene/scene_file_test_support.hpp"

namespace ember::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class SceneFileFields : public SceneFileTest {};

// Compares with a tolerance of 1e-4 per axis, so small rounding in angles does not fail a test. A
// failure is reported at the lines in this helper and not at the caller's line.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(SceneFileFields, EveryKindOfFieldLoads) {
    // The clip's contents are later expected as "boing", without the line break written here.
    data.Write("audio/jump.clip", "boing\n");
    // The scene mixes short and long spellings of the same kinds of value. Level's fields also
    // refer to Hero and Hand, which are written further down, so references must be resolved after
    // the objects exist.
    WriteScene("All", R"(
      {"name": "Level", "tag": "World", "layer": "Ground",
       "transform": {"position": [1, 2], "rotation": 90, "scale": 2},
       "components": [{"type": "SfKinds", "fields": {
          "count": -7, "speed": 2.5, "on": true, "label": "hello", "v2": [1, -2], "v3": [1, 2, 3],
          "tint": "#ff000080", "mask": ["Ground", "Player", 3],
          "curve": {"keys": [[0, 0, 0, 1], [1, 2, "inf", 0], [2, 5]]},
          "mood": 2, "other": "Level/Hero", "target": "#hero", "anchor": "Level/Hero/Hand",
          "clip": "audio/./jump.clip", "numbers": [1, 2, 3], "others": ["Level", "#hero", null],
          "points": [[0, 1], [2, 3]],
          "onClick": [{"target": "#hero", "component": "SfTarget", "method": "Count", "arg": 3}]}}],
       "children": [
         {"name": "Hero", "id": "hero", "active": false, "layer": 10,
          "components": [{"type": "SfTarget", "enabled": false}],
          "children": [{"name": "Hand",
                        "transform": {"position": [0.5, 0, -1], "rotation": [0, 0, 45], "scale": [2, 3]}}]},
         {"name": "Second", "components": [
           {"type": "SfKinds", "fields": {"tint": [0.5, 0.25, 1], "mask": 5, "v3": [4, 5]}},
           {"type": "SfShapeUser", "fields": {"shape": "Level/Second/Ring"}}],
          "children": [{"name": "Ring", "components": [{"type": "SfCircle", "fields": {"size": 2}}]}]}
       ]})");
    // Later lines dereference components without a null check, so a scene with problems must end
    // the test here.
    ASSERT_THAT(Build("All"), IsEmpty());

    SceneObject* level = world.FindByPath("Level");
    SceneObject* hero = world.FindByPath("Level/Hero");
    SceneObject* hand = world.FindByPath("Level/Hero/Hand");
    ASSERT_TRUE(level && hero && hand);
    EXPECT_EQ(level->Tag(), "World");
    // The layer name "Ground" stands for number 8; Hero below gives its layer directly as 10.
    EXPECT_EQ(level->Layer(), 8);
    // Short forms are filled in: position [1, 2] gets z = 0, the single rotation 90 turns about z,
    // and the single scale 2 applies to all three axes.
    ExpectNear(level->GetTransform().LocalPosition(), {1, 2, 0});
    ExpectNear(level->GetTransform().LocalEulerAngles(), {0, 0, 90});
    ExpectNear(level->GetTransform().LocalScale(), {2, 2, 2});
    EXPECT_FALSE(hero->ActiveSelf());
    EXPECT_EQ(hero->Layer(), 10);
    EXPECT_FALSE(hero->GetComponent<SfTarget>()->Enabled());
    ExpectNear(hand->GetTransform().LocalPosition(), {0.5f, 0, -1});
    ExpectNear(hand->GetTransform().LocalEulerAngles(), {0, 0, 45});
    // A scale of two numbers gets z = 1, unlike a position, whose missing z becomes 0. A zero here
    // would flatten the object.
    ExpectNear(hand->GetTransform().LocalScale(), {2, 3, 1});

    const SfKinds& k = *level->GetComponent<SfKinds>();
    EXPECT_EQ(k.count, -7);
    EXPECT_FLOAT_EQ(k.speed, 2.5f);
    EXPECT_TRUE(k.on);
    EXPECT_EQ(k.label, "hello");
    EXPECT_EQ(k.v2, Vector2(1, -2));
    EXPECT_EQ(k.v3, Vector3(1, 2, 3));
    // The last two hex digits are alpha: 0x80 is 128, and 128 / 255 is about 0.502.
    EXPECT_EQ(k.tint, (Color{1, 0, 0, 128.0f / 255.0f}));
    // In a list, names and numbers both mean layer positions: Ground sets bit 8, Player bit 10 and
    // the number 3 bit 3, giving 256 + 1024 + 8 = 1288.
    EXPECT_EQ(k.mask.bits, (1u << 8) | (1u << 10) | (1u << 3));
    ASSERT_EQ(k.curve.Keys().size(), 3u);
    EXPECT_FLOAT_EQ(k.curve.Keys()[0].outSlope, 1.0f);
    // JSON has no literal for infinity, so the file writes the slope as the string "inf".
    EXPECT_TRUE(std::isinf(k.curve.Keys()[1].inSlope));
    // Time 2 is the last key, so the curve must give that key's value, 5, whatever the slopes
    // before it are.
    EXPECT_FLOAT_EQ(k.curve.Evaluate(2.0f), 5.0f);
    EXPECT_EQ(k.mood, SfMood::Cross);
    EXPECT_EQ(k.other.Get(), hero);
    // The file names just the object by its id; the type of the field decides which component of
    // it is taken. The anchor field below gets Hand's transform in the same way.
    EXPECT_EQ(k.target.Get(), hero->GetComponent<SfTarget>());
    EXPECT_EQ(k.anchor.Get(), &hand->GetTransform());
    ASSERT_TRUE(k.clip);
    EXPECT_EQ(k.clip->contents, "boing");
    // The "./" in the written path is gone, so the asset is known by its normalised path.
    EXPECT_EQ(k.clip->Path(), "audio/jump.clip");
    EXPECT_EQ(k.numbers, (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(k.others.size(), 3u);
    EXPECT_EQ(k.others[0].Get(), level);
    EXPECT_EQ(k.others[1].Get(), hero);
    // A null in a list keeps its place as an empty reference and is not dropped, which is why the
    // size is 3.
    EXPECT_EQ(k.others[2].Get(), nullptr);
    EXPECT_EQ(k.points, (std::vector<Vector2>{{0, 1}, {2, 3}}));
    ASSERT_EQ(k.onClick.Size(), 1u);
    EXPECT_EQ(k.onClick.Bindings()[0].target.Get(), hero->GetComponent<SfTarget>());
    EXPECT_EQ(k.onClick.Bindings()[0].method, "Count");
    // std::get throws if the variant holds another type, so this also proves that the argument was
    // stored as an int.
    EXPECT_EQ(std::get<int>(k.onClick.Bindings()[0].arg), 3);

    SceneObject* second = world.FindByPath("Level/Second");
    ASSERT_TRUE(second);
    const SfKinds& s = *second->GetComponent<SfKinds>();
    // Three colour numbers leave alpha at 1.
    EXPECT_EQ(s.tint, (Color{0.5f, 0.25f, 1, 1}));
    // A bare number is the mask itself: 5 sets bits 0 and 2. Inside a list it would mean the
    // single bit 5.
    EXPECT_EQ(s.mask.bits, 5u);
    EXPECT_EQ(s.v3, Vector3(4, 5, 0));
    // Fields the file leaves out keep the component's own defaults.
    EXPECT_EQ(s.count, 0);
    EXPECT_EQ(s.label, "");
    EXPECT_FALSE(s.clip);
    // A reference by a base type finds the derived component.
    SfShape* shape = second->GetComponent<SfShapeUser>()->shape.Get();
    ASSERT_TRUE(shape);
    EXPECT_FLOAT_EQ(shape->Area(), 12.0f);
}

TEST_F(SceneFileFields, ObjectsKeepFileOrderAndDefaults) {
    // Two roots share the name B, which must not be an error. The test goes through the returned
    // roots by index, since the path "B" cannot tell them apart.
    WriteScene("Order",
               R"({"name": "B"}, {"name": "A", "children": [{"name": "Z"}, {"name": "Y"}]}, {"name": "B"})");
    std::vector<SceneObject*> roots;
    ASSERT_THAT(Build("Order", &roots), IsEmpty());
    ASSERT_EQ(roots.size(), 3u);
    EXPECT_EQ(roots[0]->Name(), "B");
    EXPECT_EQ(roots[1]->Name(), "A");
    ASSERT_EQ(roots[1]->Children().size(), 2u);
    EXPECT_EQ(roots[1]->Children()[0]->Name(), "Z");
    EXPECT_EQ(roots[1]->Children()[1]->Name(), "Y");
    EXPECT_EQ(roots[0]->Tag(), "Untagged");
    EXPECT_EQ(roots[0]->Layer(), 0);
    EXPECT_TRUE(roots[0]->ActiveSelf());
    ExpectNear(roots[0]->GetTransform().LocalScale(), {1, 1, 1});
}

// Both spellings normalise to audio/hit.clip, so the second object must receive the asset the
// first one loaded. The counter proves there was one load, and the comparison proves that the two
// fields share its result.
TEST_F(SceneFileFields, AnAssetUsedManyTimesIsLoadedOnce) {
    data.Write("audio/hit.clip", "thud\n");
    WriteScene("Shared", R"(
      {"name": "A", "components": [{"type": "SfKinds", "fields": {"clip": "audio/hit.clip"}}]},
      {"name": "B", "components": [{"type": "SfKinds", "fields": {"clip": "audio/../audio/hit.clip"}}]})");
    ASSERT_THAT(Build("Shared"), IsEmpty());
    EXPECT_EQ(clipLoads, 1);
    EXPECT_EQ(world.FindByPath("A")->GetComponent<SfKinds>()->clip,
              world.FindByPath("B")->GetComponent<SfKinds>()->clip);
}

TEST_F(SceneFileFields, ParsedDefinitionsHoldWhatTheFileSays) {
    std::vector<std::string> errors;
    SceneDefinition scene = ParseSceneText(R"({"objects": [
        {"name": "Door", "id": "d", "tag": "Exit", "layer": "Ground", "active": false,
         "transform": {"position": [1, 2, 3]},
         "components": [{"type": "SfKinds", "enabled": false, "fields": {"count": 4}}]},
        {"prefab": "Coin", "overrides": {".": {"SfKinds.count": 2}, "Sparkle": {"active": false}}}]})",
                                           "scene.json", errors);
    EXPECT_THAT(errors, IsEmpty());
    ASSERT_EQ(scene.roots.size(), 2u);
    const ObjectDef& door = scene.roots[0];
    EXPECT_EQ(door.name, "Door");
    EXPECT_EQ(door.id, "d");
    EXPECT_EQ(door.tag, "Exit");
    ASSERT_TRUE(door.layer);
    // The layer is still the written text here; no number has been looked up yet.
    EXPECT_EQ(door.layer->text, "Ground");
    EXPECT_EQ(door.active, false);
    EXPECT_EQ(door.transform.position, Vector3(1, 2, 3));
    // A part the file leaves out stays unset instead of getting a default, so a prefab's own value
    // can be told from a changed one.
    EXPECT_FALSE(door.transform.rotation);
    ASSERT_EQ(door.components.size(), 1u);
    EXPECT_FALSE(door.components[0].enabled);
    ASSERT_EQ(door.components[0].fields.size(), 1u);
    EXPECT_EQ(door.components[0].fields[0].name, "count");
    EXPECT_EQ(door.components[0].fields[0].value.number, 4);
    const ObjectDef& coin = scene.roots[1];
    EXPECT_FALSE(coin.name);
    EXPECT_EQ(coin.prefab, "Coin");
    // With no name given, the path falls back to the prefab's name.
    EXPECT_EQ(coin.path, "Coin");
    ASSERT_EQ(coin.overrides.size(), 2u);
    // An override on "." means the prefab's root and is stored with an empty path. Its key is
    // split at the dot, so "SfKinds.count" gives component and field; "active" below has no dot
    // and leaves the component empty.
    EXPECT_EQ(coin.overrides[0].path, "");
    EXPECT_EQ(coin.overrides[0].component, "SfKinds");
    EXPECT_EQ(coin.overrides[0].field, "count");
    EXPECT_EQ(coin.overrides[1].path, "Sparkle");
    EXPECT_EQ(coin.overrides[1].component, "");
    EXPECT_EQ(coin.overrides[1].field, "active");
}

// Null is accepted for object, component and asset fields alike and leaves them empty. An event
// field is cleared with an empty list instead.
TEST_F(SceneFileFields, NullClearsReferencesAndAssets) {
    WriteScene("Nulls", R"({"name": "A", "components": [{"type": "SfKinds",
                             "fields": {"other": null, "target": null, "clip": null, "onClick": []}}]})");
    ASSERT_THAT(Build("Nulls"), IsEmpty());
    const SfKinds& k = *world.FindByPath("A")->GetComponent<SfKinds>();
    EXPECT_FALSE(k.other);
    EXPECT_FALSE(k.target);
    EXPECT_FALSE(k.clip);
    EXPECT_TRUE(k.onClick.Empty());
}

}  // namespace
}  // namespace ember::test

namespace ember::test {
namespace {

TEST_F(SceneFileFields, APathWithAKindPicksThatComponent) {
    // Two circles on one object: "Path:Kind" must reach the one asked for, and a kind the object
    // lacks (or that cannot fill the field) is an error naming it.
    WriteScene("Kinds", R"({"name": "Shapes", "components": [{"type": "SfTarget"},
                             {"type": "SfCircle", "fields": {"size": 1}}, {"type": "SfCircle", "fields": {"size": 2}}]},
                           {"name": "User", "components": [{"type": "SfShapeUser", "fields": {"shape": "Shapes:SfCircle"}}]})");
    ASSERT_THAT(Build("Kinds"), IsEmpty());
    // Both circles match the kind, and the first in file order wins, hence size 1 and not 2.
    EXPECT_EQ(world.FindByPath("User")->GetComponent<SfShapeUser>()->shape->size, 1.0f);

    WriteScene("WrongKind", R"({"name": "Shapes", "components": [{"type": "SfTarget"}]},
                               {"name": "User", "components": [{"type": "SfShapeUser", "fields": {"shape": "Shapes:SfTarget"}}]},
                               {"name": "Other", "components": [{"type": "SfShapeUser", "fields": {"shape": "Shapes:Nothing"}}]})");
    std::vector<std::string> problems = Build("WrongKind");
    // The size is checked with ASSERT because the next lines index into the list. The unknown kind
    // is expected first although its object, Other, is written after User, so these problems do
    // not follow file order.
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_THAT(problems[0], ::testing::HasSubstr("no component type is called \"Nothing\""));
    EXPECT_THAT(problems[1], ::testing::HasSubstr("object \"Shapes:SfTarget\" has no SfTarget"));
}

}  // namespace
}  // namespace ember::test
