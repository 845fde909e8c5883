// Finding objects by tag and path, and components through the hierarchy.
#include <gtest/gtest.h>

#include "platform/physics/box_collider_2d.hpp"
#include "platform/physics/rigidbody_2d.hpp"
#include "tests/unit/core/world_fixture.hpp"

namespace ember {
namespace {

class Mark final : public Behaviour {
public:
    int id = 0;
};

class OtherMark final : public Behaviour {};

// Level                (Player-free)
//   Enemies
//     Bat     "Enemy"  Mark 1
//     Off     "Enemy"  switched off, Mark 2
//       Deep  "Enemy"  Mark 3 (below a switched-off object)
//     Slime   "Enemy"  Mark 4
//   Player    "Player"
// Hud
//   Enemies            (a second object of that name elsewhere)
// Music       "Enemy"  kept across loads, Mark 5
class FindTest : public WorldTest {
protected:
    FindTest() {
        level = &world.CreateObject("Level");
        music = &Make("Music", nullptr, "Enemy", 5);
        // Music is created before Hud but, once kept, comes after all scene objects in searches.
        // The order expected by the tests depends on this.
        world.KeepAcrossLoads(*music);
        enemies = &world.CreateObject("Enemies", level);
        bat = &Make("Bat", enemies, "Enemy", 1);
        off = &Make("Off", enemies, "Enemy", 2);
        deep = &Make("Deep", off, "Enemy", 3);
        slime = &Make("Slime", enemies, "Enemy", 4);
        // Switched off only after Deep is in place. Deep's own switch stays on, so it is inactive
        // just because of its parent and comes back with it.
        off->SetActive(false);
        player = &Make("Player", level, "Player", 0);
        hud = &world.CreateObject("Hud");
        world.CreateObject("Enemies", hud);
    }
    SceneObject& Make(std::string name, SceneObject* parent, std::string tag, int id) {
        SceneObject& object = world.CreateObject(std::move(name), parent);
        object.SetTag(std::move(tag));
        // An id of 0 means no Mark at all, as for Player, so searches by component pass over it.
        if (id) object.AddComponent<Mark>().id = id;
        return object;
    }
    // Turns found objects into names, so that a failed comparison prints something readable
    // instead of addresses. Ids does the same for marks.
    static std::vector<std::string> Names(const std::vector<SceneObject*>& objects) {
        std::vector<std::string> names;
        for (SceneObject* o : objects) names.push_back(o->Name());
        return names;
    }
    static std::vector<int> Ids(const std::vector<Mark*>& marks) {
        std::vector<int> ids;
        for (Mark* m : marks) ids.push_back(m->id);
        return ids;
    }

