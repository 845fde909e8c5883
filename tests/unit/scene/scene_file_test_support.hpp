#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/asset.hpp"
#include "platform/core/behaviour.hpp"
#include "platform/core/event_list.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/scene/asset_library.hpp"
#include "platform/scene/scene_file.hpp"
#include "platform/scene/scene_file_build.hpp"
#include "platform/system/log.hpp"
#include "tests/support/temp_folder.hpp"

namespace ember::test {

/// A data root in a fresh temporary folder named ".../data", so messages read "data/...".
class DataFolder {
public:
    DataFolder();

    const std::filesystem::path& Root() const { return root_; }
    /// Writes `text` to `relative` below the root, making folders as needed.
    void Write(const std::string& relative, const std::string& text) const;

private:
    test::TempFolder base_{"emberline-scene"};
    std::filesystem::path root_;
};

/// A loaded test asset: the file's text.
class SfClip final : public Asset {
public:
    static constexpr std::string_view kAssetKind = "SfClip";
    std::string contents;
};

enum class SfMood { Calm = 0, Cross = 2 };

/// Receives event calls and is the target of component references.
class SfTarget final : public Behaviour {
public:
    std::vector<std::string> calls;
    static void Describe(TypeBuilder<SfTarget>& t);
    void Ping() { calls.push_back("Ping"); }
    void Count(int n) { calls.push_back("Count " + std::to_string(n)); }
    void Scale(float f) { calls.push_back("Scale " + std::to_string(f)); }
    void Say(std::string s) { calls.push_back("Say " + s); }
    void Flag(bool b) { calls.push_back(b ? "Flag on" : "Flag off"); }
};

/// A field of every kind a file can set.
class SfKinds final : public Component {
public:
    int count = 0;
    float speed = 0;
    bool on = false;
    std::string label;
    Vector2 v2{0, 0};
    Vector3 v3{0, 0, 0};
    Color tint;
    LayerMask mask;
    Curve curve;
    SfMood mood = SfMood::Calm;
    Ref<SceneObject> other;
    Ref<SfTarget> target;
    Ref<Transform> anchor;
    AssetRef<SfClip> clip;
    std::vector<int> numbers;
    std::vector<Ref<SceneObject>> others;
    std::vector<Vector2> points;
    EventList onClick;
    static void Describe(TypeBuilder<SfKinds>& t);
};

/// An abstract base and a concrete kind, for references by base type.
class SfShape : public Component {
public:
    float size = 1;
    virtual float Area() const = 0;
    static void Describe(TypeBuilder<SfShape>& t);
};

class SfCircle final : public SfShape {
public:
    float Area() const override { return 3.0f * size * size; }
    static void Describe(TypeBuilder<SfCircle>& t);
};

class SfShapeUser final : public Component {
public:
    Ref<SfShape> shape;
    static void Describe(TypeBuilder<SfShapeUser>& t);
};

/// Layer names of the tests: Default 0, Ground 8, Player 10.
LayerLookup TestLayers();

/// A world, a data folder, and an asset library that loads SfClip files (a file reading "bad"
/// fails), counting its loads.
class SceneFileTest : public ::testing::Test {
protected:
    SceneFileTest();

    SceneFileContext Context();
    /// Builds scene `name` to the end; makes it live when it has no problems. Returns the problems.
    std::vector<std::string> Build(const std::string& name, std::vector<SceneObject*>* roots = nullptr);
    /// The same for prefab `name` on its own.
    std::vector<std::string> BuildPrefab(const std::string& name, std::vector<SceneObject*>* roots = nullptr);
    /// A scene file with these root objects (a JSON list's inside).
    void WriteScene(const std::string& name, const std::string& objects);
    std::string SceneLabel(const std::string& name) const { return "data/scenes/" + name + ".scene.json"; }

    Log log;
    World world{log};
    DataFolder data;
    AssetLibrary assets{data.Root()};
    int clipLoads = 0;

private:
    std::vector<std::string> Finish(SceneFileBuild& build, std::vector<SceneObject*>* roots);
};

}  // namespace ember::test
