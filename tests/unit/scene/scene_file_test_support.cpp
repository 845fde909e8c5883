/*
 * Registers the component types that scene-file tests name in their JSON, and carries a test from
 * file text to a built world. Files are written below a temporary data root; Build and BuildPrefab
 * then run a SceneFileBuild over that root and return its list of errors. Both pass through
 * Finish, which makes the roots live only when that list is empty. The clip loader counts its runs
 * in clipLoads, so a test can see how often a clip was loaded.
 */
#include "tests/unit/scene/scene_file_test_support.hpp"

#include <fstream>
#include <memory>
#include <random>

#include "platform/scene/prefab_library.hpp"

namespace ember::test {

// root_ is built from base_, which works because base_ is declared first in the class and is
// therefore constructed first.
DataFolder::DataFolder() : root_(base_.Path() / "data") { std::filesystem::create_directories(root_); }

void DataFolder::Write(const std::string& relative, const std::string& text) const {
    std::filesystem::path file = root_ / relative;
    // An ofstream does not create folders, so for "scenes/a.scene.json" the folder "scenes" has to
    // exist before the file is opened.
    std::filesystem::create_directories(file.parent_path());
    // Binary mode keeps newlines as given. The temporary stream closes at the end of the
    // statement, so the text is on file before Write returns.
    std::ofstream(file, std::ios::binary) << text;
}

void SfTarget::Describe(TypeBuilder<SfTarget>& t) {
    t.Method("Ping", &SfTarget::Ping)
        .Method("Count", &SfTarget::Count)
        .Method("Scale", &SfTarget::Scale)
        .Method("Say", &SfTarget::Say)
        .Method("Flag", &SfTarget::Flag);
}
EMBER_REGISTER_COMPONENT(SfTarget);

void SfKinds::Describe(TypeBuilder<SfKinds>& t) {
    t.Field("count", &SfKinds::count)
        .Field("speed", &SfKinds::speed)
        .Field("on", &SfKinds::on)
        .Field("label", &SfKinds::label)
        .Field("v2", &SfKinds::v2)
        .Field("v3", &SfKinds::v3)
        .Field("tint", &SfKinds::tint)
        .Field("mask", &SfKinds::mask)
        .Field("curve", &SfKinds::curve)
        .Field("mood", &SfKinds::mood)
        .Field("other", &SfKinds::other)
        .Field("target", &SfKinds::target)
        .Field("anchor", &SfKinds::anchor)
        .Field("clip", &SfKinds::clip)
        .Field("numbers", &SfKinds::numbers)
        .Field("others", &SfKinds::others)
        .Field("points", &SfKinds::points)
        .Field("onClick", &SfKinds::onClick);
}
EMBER_REGISTER_COMPONENT(SfKinds);

void SfShape::Describe(TypeBuilder<SfShape>& t) {
    t.Field("size", &SfShape::size);
}
EMBER_REGISTER_COMPONENT(SfShape);

void SfCircle::Describe(TypeBuilder<SfCircle>& t) {
    t.Base<SfShape>();
}
EMBER_REGISTER_COMPONENT(SfCircle);

void SfShapeUser::Describe(TypeBuilder<SfShapeUser>& t) {
    t.Field("shape", &SfShapeUser::shape);
}
EMBER_REGISTER_COMPONENT(SfShapeUser);

LayerLookup TestLayers() {
    return [](std::string_view name) -> std::optional<int> {
        if (name == "Default") return 0;
        if (name == "Ground") return 8;
        if (name == "Player") return 10;
        return std::nullopt;
    };
}

SceneFileTest::SceneFileTest() {
    log.SetEcho(false);
    assets.AddLoader("SfClip",
                     [this](const std::filesystem::path& file, std::string& error) -> std::shared_ptr<Asset> {
                         // Counted before the file is read, so a load that fails counts too.
                         ++clipLoads;
                         std::ifstream in(file);
                         auto clip = std::make_shared<SfClip>();
                         // Only the first line is kept, without its newline, so a file holding
                         // "bad" and then more lines fails as well.
                         std::getline(in, clip->contents);
                         if (clip->contents == "bad") {
                             error = "corrupt clip";
                             return nullptr;
                         }
                         return clip;
                     });
}

SceneFileContext SceneFileTest::Context() {
    return {data.Root(), nullptr, &assets, TestLayers()};
}

std::vector<std::string> SceneFileTest::Finish(SceneFileBuild& build, std::vector<SceneObject*>* roots) {
    BuildToEnd(build);
    if (build.Errors().empty()) world.MakeLive(build.Roots());
    if (roots) *roots = build.Roots();
    return build.Errors();
}

std::vector<std::string> SceneFileTest::Build(const std::string& name, std::vector<SceneObject*>* roots) {
    // Each build gets its own PrefabLibrary, while the asset library is shared by all builds of
    // the fixture.
    auto prefabs = std::make_shared<PrefabLibrary>(data.Root());
    auto build = SceneFileBuild::ForScene(world, Context(), prefabs, SceneFilePath(data.Root(), name));
    return Finish(*build, roots);
}

std::vector<std::string> SceneFileTest::BuildPrefab(const std::string& name,
                                                    std::vector<SceneObject*>* roots) {
    auto prefabs = std::make_shared<PrefabLibrary>(data.Root());
    // The temporary build lives until the end of the full expression, so it outlasts the call to
    // Finish.
    return Finish(*SceneFileBuild::ForPrefab(world, Context(), prefabs, name), roots);
}

void SceneFileTest::WriteScene(const std::string& name, const std::string& objects) {
    data.Write("scenes/" + name + ".scene.json", "{\"objects\": [" + objects + "]}");
}

}  // namespace ember::test
