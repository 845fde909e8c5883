#include "app/data_root.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace ember {
namespace {

namespace fs = std::filesystem;

enum Folder { kNone = 0, kBeside = 1, kInstalled = 2, kEmptyBeside = 4 };

struct SearchCase {
    int folders;              // which data folders exist around the program
    std::string environment;  // $EMBERLINE_DATA
    std::string expected;     // "beside", "installed", "environment" or "fallback"
};

TEST(DataRoot, BesideTheProgramThenInstalledThenEnvironment) {
    const fs::path root = fs::temp_directory_path() / ("emberline-data-root-" + std::to_string(::getpid()));
    const fs::path program = root / "prefix" / "games";
    const fs::path beside = program / "data";
    const fs::path installed = InstalledDataFolder(program);
    const std::vector<SearchCase> cases = {
        {kBeside, "", "beside"},                            // a build tree or an unpacked folder
        {kInstalled, "", "installed"},                      // cmake --install, at any prefix
        {kBeside | kInstalled, "/elsewhere", "beside"},     // the folder next to the program wins
        {kEmptyBeside | kInstalled, "", "installed"},       // a data/ without the game's data is skipped
        {kNone, "/elsewhere", "environment"},
        {kNone, "", "fallback"},                            // the errors then name data/ beside it
    };
    for (const SearchCase& c : cases) {
        SCOPED_TRACE(c.expected + " " + std::to_string(c.folders));
        fs::remove_all(root);
        fs::create_directories(program);
        for (auto [flag, folder] : {std::pair{kBeside, beside}, std::pair{kInstalled, installed}}) {
            if (!(c.folders & flag)) continue;
            fs::create_directories(folder / "scenes");
            std::ofstream(folder / "scenes" / "scene_list.json") << "{\"scenes\": []}";
        }
        if (c.folders & kEmptyBeside) fs::create_directories(beside);
        const fs::path expected = c.expected == "installed"     ? installed
                                  : c.expected == "environment" ? fs::path("/elsewhere")
                                                                : beside;  // "beside" and "fallback"
        EXPECT_EQ(FindDataRoot(program, c.environment), expected);
    }
    fs::remove_all(root);
}

}  // namespace
}  // namespace ember
