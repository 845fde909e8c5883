/*
 * Runs scenes written as JSON through a real world and SceneManager: the text goes into a
 * temporary data folder, the file source turns it into a staged build, and the manager steps that
 * build and switches scenes. The cases cover a load spread over frames, a scene kept from starting
 * by its problems, names the file source turns down, and where assets are found. Two of them also
 * call Begin directly, to look at the build itself or at its absence.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/scene/scene_file_source.hpp"
#include "platform/scene/scene_manager.hpp"
#include "tests/unit/scene/scene_file_test_support.hpp"

namespace ember::test {
namespace {

using ::testing::ElementsAre;
using ::testing::FloatNear;
using ::testing::IsEmpty;
using ::testing::Pointwise;

class FileSceneSourceTest : public SceneFileTest {
protected:
    // Context() may be called here because the base fixture, with its data folder and asset
    // library, is already built. The manager is declared after both sources, so it is destroyed
    // before them.
    FileSceneSourceTest()
        : source(Context()), manager(world, SceneList({"Menu", "Level", "Broken", "Coded"})) {
        manager.AddSource(source);
        manager.AddSource(code);
        world.AddSystem(manager);
        WriteScene("Menu", R"({"name": "Title"})");
    }

    FileSceneSource source;
    CodeSceneSource code;
    SceneManager manager;
};

TEST_F(FileSceneSourceTest, AnAsynchronousLoadBuildsOverSeveralFramesAndReportsProgress) {
    ASSERT_TRUE(manager.LoadNow("Menu"));
    // The root refers to "Level/E", the last of its children, so the reference can be filled in
    // only once the whole tree exists.
    WriteScene("Level",
               R"({"name": "Level", "components": [{"type": "SfKinds", "fields": {"other": "Level/E"}}],
                            "children": [{"name": "A"}, {"name": "B"}, {"name": "C"}, {"name": "D"}, {"name": "E"}]})");
    source.SetObjectsPerStep(2);
    std::shared_ptr<const SceneLoad> load = manager.LoadSceneAsync("Level");
    std::vector<float> progress;
    std::vector<bool> titleThere;
    // The frame limit makes a load that stays unfinished fail the checks below instead of hanging
    // the test.
    for (int frame = 0; frame < 10 && !load->IsDone(); ++frame) {
        world.RunFrame(1.0 / 60);
        progress.push_back(load->Progress());
        titleThere.push_back(world.FindByPath("Title") != nullptr);
    }
    // Reading and checking, six objects two at a time, the references, then the switch.
    const float n = 8;  // 6 objects, plus a share for reading and one for the references
    // The build's fractions 1/8, 3/8, 5/8, 7/8 and 8/8 are scaled by 0.9 to 0.1125, 0.3375,
    // 0.5625, 0.7875 and 0.9; the sixth frame makes the switch and reports 1.
    EXPECT_THAT(progress,
                Pointwise(FloatNear(1e-5f), std::vector<float>{0.9f * 1 / n, 0.9f * 3 / n, 0.9f * 5 / n,
                                                               0.9f * 7 / n, 0.9f, 1.0f}));
    EXPECT_THAT(titleThere, ElementsAre(true, true, true, true, true, false));
    ASSERT_TRUE(load->IsDone());
    EXPECT_FALSE(load->Failed());
    EXPECT_EQ(manager.ActiveSceneName(), "Level");
    SceneObject* level = world.FindByPath("Level");
    ASSERT_TRUE(level);
    EXPECT_FALSE(level->IsStaged());
    EXPECT_EQ(level->GetComponent<SfKinds>()->other.Get(), world.FindByPath("Level/E"));
}

TEST_F(FileSceneSourceTest, ASceneWithProblemsDoesNotStart) {
    ASSERT_TRUE(manager.LoadNow("Menu"));
    WriteScene("Broken",
               R"({"name": "Oops", "components": [{"type": "SfKinds", "fields": {"count": true}}]})");
    EXPECT_FALSE(manager.LoadNow("Broken"));
    EXPECT_THAT(manager.LastErrors(), ElementsAre("data/scenes/Broken.scene.json: object \"Oops\": field "
                                                  "SfKinds.count: expected a whole number, got true"));
    EXPECT_EQ(manager.ActiveSceneName(), "Menu");
    EXPECT_NE(world.FindByPath("Title"), nullptr);
    world.RunFrame(1.0 / 60);
    EXPECT_EQ(world.FindByPath("Oops"), nullptr);

    std::shared_ptr<const SceneLoad> load = manager.LoadSceneAsync("Broken");
    for (int frame = 0; frame < 5 && !load->IsDone(); ++frame) world.RunFrame(1.0 / 60);
    EXPECT_TRUE(load->Failed());
    EXPECT_EQ(manager.ActiveSceneName(), "Menu");
}

TEST_F(FileSceneSourceTest, ScenesWithoutAFileComeFromTheNextSource) {
    code.Add("Coded", [](SceneStage& stage) { stage.CreateObject("FromCode"); });
    EXPECT_EQ(source.Begin(world, "Coded"), nullptr);
    // Seen from the scenes folder this name leads back to the Menu file written by the
    // constructor, so null means the name is refused, not that a file is absent.
    EXPECT_EQ(source.Begin(world, "../scenes/Menu"), nullptr);
    EXPECT_TRUE(manager.LoadNow("Coded"));
    EXPECT_NE(world.FindByPath("FromCode"), nullptr);
}

TEST_F(FileSceneSourceTest, AssetsComeFromTheWorldsLibraryWhenTheContextHasNone) {
    data.Write("audio/a.clip", "from the world\n");
    WriteScene(
        "Level",
        R"({"name": "Player", "components": [{"type": "SfKinds", "fields": {"clip": "audio/a.clip"}}]})");
    SceneFileContext context = Context();
    context.assets = nullptr;
    FileSceneSource worldAssets(context);

    std::unique_ptr<SceneBuild> without = worldAssets.Begin(world, "Level");
    BuildToEnd(*without);
    EXPECT_THAT(without->Errors(),
                ElementsAre("data/scenes/Level.scene.json: object \"Player\": field SfKinds.clip: "
                            "no asset library is available to load SfClip \"audio/a.clip\""));

    // The source was made before this call, so the second build succeeds only if the world's
    // library is looked up per build and not when the source is constructed.
    world.Provide(assets);
    std::unique_ptr<SceneBuild> with = worldAssets.Begin(world, "Level");
    BuildToEnd(*with);
    EXPECT_THAT(with->Errors(), IsEmpty());
    ASSERT_EQ(with->Roots().size(), 1u);
    EXPECT_EQ(with->Roots()[0]->GetComponent<SfKinds>()->clip->contents, "from the world");
}

}  // namespace
}  // namespace ember::test
