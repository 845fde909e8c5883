// Every kind of data file is read by the one reader, so a broken text is reported the same way
// whatever the kind: the file, where, and why.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/data_check.hpp"

namespace ember::test {
namespace {

namespace fs = std::filesystem;

// One file of each kind the game reads, under the data root.
const char* const kKindPaths[] = {
    "scenes/Broken.scene.json",  "prefabs/Broken.prefab.json", "sprites/broken.sheet.json",
    "animations/broken.controller.json", "levels/broken.tmj",  "levels/broken.tsj",
    "audio/mixer.json",          "input/bindings.json",        "physics/layers.json",
    "menus/credits.json",        "scenes/scene_list.json",     "notes/anything.json",
};

struct BadText {
    const char* name;
    std::string text;
    std::vector<std::string> expected;  // every part appears in one problem line naming the file
};

const BadText kBadTexts[] = {
    {"a repeated key", R"({"version": 1, "version": 2})", {"key \"version\" is given more than once"}},
    {"nesting too deep", std::string(65, '[') + std::string(65, ']'), {"nested deeper than 64 levels"}},
    {"a number too large", R"({"version": 1e999})", {"the number 1e999 is too large (in version)"}},
    {"text that is not UTF-8", "{\"version\": \"caf\xe9\"}", {"parse error at line 1, column ", "UTF-8"}},
    {"a file cut short", "{\"version\": [1,\n 2", {"parse error at line 2, column ", "unexpected end of input"}},
};

class DataFolder {
public:
    DataFolder() {
        std::string pattern = (fs::temp_directory_path() / "ember-check-XXXXXX").string();
        base_ = mkdtemp(pattern.data()) ? fs::path(pattern) : fs::path();
    }
    ~DataFolder() {
        std::error_code ec;
        fs::remove_all(base_, ec);
    }
    fs::path Root() const { return base_ / "data"; }
    void Write(const std::string& relative, const std::string& text) const {
        fs::path file = Root() / relative;
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

private:
    fs::path base_;
};

bool IsAscii(const std::string& line) {
    for (unsigned char c : line) {
        if (c >= 0x80) return false;
    }
    return true;
}

TEST(DataCheck, EveryKindReportsABrokenTextTheSameWay) {
    for (const BadText& bad : kBadTexts) {
        for (const char* path : kKindPaths) {
            DataFolder data;
            data.Write(path, bad.text);
            DataCheckResult result = CheckData(data.Root());
            bool found = false;
            for (const std::string& line : result.problems) {
                // Messages end up in JSON reports and logs: a bad byte of the file is not copied.
                EXPECT_TRUE(IsAscii(line)) << line;
                bool all = line.find(std::string(path) + ": ") != std::string::npos;
                for (const std::string& part : bad.expected) all = all && line.find(part) != std::string::npos;
                found = found || all;
            }
            EXPECT_TRUE(found) << bad.name << " in " << path << ":\n"
                               << ::testing::PrintToString(result.problems);
        }
    }
}

}  // namespace
}  // namespace ember::test
