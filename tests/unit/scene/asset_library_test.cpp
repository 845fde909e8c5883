/*
 * Checks how assets are found, loaded and kept: a path is normalized against the data folder, the
 * loader registered for the kind reads the file, and the result is remembered for later calls. The
 * fixture's loader counts its runs, which shows whether a call reached it or was answered earlier.
 * Failures are checked by their exact text or by a telling part of it. The path rules are also
 * tested on their own through NormalizeDataPath, which returns an empty string for an accepted
 * path.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>

#include "platform/scene/asset_library.hpp"
#include "platform/scene/prefab_library.hpp"
#include "tests/unit/scene/scene_file_test_support.hpp"

namespace ember::test {
namespace {

using ::testing::IsEmpty;

// Shares its kind with SfClip, so the SfClip loader runs and succeeds, and only the check of the
// resulting type can refuse the asset.
class OtherAsset final : public Asset {
public:
    static constexpr std::string_view kAssetKind = "SfClip";
};

class AssetLibraryTest : public ::testing::Test {
protected:
    AssetLibraryTest() {
        data.Write("audio/jump.clip", "boing\n");
        data.Write("audio/bad.clip", "bad\n");
        // The count is kept in this wrapper rather than in Load, so Load can stay static and be
        // registered alone by a test that needs no count.
        library.AddLoader("SfClip", [this](const std::filesystem::path& file, std::string& error) {
            ++loads;
            return Load(file, error);
        });
    }

    static std::shared_ptr<Asset> Load(const std::filesystem::path& file, std::string& error) {
        std::ifstream in(file);
        auto clip = std::make_shared<SfClip>();
        // Takes the first line without its newline, so "boing\n" is compared as "boing".
        std::getline(in, clip->contents);
        // Stands for a decoding failure: a loader reports one by filling in the error and
        // returning null.
        if (clip->contents == "bad") {
            error = "corrupt clip";
            return nullptr;
        }
        return clip;
    }

    DataFolder data;
    // Built from data.Root(), so it must stay declared after data, as members are initialized in
    // the order of declaration.
    AssetLibrary library{data.Root()};
    int loads = 0;
};

TEST_F(AssetLibraryTest, LoadsOnceAndShares) {
    std::string error;
    AssetRef<SfClip> first = library.Load<SfClip>("audio/jump.clip", error);
    ASSERT_TRUE(first) << error;
    EXPECT_EQ(first->contents, "boing");
    EXPECT_EQ(first->Path(), "audio/jump.clip");
    // Another spelling of the same path normalizes to "audio/jump.clip", so the first asset is
    // returned and the loader does not run again.
    AssetRef<SfClip> again = library.Load<SfClip>("./audio//jump.clip", error);
    EXPECT_EQ(again, first);
    EXPECT_EQ(loads, 1);
    library.ClearCache();
    // After the cache is cleared the loader runs a second time and makes a new object, though the
    // file is the same.
    EXPECT_NE(library.Load<SfClip>("audio/jump.clip", error), first);
    EXPECT_EQ(loads, 2);
}

TEST_F(AssetLibraryTest, FailuresSayWhyAndAreRemembered) {
    std::string error;
    EXPECT_FALSE(library.Load("SfClip", "audio/bad.clip", error));
    EXPECT_EQ(error, "cannot load SfClip \"audio/bad.clip\": corrupt clip");
    EXPECT_FALSE(library.Load("SfClip", "audio/bad.clip", error));
    // The second call gave the same failure without running the loader, so the count stays at 1.
    EXPECT_EQ(loads, 1);
    EXPECT_FALSE(library.Load("SfClip", "audio/none.clip", error));
    EXPECT_EQ(error, "cannot load SfClip \"audio/none.clip\": no such file");
    EXPECT_FALSE(library.Load("SfClip", "audio", error));
    EXPECT_EQ(error, "cannot load SfClip \"audio\": not a file");
    // The file is fine here; it is the kind that has no loader, and the message names only the
    // kind.
    EXPECT_FALSE(library.Load("Sprite", "audio/jump.clip", error));
    EXPECT_EQ(error, "no loader is registered for assets of kind \"Sprite\"");
}

// Only ".." in the text of a path used to be refused: a link to a file outside the data folder was
// read. Assets and prefabs are found by their real place; a link inside the folder still works.
TEST_F(AssetLibraryTest, ALinkOutOfTheDataFolderIsRefusedNamingItsTarget) {
    namespace fs = std::filesystem;
    const fs::path outside = data.Root().parent_path() / "outside.clip";
    std::ofstream(outside) << "stolen\n";
    // One link leads out of the data folder and the next one stays inside, so the pair shows that
    // the target decides, not the fact of being a link.
    fs::create_symlink(outside, data.Root() / "audio" / "linked.clip");
    fs::create_symlink(data.Root() / "audio" / "jump.clip", data.Root() / "audio" / "alias.clip");
    std::ofstream(outside.parent_path() / "elsewhere.prefab.json") << R"({"name": "Elsewhere"})";
    fs::create_directories(data.Root() / "prefabs");
    fs::create_symlink(outside.parent_path() / "elsewhere.prefab.json", data.Root() / "prefabs" / "Elsewhere.prefab.json");

    std::string error;
    EXPECT_FALSE(library.Load("SfClip", "audio/linked.clip", error));
    // The message holds the resolved target. The temporary folder may itself lie behind a link, so
    // the expected path is resolved the same way.
    EXPECT_THAT(error, ::testing::HasSubstr("is a symbolic link to \"" + fs::weakly_canonical(outside).generic_string()));
    // The refusal comes before the loader is called, so nothing outside was read through it.
    EXPECT_EQ(loads, 0);
    EXPECT_TRUE(library.Load("SfClip", "audio/alias.clip", error)) << error;

    PrefabLibrary prefabs(data.Root());
    EXPECT_FALSE(prefabs.Find("Elsewhere", error));
    EXPECT_THAT(error, ::testing::HasSubstr("outside the data folder"));
}

TEST_F(AssetLibraryTest, ALoaderThatThrowsOrGivesNothingIsAnError) {
    // An exception from a loader must not reach the caller: its text becomes the reason in the
    // error.
    library.AddLoader("Thrower", [](const std::filesystem::path&, std::string&) -> std::shared_ptr<Asset> {
        throw std::runtime_error("decoder blew up");
    });
    library.AddLoader("Empty", [](const std::filesystem::path&, std::string&) -> std::shared_ptr<Asset> {
        // Returns null without giving a reason, so the library has to supply one of its own.
        return nullptr;
    });
    std::string error;
    EXPECT_FALSE(library.Load("Thrower", "audio/jump.clip", error));
    EXPECT_EQ(error, "cannot load Thrower \"audio/jump.clip\": decoder blew up");
    EXPECT_FALSE(library.Load("Empty", "audio/jump.clip", error));
    EXPECT_EQ(error, "cannot load Empty \"audio/jump.clip\": the loader made nothing");
}

TEST_F(AssetLibraryTest, AnAssetOfTheWrongTypeIsRefused) {
    std::string error;
    EXPECT_FALSE(library.Load<OtherAsset>("audio/jump.clip", error));
    EXPECT_EQ(error, "the loader of kind \"SfClip\" made another type of asset");
}

TEST_F(AssetLibraryTest, ALoaderAddedLaterServesWhatFailedBefore) {
    // A separate library without loaders, because the fixture's already knows "SfClip". The first
    // failure must not stick once a loader is added, unlike the failure of a loader that ran.
    AssetLibrary late(data.Root());
    std::string error;
    EXPECT_FALSE(late.Load("SfClip", "audio/jump.clip", error));
    late.AddLoader("SfClip", &AssetLibraryTest::Load);
    EXPECT_TRUE(late.Load("SfClip", "audio/jump.clip", error)) << error;
}

struct PathCase {
    const char* path;
    const char* normalized;  // "" when refused
    const char* problem;     // "" when accepted
};

class DataPaths : public ::testing::TestWithParam<PathCase> {};

TEST_P(DataPaths, StayInsideTheDataFolder) {
    // Starts with a value no case expects, so an accepted path that is never written out would
    // fail the comparison.
    std::string normalized = "unchanged";
    std::string problem = NormalizeDataPath(GetParam().path, normalized);
    EXPECT_EQ(problem, GetParam().problem) << GetParam().path;
    if (problem.empty()) {
        EXPECT_EQ(normalized, GetParam().normalized) << GetParam().path;
    }
}

// A ".." is allowed as long as the path never climbs above the root: "a/b/../../c" goes down two
// and up two and gives "c", while "audio/../../secret" goes down one and up two and is refused.
// "audio/.." ends exactly at the root, which is refused with its own message because it is no
// file.
INSTANTIATE_TEST_SUITE_P(
    Paths, DataPaths,
    ::testing::Values(
        PathCase{"audio/sfx/jump.wav", "audio/sfx/jump.wav", ""},
        PathCase{"./audio//jump.wav", "audio/jump.wav", ""},
        PathCase{"audio/../sprites/a.png", "sprites/a.png", ""}, PathCase{"a/b/../../c", "c", ""},
        PathCase{"..", "", "\"..\" leaves the data folder"},
        PathCase{"../secret", "", "\"../secret\" leaves the data folder"},
        PathCase{"audio/../../secret", "", "\"audio/../../secret\" leaves the data folder"},
        PathCase{"audio/./../..", "", "\"audio/./../..\" leaves the data folder"},
        PathCase{"/etc/passwd", "",
                 "\"/etc/passwd\" is an absolute path; data paths are relative to the data folder"},
        PathCase{"C:/x.wav", "",
                 "\"C:/x.wav\" is an absolute path; data paths are relative to the data folder"},
        PathCase{"audio\\jump.wav", "", "\"audio\\jump.wav\" uses \"\\\"; data paths use \"/\""},
        PathCase{"", "", "an empty path names no file"},
        PathCase{"audio/..", "", "\"audio/..\" names the data folder itself, not a file"}));

TEST(DataPathsNul, AreRefused) {
    std::string normalized;
    // The length is passed explicitly because a view made from a plain C string would end at the
    // NUL. The const char* in PathCase has the same limit, so this case cannot join the table.
    EXPECT_EQ(NormalizeDataPath(std::string_view("a\0b", 3), normalized),
              "a path cannot contain a NUL character");
}

}  // namespace
}  // namespace ember::test
