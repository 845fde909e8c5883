/*
 * Checks how prefab files are expanded into scenes: instances copy a prefab, apply overrides, and
 * keep references inside their own copy. The fixture stores the Coin prefab before each test, and
 * tests add further prefab files before they Build a scene or BuildPrefab a single prefab. Good
 * input is checked by walking the shared world, bad input by comparing the exact list of returned
 * problems. Those lists also fix which file a problem is blamed on and in which order the loading
 * stages report.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/unit/scene/scene_file_test_support.hpp"

namespace ember::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A coin whose references all point inside itself: its sparkle (by path and by id) and its own target.
constexpr const char* kCoin = R"({"name": "Coin", "tag": "Pickup", "layer": "Player",
  "transform": {"position": [0, 0, 5]},
  "components": [{"type": "SfKinds", "fields": {"count": 1, "label": "coin", "other": "Coin/Sparkle",
                                                "anchor": "#glow", "target": "Coin"}},
                 {"type": "SfTarget"}],
  "children": [{"name": "Sparkle", "id": "glow", "components": [{"type": "SfKinds", "fields": {"label": "sparkle"}}]}]})";

class SceneFilePrefabs : public SceneFileTest {
protected:
    // GoogleTest creates a new fixture object for each test, so Coin is written again every time
    // and a test can rely on its file being there.
    SceneFilePrefabs() { data.Write("prefabs/Coin.prefab.json", kCoin); }

    static const SfKinds& KindsOf(SceneObject* object) {
        EXPECT_NE(object, nullptr);
        return *object->GetComponent<SfKinds>();
    }
};

TEST_F(SceneFilePrefabs, InstancesCopyThePrefabAndApplyTheirChanges) {
    WriteScene("Shop", R"({"name": "Level", "children": [
        {"prefab": "Coin", "transform": {"position": [3, 4]}},
        {"prefab": "Coin", "name": "BigCoin", "active": false,
         "overrides": {".": {"SfKinds.count": 10, "tag": "Big"},
                       "Sparkle": {"SfKinds.label": "big sparkle", "position": [1, 1], "layer": "Ground"}},
         "components": [{"type": "SfShapeUser", "fields": {"shape": "Level/BigCoin/Ring"}}],
         "children": [{"name": "Ring", "components": [{"type": "SfCircle", "fields": {"size": 2}}]}]}]})");
    ASSERT_THAT(Build("Shop"), IsEmpty());

    SceneObject* coin = world.FindByPath("Level/Coin");
    ASSERT_TRUE(coin);
    EXPECT_EQ(coin->Tag(), "Pickup");
    EXPECT_EQ(coin->Layer(), 10);
    // The instance's position replaces the prefab's as a whole: [3, 4] becomes (3, 4, 0), and the
    // prefab's z of 5 is not kept.
    EXPECT_EQ(coin->GetTransform().LocalPosition(), Vector3(3, 4, 0));
    EXPECT_EQ(KindsOf(coin).count, 1);

    SceneObject* big = world.FindByPath("Level/BigCoin");
    SceneObject* bigSparkle = world.FindByPath("Level/BigCoin/Sparkle");
    ASSERT_TRUE(big && bigSparkle);
    EXPECT_FALSE(big->ActiveSelf());
    EXPECT_EQ(big->Tag(), "Big");
    // BigCoin gives no transform, so the prefab's (0, 0, 5) survives. The position override in the
    // same entry belongs to Sparkle.
    EXPECT_EQ(big->GetTransform().LocalPosition(), Vector3(0, 0, 5));
    EXPECT_EQ(KindsOf(big).count, 10);
    EXPECT_EQ(KindsOf(big).label, "coin");  // fields not overridden keep the prefab's values
    EXPECT_EQ(KindsOf(bigSparkle).label, "big sparkle");
    EXPECT_EQ(bigSparkle->GetTransform().LocalPosition(), Vector3(1, 1, 0));
    EXPECT_EQ(bigSparkle->Layer(), 8);
    // The plain coin's sparkle must keep its label, which shows that an override changes one
    // instance and not the shared prefab.
    EXPECT_EQ(KindsOf(world.FindByPath("Level/Coin/Sparkle")).label, "sparkle");

    // Added children come after the prefab's; added components after the root's own.
    ASSERT_EQ(big->Children().size(), 2u);
    EXPECT_EQ(big->Children()[1]->Name(), "Ring");
    // The path in the added component is written from the scene's root, Level/BigCoin/Ring,
    // because it stands in the scene file and not in the prefab.
    SfShape* shape = big->GetComponent<SfShapeUser>()->shape.Get();
    EXPECT_EQ(shape, big->Children()[1]->GetComponent<SfShape>());
}

// Coin refers to its child as "Coin/Sparkle" although these instances are named A and B, so the
// first path part has to mean the instance's root. The id "glow" occurs once per instance, and
// each copy must find its own instead of clashing.
TEST_F(SceneFilePrefabs, ReferencesInsideAPrefabResolveWithinEachInstance) {
    WriteScene("Two", R"({"prefab": "Coin", "name": "A"}, {"prefab": "Coin", "name": "B"})");
    ASSERT_THAT(Build("Two"), IsEmpty());
    for (const char* name : {"A", "B"}) {
        SceneObject* root = world.FindByPath(name);
        SceneObject* sparkle = world.FindByPath(std::string(name) + "/Sparkle");
        ASSERT_TRUE(root && sparkle) << name;
        const SfKinds& k = KindsOf(root);
        EXPECT_EQ(k.other.Get(), sparkle) << name;
        EXPECT_EQ(k.anchor.Get(), &sparkle->GetTransform()) << name;
        EXPECT_EQ(k.target.Get(), root->GetComponent<SfTarget>()) << name;
    }
}

TEST_F(SceneFilePrefabs, PrefabsNestAndOuterChangesReachInnerObjects) {
    // Chest renames its inner coin to Loot. Both its own reference and the scene's override
    // therefore go through Loot and not through Coin.
    data.Write("prefabs/Chest.prefab.json", R"({"name": "Chest",
        "components": [{"type": "SfKinds", "fields": {"other": "Chest/Loot/Sparkle", "numbers": [1]}}],
        "children": [{"prefab": "Coin", "name": "Loot", "overrides": {"Sparkle": {"SfKinds.label": "loot"}}}]})");
    // A prefab whose root is an instance of another prefab, with changes of its own.
    data.Write(
        "prefabs/GoldChest.prefab.json",
        R"({"prefab": "Chest", "name": "GoldChest", "overrides": {".": {"SfKinds.numbers": [1, 2]}}})");
    // This override path crosses two levels, from the chest through Loot to Sparkle. The label set
    // by Chest and the count set here land on the same object, so changes from different levels
    // add up.
    WriteScene("Nest", R"({"prefab": "Chest", "overrides": {"Loot/Sparkle": {"SfKinds.count": 4}}},
                          {"prefab": "GoldChest"})");
    ASSERT_THAT(Build("Nest"), IsEmpty());

    SceneObject* sparkle = world.FindByPath("Chest/Loot/Sparkle");
    ASSERT_TRUE(sparkle);
    EXPECT_EQ(KindsOf(sparkle).label, "loot");
    EXPECT_EQ(KindsOf(sparkle).count, 4);
    EXPECT_EQ(KindsOf(world.FindByPath("Chest")).other.Get(), sparkle);
    // The inner coin still points at its own sparkle.
    EXPECT_EQ(KindsOf(world.FindByPath("Chest/Loot")).other.Get(), sparkle);

    SceneObject* gold = world.FindByPath("GoldChest");
    ASSERT_TRUE(gold);
    // An overridden list replaces the old one: the result is [1, 2], not [1, 1, 2].
    EXPECT_EQ(KindsOf(gold).numbers, (std::vector<int>{1, 2}));
    // The reference was written as Chest/Loot/Sparkle, yet it follows the root's new name when
    // GoldChest wraps Chest.
    EXPECT_EQ(KindsOf(gold).other.Get(), world.FindByPath("GoldChest/Loot/Sparkle"));
}

TEST_F(SceneFilePrefabs, PrefabsThatIncludeThemselvesAreRefused) {
    // A and B include each other, so the loop spans two files. Self includes itself from a
    // grandchild, which shows that the depth inside a file does not matter.
    data.Write("prefabs/A.prefab.json", R"({"name": "A", "children": [{"prefab": "B"}]})");
    data.Write("prefabs/B.prefab.json", R"({"name": "B", "children": [{"prefab": "A"}]})");
    data.Write("prefabs/Self.prefab.json",
               R"({"name": "Self", "children": [{"name": "Arm", "children": [{"prefab": "Self"}]}]})");
    WriteScene("Loop", R"({"prefab": "A"}, {"prefab": "Self"})");
    // A loop is blamed on the file whose include closes it. Starting at A, that is B's mention of
    // A, so B's file is named. The chain lists prefabs and leaves out plain objects such as Arm.
    EXPECT_THAT(
        Build("Loop"),
        ElementsAre(
            "data/prefabs/B.prefab.json: object \"B/A\": prefab \"A\": includes itself (A -> B -> A)",
            "data/prefabs/Self.prefab.json: object \"Self/Arm/Self\": prefab \"Self\": includes itself "
            "(Self -> Self)"));
    // Checked on its own, the prefab file reports the same problem.
    EXPECT_THAT(
        BuildPrefab("B"),
        ElementsAre(
            "data/prefabs/A.prefab.json: object \"A/B\": prefab \"B\": includes itself (B -> A -> B)"));
}

TEST_F(SceneFilePrefabs, PrefabsIncludedManyTimesOverStopAtTheObjectLimit) {
    // Each level holds ten of the one below: 10^6 objects if nothing stopped it.
    for (int level = 0; level < 6; ++level) {
        std::string children;
        for (int i = 0; i < 10; ++i) {
            // The separator goes before every child but the first, because JSON allows no trailing
            // comma.
            children +=
                std::string(i ? ", " : "") +
                (level ? "{\"prefab\": \"P" + std::to_string(level - 1) + "\"}" : "{\"name\": \"Leaf\"}");
        }
        data.Write("prefabs/P" + std::to_string(level) + ".prefab.json",
                   "{\"name\": \"P" + std::to_string(level) + "\", \"children\": [" + children + "]}");
    }
    WriteScene("Bomb", R"({"prefab": "P5"})");
    // Exceeding the limit gives a single message for the whole scene, not one per object left out.
    EXPECT_THAT(Build("Bomb"),
                ElementsAre("data/scenes/Bomb.scene.json: more than 100000 objects; do prefabs include "
                            "each other many times?"));
}

TEST_F(SceneFilePrefabs, BadChangesAndBadPrefabsAreReportedWhereTheyAreWritten) {
    // The error sits in the prefab itself, so it is expected under the prefab's file name and not
    // under that of the scene using it.
    data.Write("prefabs/Bad.prefab.json",
               R"({"name": "Bad", "components": [{"type": "SfKinds", "fields": {"count": "x"}}]})");
    // The text ends after 9 characters, which is why the parse error below points at column 10.
    data.Write("prefabs/Unreadable.prefab.json", R"({"name": )");
    WriteScene("Changes", R"(
        {"prefab": "Coin", "overrides": {
           "Nope": {"SfKinds.count": 1},
           "Sparkle": {"SfTarget.x": 1, "colour": 1, "active": "no"},
           ".": {"SfKinds.nope": 1, "SfKinds.count": "x", "SfKinds.other": "#glow"}}},
        {"prefab": "Bad", "name": "Bad1"}, {"prefab": "Bad", "name": "Bad2"},
        {"prefab": "Unreadable"})");
    const std::string f = "data/scenes/Changes.scene.json: ";
    // The order follows the stages of loading, not the order in the file. The unknown key "colour"
    // is found while the scene text is parsed; then come problems from expanding prefabs, such as
    // missing objects, missing components and unreadable files; wrong field values come last. The
    // "#glow" override fails although Coin has that id: it is written in the scene, so the id is
    // searched there, where the inside of an instance is not visible.
    EXPECT_THAT(
        Build("Changes"),
        ElementsAre(f + "object \"Coin\": overrides.\"Sparkle\": \"colour\" is neither \"Component.field\" "
                        "nor active, tag, "
                        "layer, position, rotation or scale",
                    f + "object \"Coin\": override \"Nope\": prefab \"Coin\" has no object \"Nope\"",
                    f + "object \"Coin/Sparkle\": field SfTarget.x: the prefab gives this object no SfTarget "
                        "to override",
                    f + "object \"Coin/Sparkle\": override active: expected true or false, got \"no\"",
                    "data/prefabs/Unreadable.prefab.json: parse error at line 1, column 10: syntax error "
                    "while parsing value "
                    "- unexpected end of input; expected '[', '{', or a literal (in name)",
                    f + "object \"Unreadable\": prefab \"Unreadable\": its file could not be read",
                    // Overridden fields are checked in the prefab's order; new ones after.
                    f + "object \"Coin\": field SfKinds.count: expected a whole number, got \"x\"",
                    f + "object \"Coin\": field SfKinds.other: no object has the id \"glow\" in this scene",
                    f + "object \"Coin\": field SfKinds.nope: SfKinds has no field of this name",
                    // Once, although two instances use the prefab.
                    "data/prefabs/Bad.prefab.json: object \"Bad\": field SfKinds.count: expected a whole "
                    "number, got \"x\""));
}

TEST_F(SceneFilePrefabs, ACloneOfALoadedInstanceRefersToItsOwnParts) {
    // The overrides prepare both kinds of reference: the coin's own still point inside the
    // instance, while Sparkle now points out of it to Level.
    WriteScene("Clone", R"({"name": "Level"},
        {"prefab": "Coin", "overrides": {".": {"SfKinds.numbers": [7]}, "Sparkle": {"SfKinds.other": "Level"}}})");
    ASSERT_THAT(Build("Clone"), IsEmpty());
    SceneObject* original = world.FindByPath("Coin");
    ASSERT_TRUE(original);
    // The parts of the copy are reached through the returned object, so no path lookup can pick
    // the original by mistake.
    SceneObject& copy = world.Clone(*original);
    ASSERT_EQ(copy.Children().size(), 1u);
    SceneObject* copySparkle = copy.Children()[0];
    const SfKinds& k = KindsOf(&copy);
    // If the clone copied pointers as they are, these would still point at the original's sparkle
    // and SfTarget. References to parts of the cloned tree have to be moved to the matching parts
    // of the copy.
    EXPECT_EQ(k.other.Get(), copySparkle);
    EXPECT_EQ(k.anchor.Get(), &copySparkle->GetTransform());
    EXPECT_EQ(k.target.Get(), copy.GetComponent<SfTarget>());
    EXPECT_EQ(k.numbers, (std::vector<int>{7}));
    // A reference out of the instance keeps its target.
    EXPECT_EQ(KindsOf(copySparkle).other.Get(), world.FindByPath("Level"));
}

TEST_F(SceneFilePrefabs, APrefabBuildsOnItsOwn) {
    std::vector<SceneObject*> roots;
    // BuildPrefab takes the prefab's name and not a file path. The references inside must resolve
    // with no scene around them.
    ASSERT_THAT(BuildPrefab("Coin", &roots), IsEmpty());
    ASSERT_EQ(roots.size(), 1u);
    EXPECT_EQ(roots[0]->Name(), "Coin");
    EXPECT_EQ(KindsOf(roots[0]).other.Get(), roots[0]->Children()[0]);
    // A missing prefab is returned as a problem that shows both the requested name and the file it
    // was looked up in.
    EXPECT_THAT(BuildPrefab("Missing"),
                ElementsAre("prefab \"Missing\": no such prefab (data/prefabs/Missing.prefab.json)"));
}

}  // namespace
}  // namespace ember::test
