#pragma once
// A screen of touch controls for the layout tests: a 1280 x 720 parent rectangle with the buttons
// anchored at its lower-right corner and the stick at its lower-left, as the levels place them,
// and save.json in the run's user data folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/scene_object.hpp"
#include "platform/system/user_data_folder.hpp"
#include "platform/ui/rectangle.hpp"
#include "tests/support/game_world.hpp"
#include "touch/ui_control.hpp"

namespace ember::test {

class TouchScreen : public GameWorld {
protected:
    TouchScreen() : GameWorld(kDefaultFrame, {"Start", "1Game"}) {}

    std::filesystem::path Folder() { return world.Get<UserDataFolder>().Path(); }
    std::filesystem::path SaveFile() { return Folder() / "save.json"; }
    void WriteSave(const std::string& text) {
        std::filesystem::create_directories(Folder());
        std::ofstream(SaveFile(), std::ios::binary) << text;
    }
    std::optional<std::string> ReadSave() { return ReadWholeText(Folder(), "save.json"); }
    std::vector<UIControl> SavedControls() {
        std::vector<UIControl> controls;
        const std::optional<std::string> text = ReadSave();
        EXPECT_TRUE(text) << "no save.json";
        if (text) {
            EXPECT_EQ(ParseControls(*text, "save.json", controls), std::nullopt);
        }
        return controls;
    }
    /// Files of the user data folder other than the store and save.json.
    std::vector<std::filesystem::path> KeptAside() {
        std::vector<std::filesystem::path> files;
        if (!std::filesystem::exists(Folder())) return files;
        for (const auto& entry : std::filesystem::directory_iterator(Folder())) {
            if (entry.path().filename().string().rfind("save.json.", 0) == 0) files.push_back(entry.path());
        }
        return files;
    }

    /// The parent rectangle, staged; `pivot` (0.5, 0.5) puts its origin at its centre.
    SceneObject& Screen(Vector2 pivot = {0.5f, 0.5f}) {
        SceneObject& screen = Staged("Screen");
        Rectangle& rect = screen.AddComponent<Rectangle>();
        rect.SetSizeOffset({1280, 720});
        rect.SetPivot(pivot);
        return screen;
    }
    /// A staged 100 x 100 control with `tag` under `screen`, at `anchored` with `scale`.
    SceneObject& Control(SceneObject& screen, const std::string& tag, Vector2 anchored, float scale = 1) {
        SceneObject& control = Staged(tag + "Control", &screen);
        control.SetTag(tag);
        Rectangle& rect = control.AddComponent<Rectangle>();
        const Vector2 anchor = tag == "Joystick" ? Vector2(0, 0) : Vector2(1, 0);
        rect.SetAnchors(anchor, anchor);
        rect.SetSizeOffset({100, 100});
        rect.SetAnchoredPosition(anchored);
        control.GetTransform().SetLocalScale({scale, scale, 1});
        return control;
    }
    static Vector2 Anchored(const SceneObject& control) { return control.GetComponent<Rectangle>()->AnchoredPosition(); }
    static Vector3 Scale(const SceneObject& control) { return control.GetTransform().LocalScale(); }
};

}  // namespace ember::test
