// A new level as a designer adds one: a map and a line of the level list, in a copy of the shipped
// data. It shows on the level map, loads by its button, and --check-data holds it to its line.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/scenarios/run_game.hpp"

namespace ember::scenario {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

class NewLevelScenario : public ::testing::Test {
protected:
    void SetUp() override {
        const char* source = std::getenv("EMBERLINE_SOURCE_DIR");
        ASSERT_NE(source, nullptr) << "EMBERLINE_SOURCE_DIR names the source tree";
        fs::copy(fs::path(source) / "data", data_, fs::copy_options::recursive);
        // Level 1's map stands in for a map drawn in Tiled.
        fs::copy_file(data_ / "levels" / "1.tmj", data_ / "levels" / "ninth.tmj");
    }

    void AddLine(const std::string& line) {
        const fs::path list = data_ / "levels" / "level_list.json";
        std::ifstream in(list);
        std::stringstream text;
        text << in.rdbuf();
        std::string edited = text.str();
        std::size_t end = edited.rfind(']');
        ASSERT_NE(end, std::string::npos);
        edited.insert(end, ",\n    " + line + "\n  ");
        std::ofstream(list, std::ios::trunc) << edited;
    }

    GameRun Play(const std::string& script, int frames) {
        std::ofstream(folder_.File("input.txt")) << script;
        return RunGame({"--headless", "--data-root", data_.string(), "--data-dir", folder_.File("user"), "--scene",
                        "Selection", "--frames", std::to_string(frames), "--input", folder_.File("input.txt"),
                        "--report", folder_.File("report.json")});
    }

    ScenarioFolder folder_;
    fs::path data_ = folder_.File("data");
};

TEST_F(NewLevelScenario, ALineOfTheLevelListPutsTheLevelOnTheMapAndItsButtonLoadsIt) {
    AddLine(R"({"number": 14, "scene": "14Game", "map": "levels/ninth.tmj", "page": 2, "button": [100, 138], )"
            R"("backdrop": "backdrops/Depths", "music": "audio/music/level3.ogg"})");
    // The button leads to the level's difficulty screen, which names it.
    GameRun chosen = Play("5 click Canvas/NextPage\n20 click Canvas/Maps/Map2/14\n", 50);
    ASSERT_EQ(chosen.exitCode, 0) << chosen.out << chosen.err;
    Json screen = ReadJson(folder_.Path() / "report.json");
    EXPECT_EQ(screen["scene"]["name"], "Difficulty");
    std::string title;
    for (const Json& object : screen["objects"]) {
        if (object["path"] != "Canvas/Level") continue;
        for (const Json& component : object["components"]) {
            if (component["type"] == "TextLabel") title = component["fields"]["text"];
        }
    }
    EXPECT_EQ(title, "Level 14");

    // To the second page, the new level's button, then Easy on the difficulty screen.
    GameRun run = Play("5 click Canvas/NextPage\n20 click Canvas/Maps/Map2/14\n60 click Canvas/Panel/Easy\n", 240);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    Json report = ReadJson(folder_.Path() / "report.json");
    EXPECT_EQ(report["scene"]["name"], "14Game");
    EXPECT_EQ(report["prefs"]["actualLvl"]["value"], 14);
    EXPECT_EQ(report["prefs"]["dificulty"]["value"], 1);
    bool backdrop = false, player = false;
    for (const Json& object : report["objects"]) {
        if (object["path"] == "Backdrop/backdrop_near")
            for (const Json& component : object["components"])
                if (component["type"] == "SpriteRenderer")
                    backdrop = component["fields"]["sprite"] == "sprites/backdrop_near_depths.sheet.json";
        if (object["path"] == "Level/Actors/Players/Player_0/Player") player = object["activeInScene"] == true;
    }
    EXPECT_TRUE(backdrop) << "the line's backdrop stands behind the level";
    EXPECT_TRUE(player) << "the level's map is played";
}

TEST_F(NewLevelScenario, CheckDataHoldsTheLineToWhatItNames) {
    AddLine(R"({"number": 14, "scene": "14Game", "map": "levels/nineth.tmj", "page": 2, "button": [100, 138]})");
    GameRun run = RunGame({"--check-data", "--data-root", data_.string()});
    EXPECT_EQ(run.exitCode, 1) << run.out;
    EXPECT_THAT(run.out, HasSubstr("data/levels/level_list.json: level 14: field \"map\": no file levels/nineth.tmj"));
}

}  // namespace
}  // namespace ember::scenario