    SceneObject* level;
    SceneObject* music;
    SceneObject* enemies;
    SceneObject* bat;
    SceneObject* off;
    SceneObject* deep;
    SceneObject* slime;
    SceneObject* player;
    SceneObject* hud;
};

// Switches off the first match step by step to show who comes next. Off and Deep also carry
// "Enemy" but are inactive, so the search goes from Bat to Slime and then to Music.
TEST_F(FindTest, FindWithTagGivesTheFirstActiveInSceneOrder) {
    EXPECT_EQ(world.FindWithTag("Player"), player);
    EXPECT_EQ(world.FindWithTag("Enemy"), bat);
    bat->SetActive(false);
    EXPECT_EQ(world.FindWithTag("Enemy"), slime);
    slime->SetActive(false);
    EXPECT_EQ(world.FindWithTag("Enemy"), music);  // kept objects come after the scene's
    EXPECT_EQ(world.FindWithTag("player"), nullptr);  // exact case
    EXPECT_EQ(world.FindWithTag("Nobody"), nullptr);
}

TEST_F(FindTest, FindAllWithTagKeepsSceneOrderAndSkipsWhatIsOff) {
    EXPECT_EQ(Names(world.FindAllWithTag("Enemy")), (std::vector<std::string>{"Bat", "Slime", "Music"}));
    // One switch brings back two objects, and Deep follows Off directly because a parent is
    // visited before its children and the children before the next sibling.
    off->SetActive(true);
    EXPECT_EQ(Names(world.FindAllWithTag("Enemy")),
              (std::vector<std::string>{"Bat", "Off", "Deep", "Slime", "Music"}));
    enemies->SetActive(false);
    EXPECT_EQ(Names(world.FindAllWithTag("Enemy")), (std::vector<std::string>{"Music"}));
}

// No frame runs between the change and the search, so lookups must not depend on tags gathered
// once per frame.
TEST_F(FindTest, TagChangeIsSeenAtOnce) {
    bat->SetTag("Dead");
    EXPECT_TRUE(bat->CompareTag("Dead"));
    EXPECT_FALSE(bat->CompareTag("dead"));
    EXPECT_EQ(world.FindWithTag("Enemy"), slime);
}

struct PathCase {
    const char* path;
    const char* foundPath;  // nullptr: nothing
};

class FindByPathTest : public FindTest, public ::testing::WithParamInterface<PathCase> {};

// Unlike the search by tag, a path also reaches inactive objects, such as Deep below Off.
// Comparing the full path of the result tells the two objects named "Enemies" apart.
TEST_P(FindByPathTest, FindsActiveOrNot) {
    SceneObject* found = world.FindByPath(GetParam().path);
    if (!GetParam().foundPath) {
        EXPECT_EQ(found, nullptr);
        return;
    }
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->Path(), GetParam().foundPath);
}

// A path must begin at a root and spell each name in full. "Enemies" finds nothing because neither
// object of that name is a root, "Lev" because a prefix is not a match, and a trailing or doubled
// slash also makes the lookup fail.
INSTANTIATE_TEST_SUITE_P(Paths, FindByPathTest,
                         ::testing::Values(PathCase{"Level", "Level"}, PathCase{"Level/Enemies/Bat", "Level/Enemies/Bat"},
                                           PathCase{"Level/Enemies/Off/Deep", "Level/Enemies/Off/Deep"},
                                           PathCase{"Hud/Enemies", "Hud/Enemies"}, PathCase{"Music", "Music"},
                                           PathCase{"Level/Bat", nullptr}, PathCase{"Lev", nullptr},
                                           PathCase{"Level/Enemies/Bat/", nullptr}, PathCase{"", nullptr},
                                           PathCase{"Enemies", nullptr}, PathCase{"Level//Enemies", nullptr}));

// Staged is a different state from switched off: even the search that includes inactive objects
// does not return mark 9, and the tag count stays at the one real Player.
TEST_F(FindTest, StagedObjectsAreNotFound) {
    SceneObject& staged = world.CreateStagedObject("Staged");
    staged.SetTag("Player");
    staged.AddComponent<Mark>().id = 9;
    EXPECT_EQ(world.FindByPath("Staged"), nullptr);
    EXPECT_EQ(world.FindAllWithTag("Player").size(), 1u);
    EXPECT_EQ(Ids(world.FindAll<Mark>(true)), (std::vector<int>{1, 2, 3, 4, 5}));
}

// The argument true includes inactive objects. By default marks 2 and 3 are left out, the latter
// only because its parent is off.
TEST_F(FindTest, FindFirstAndFindAllOfAKind) {
    EXPECT_EQ(world.FindFirst<Mark>()->id, 1);
    EXPECT_EQ(Ids(world.FindAll<Mark>()), (std::vector<int>{1, 4, 5}));
    EXPECT_EQ(Ids(world.FindAll<Mark>(true)), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(world.FindFirst<OtherMark>(), nullptr);
    // With Bat off the default search skips 1, 2 and 3 and arrives at 4, while the inclusive one
    // still gives 1.
    bat->SetActive(false);
    EXPECT_EQ(world.FindFirst<Mark>()->id, 4);
    EXPECT_EQ(world.FindFirst<Mark>(true)->id, 1);
}

// The search starts with the object itself and then goes down. Without the argument, an object
// that is off yields nothing, nor does anything below it.
TEST_F(FindTest, ComponentsInChildrenDepthFirstWithOrWithoutInactive) {
    EXPECT_EQ(level->GetComponentInChildren<Mark>()->id, 1);
    EXPECT_EQ(Ids(level->GetComponentsInChildren<Mark>()), (std::vector<int>{1, 4}));
    EXPECT_EQ(Ids(level->GetComponentsInChildren<Mark>(true)), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(off->GetComponentInChildren<Mark>(), nullptr);  // itself switched off
    EXPECT_EQ(off->GetComponentInChildren<Mark>(true)->id, 2);
    EXPECT_EQ(bat->GetComponentInChildren<Mark>()->id, 1);  // its own counts
    bat->SetActive(false);
    EXPECT_EQ(enemies->GetComponentInChildren<Mark>()->id, 4);
    EXPECT_EQ(hud->GetComponentInChildren<Mark>(true), nullptr);
}

// The upward search does not filter by activity: Deep and Below are both inactive here, yet mark 3
// is found. Bare finds no Mark because neither it nor Enemies nor Level has one, and Bat, a
// sibling, is not on the way up.
TEST_F(FindTest, ComponentInParentLooksAtItselfThenUp) {
    deep->GetComponent<Mark>()->id = 3;
    EXPECT_EQ(deep->GetComponentInParent<Mark>()->id, 3);
    SceneObject& below = world.CreateObject("Below", deep);
    EXPECT_EQ(below.GetComponentInParent<Mark>()->id, 3);
    SceneObject& bare = world.CreateObject("Bare", enemies);
    EXPECT_EQ(bare.GetComponentInParent<Mark>(), nullptr);
    EXPECT_EQ(bare.GetComponentInParent<Transform>(), &bare.GetTransform());
}

TEST_F(FindTest, GetComponentsOfABaseKind) {
    bat->AddComponent<OtherMark>();
    EXPECT_EQ(bat->GetComponents<Behaviour>().size(), 2u);
    EXPECT_EQ(bat->GetComponents<Component>().size(), 3u);  // with the transform
    // The transform is the first component of an object, so asking for the common base gives it
    // and not the Mark.
    EXPECT_EQ(bat->GetComponent<Component>(), &bat->GetTransform());
}

// Returning false from the callback skips the children of that object only. The walk goes on with
// its next sibling, so Player still follows Enemies.
TEST_F(FindTest, ForEachObjectVisitsInSceneOrderAndCanSkipChildren) {
    std::vector<std::string> visited;
    world.ForEachObject([&](SceneObject& object) {
        visited.push_back(object.Name());
        return object.Name() != "Enemies";
    });
    EXPECT_EQ(visited, (std::vector<std::string>{"Level", "Enemies", "Player", "Hud", "Enemies", "Music"}));
}

// Each step must name a direct child, and the path starts below the object it is called on.
// Inactive objects are found here too.
TEST_F(FindTest, FindChildByRelativePath) {
    EXPECT_EQ(level->FindChild("Enemies/Off/Deep"), deep);
    EXPECT_EQ(level->FindChild("Player"), player);
    EXPECT_EQ(level->FindChild("Deep"), nullptr);  // not a direct path
    EXPECT_EQ(enemies->FindChild("Bat"), bat);
}

// 31 is the highest layer accepted. A refused value, above or below the range, leaves the former
// layer in place and logs an error with the object's path.
TEST_F(FindTest, LayerOutsideTheRangeIsRefused) {
    bat->SetLayer(31);
    EXPECT_EQ(bat->Layer(), 31);
    bat->SetLayer(32);
    EXPECT_EQ(bat->Layer(), 31);
    bat->SetLayer(-1);
    EXPECT_EQ(bat->Layer(), 31);
    EXPECT_TRUE(LoggedError("Level/Enemies/Bat"));
}

// How a folder reaches a component of a folder above it: by the kind's registered name, exactly.
TEST_F(FindTest, FindComponentOfKindMatchesTheRegisteredNameExactly) {
    Rigidbody2D& body = bat->AddComponent<Rigidbody2D>();
    BoxCollider2D& box = bat->AddComponent<BoxCollider2D>();
    EXPECT_EQ(bat->FindComponentOfKind("Rigidbody2D"), &body);
    EXPECT_EQ(bat->FindComponentOfKind("BoxCollider2D"), &box);
    EXPECT_EQ(bat->FindComponentOfKind("Collider"), nullptr);     // a base kind is not the kind
    EXPECT_EQ(bat->FindComponentOfKind("rigidbody2d"), nullptr);  // exact case
    EXPECT_EQ(bat->FindComponentOfKind("Mark"), nullptr);         // never registered
    // The kind is registered and present on Bat, but the lookup covers only the object's own
    // components, not those of a sibling.
    EXPECT_EQ(slime->FindComponentOfKind("Rigidbody2D"), nullptr);
}

}  // namespace
}  // namespace ember
