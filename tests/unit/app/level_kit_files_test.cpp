// The designer's side of the shipped levels: every map saved again by Tiled 1.8 (the fixtures,
// written once with `tiled --minimize --export-map json`) builds the same level as the map itself,
// and the shipped Tiled project says what the prefabs are today.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "app/game_file_kinds.hpp"
#include "app/report_json.hpp"
#include "app/tiled_project.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/layer_settings.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/scene/asset_library.hpp"
#include "platform/scene/data_file_kinds.hpp"
#include "platform/scene/scene_file_build.hpp"
#include "platform/system/log.hpp"
#include "tests/support/temp_folder.hpp"

namespace ember {
namespace {

namespace fs = std::filesystem;
using ::testing::IsEmpty;

fs::path Source() {
    const char* source = std::getenv("EMBERLINE_SOURCE_DIR");
    return source ? fs::path(source) : fs::path(__FILE__).parent_path().parent_path().parent_path().parent_path();
}

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every object the map makes, as a report shows it, one line each in scene order.
std::vector<std::string> BuiltLevel(const fs::path& dataRoot, const std::string& map) {
    Log log;
    log.SetEcho(false);
    World world(log);
    PhysicsWorld physics(world);
    ApplyLayerSettings(dataRoot / "physics" / "layers.json", physics);
    AssetLibrary assets(dataRoot);
    GameFileKinds().AddLoadersTo(assets);
    SceneFileContext context{dataRoot, nullptr, &assets, LayerLookupOf(physics)};
    auto build = SceneFileBuild::ForMap(world, context, std::make_shared<PrefabLibrary>(dataRoot), map);
    BuildToEnd(*build);
    EXPECT_THAT(build->Errors(), IsEmpty()) << map;
    std::vector<std::string> lines;
    std::vector<const SceneObject*> open(build->Roots().begin(), build->Roots().end());
    while (!open.empty()) {
        const SceneObject* object = open.front();
        open.erase(open.begin());
        lines.push_back(ObjectJson(*object, ReportSources{}).dump());
        open.insert(open.begin(), object->Children().begin(), object->Children().end());
    }
    return lines;
}

class ShippedLevels : public ::testing::TestWithParam<int> {};

TEST_P(ShippedLevels, SavedAgainByTiledTheMapBuildsTheSameLevel) {
    const int level = GetParam();
    test::TempFolder folder("emberline-round-trip");
    const fs::path data = folder.Path() / "data";
    fs::copy(Source() / "data", data, fs::copy_options::recursive);
    // Beside the map, so its tile set is found as Tiled wrote it ("tiles.tsj").
    fs::copy_file(Source() / "tests/unit/app/fixtures/tiled_saved" / (std::to_string(level) + ".tmj"),
                  data / "levels" / "saved.tmj");
    const std::vector<std::string> shipped = BuiltLevel(data, "levels/" + std::to_string(level) + ".tmj");
    const std::vector<std::string> saved = BuiltLevel(data, "levels/saved.tmj");
    ASSERT_EQ(saved.size(), shipped.size());
    for (std::size_t i = 0; i < shipped.size(); ++i) ASSERT_EQ(saved[i], shipped[i]) << "object " << i;
}

INSTANTIATE_TEST_SUITE_P(EveryMap, ShippedLevels, ::testing::Values(1, 2, 3, 4, 5, 6, 8));

TEST(TiledProjectFiles, TheShippedProjectIsWhatThePrefabsMakeToday) {
    TiledProject made = MakeTiledProject(Source() / "data");
    EXPECT_THAT(made.problems, IsEmpty());
    // After changing a prefab or a component's fields: build/emberline --tiled-project
    EXPECT_EQ(made.project, ReadText(Source() / "data" / kTiledProjectFile)) << "run emberline --tiled-project";
    EXPECT_EQ(made.objectTypes, ReadText(Source() / "data" / kTiledObjectTypesFile))
        << "run emberline --tiled-project";
}

}  // namespace
}  // namespace ember
