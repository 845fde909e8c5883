/*
 * Checks the report that CheckDataFolder makes of a whole data folder. Each test writes files into
 * a temporary tree, registers extra checkers by file-name ending where it needs them, and compares
 * the complete list of messages. The comparison is ordered, so the listing follows the sorted
 * paths and a repeated message would fail the test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/scene/data_check.hpp"
#include "tests/unit/scene/scene_file_test_support.hpp"

namespace ember::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class DataCheckTest : public SceneFileTest {
protected:
    // Reads the checkers at the time of the call, so tests add theirs first. The test layers are
    // passed along because prefabs and scenes may give a layer by name.
    std::vector<std::string> Check() {
        return CheckDataFolder(data.Root(), TypeRegistry::Builtin(), assets, {&checkers, TestLayers()});
    }
    DataCheckers checkers;
};

TEST_F(DataCheckTest, ACleanFolderHasNoProblems) {
    data.Write("prefabs/Coin.prefab.json", R"({"name": "Coin", "components": [{"type": "SfTarget"}]})");
    data.Write("scenes/Good.scene.json", R"({"objects": [{"prefab": "Coin", "layer": "Player"}]})");
    data.Write("scenes/list.json", R"({"scenes": ["Good"]})");
    // Not a real image, yet no problem is expected: no checker is registered for ".png" here.
    data.Write("sprites/hero.png", "\x89PNG not really");
    EXPECT_THAT(Check(), IsEmpty());
}

// The scene uses the faulty prefab twice and "enemies/Bat" once, but their faults are listed under
// the prefab files alone. The scene's own line is the clip that does not exist.
TEST_F(DataCheckTest, EveryProblemOfEveryFileIsListedOnce) {
    data.Write("prefabs/Broken.prefab.json",
               R"({"name": "Broken", "components": [{"type": "SfKinds", "fields": {"speed": "fast"}}]})");
    data.Write("prefabs/enemies/Bat.prefab.json", R"({"name": "Bat", "layer": "Sky"})");
    data.Write(
        "scenes/Bad.scene.json",
        R"({"objects": [{"prefab": "Broken"}, {"prefab": "Broken", "name": "Again"}, {"prefab": "enemies/Bat"},
                               {"name": "X", "components": [{"type": "SfKinds", "fields": {"clip": "audio/none.clip"}}]}]})");
    data.Write("levels/1.tmj", "{}");
    // Ten characters and then the end of the file, hence column 11 in the message. The key being
    // read, "hello", is named too.
    data.Write("locales/en.json", "{\"hello\": ");
    // An empty object would lack "objects" as a scene, but in the wrong folder the file is
    // reported for its place alone.
    data.Write("misc/stray.scene.json", "{}");
    data.Write("misc/stray.prefab.json", "{}");
    // The label is the path as shown to the user, such as "data/levels/1.tmj". The checker puts it
    // in front itself, and its lines enter the report as they are.
    checkers.Add(".tmj", [](const std::filesystem::path&, const std::string& label) {
        return std::vector<std::string>{label + ": layer \"Ground\": the map has no tiles"};
    });
    EXPECT_THAT(
        Check(),
        ElementsAre(
            "data/levels/1.tmj: layer \"Ground\": the map has no tiles",
            "data/locales/en.json: parse error at line 1, column 11: syntax error while parsing value "
            "- unexpected end of input; expected '[', '{', or a literal (in hello)",
            "data/misc/stray.prefab.json: prefab files belong in prefabs/; no scene can use one from here",
            "data/misc/stray.scene.json: scene files belong in scenes/; no scene can be loaded from here",
            "data/prefabs/Broken.prefab.json: object \"Broken\": field SfKinds.speed: expected a number, "
            "got \"fast\"",
            "data/prefabs/enemies/Bat.prefab.json: object \"Bat\": layer: \"Sky\" is not a layer name",
            "data/scenes/Bad.scene.json: object \"X\": field SfKinds.clip: cannot load SfClip "
            "\"audio/none.clip\": no such file"));
}

// "hero.anim.json" ends in both ".json" and ".anim.json". The longer ending takes it, so the
// generic checker adds no line for it, although it was registered first. The exception becomes
// that file's message and the check goes on to plain.json.
TEST_F(DataCheckTest, TheLongestMatchingCheckerWinsAndAThrowingOneIsReported) {
    data.Write("animations/hero.anim.json", "{}");
    data.Write("animations/plain.json", "{}");
    checkers.Add(".json", [](const std::filesystem::path&, const std::string& label) {
        return std::vector<std::string>{label + ": generic"};
    });
    checkers.Add(".anim.json",
                 [](const std::filesystem::path&, const std::string&) -> std::vector<std::string> {
                     throw std::runtime_error("bad clip table");
                 });
    EXPECT_THAT(Check(), ElementsAre("data/animations/hero.anim.json: the checker stopped: bad clip table",
                                     "data/animations/plain.json: generic"));
}

TEST_F(DataCheckTest, AMissingFolderIsAProblem) {
    // Called directly because Check is tied to the fixture's existing root. The message names the
    // real path instead of a "data/" label, so the expected text is built from the same path.
    std::vector<std::string> problems =
        CheckDataFolder(data.Root() / "nowhere", TypeRegistry::Builtin(), assets);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0], (data.Root() / "nowhere").generic_string() + ": is not a folder of data files");
}

}  // namespace
}  // namespace ember::test
