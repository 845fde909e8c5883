#pragma once
// Small fixtures shared by the render tests: a data folder in the temp directory, PNG headers,
// an in-memory sprite sheet and a world with the animation and particle systems.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "platform/core/world.hpp"
#include "platform/render/animation_system.hpp"
#include "platform/render/animator.hpp"
#include "platform/render/animator_controller_loader.hpp"
#include "platform/render/particle_simulation.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/render/sprite_sheet.hpp"
#include "platform/system/log.hpp"
#include "tests/support/temp_folder.hpp"

namespace ember::test {

/// A data folder of its own for the test, with PNG headers on demand.
class TempDataRoot : public TempFolder {
public:
    /// The signature and IHDR chunk of a PNG of this size; all the loaders read.
    void WritePng(const std::string& relative, std::uint32_t width, std::uint32_t height) const {
        std::string bytes = "\x89PNG\r\n\x1a\n";
        bytes += std::string("\0\0\0\x0d", 4) + "IHDR";
        for (std::uint32_t value : {width, height}) {
            for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>((value >> shift) & 0xff);
        }
        bytes += std::string("\x08\x06\0\0\0", 5) + std::string(4, '\0');
        Write(relative, bytes);
    }
};

/// "sprites/test.json": eight 16x16 frames in a row.
inline AssetRef<SpriteSheet> TestSheet() {
    static const AssetRef<SpriteSheet> sheet = [] {
        std::vector<AssetRef<Sprite>> frames;
        for (int i = 0; i < 8; ++i) {
            auto sprite = std::make_shared<Sprite>("sprites/test.png", PixelRect{i * 16, 0, 16, 16},
                                                   Vector2(0.5f, 0), 16.0f);
            sprite->SetPath("sprites/test.json#" + std::to_string(i));
            frames.push_back(std::move(sprite));
        }
        auto made = std::make_shared<SpriteSheet>("sprites/test.png", 128, 16, std::move(frames));
        made->SetPath("sprites/test.json");
        return made;
    }();
    return sheet;
}

/// Knows only "sprites/test.json".
inline LoadResult<SpriteSheet> TestSheets(std::string_view path) {
    LoadResult<SpriteSheet> result;
    if (path == "sprites/test.json") {
        result.asset = TestSheet();
    } else {
        result.errors.push_back(std::string(path) + ": cannot be read");
    }
    return result;
}

inline LoadResult<AnimatorController> ParseController(const std::string& json) {
    return ParseAnimatorController("animations/test.json", json, &TestSheets);
}

/// The controller, failing the test when the fixture does not load.
inline AssetRef<AnimatorController> Controller(const std::string& json) {
    LoadResult<AnimatorController> result = ParseController(json);
    for (const std::string& error : result.errors) ADD_FAILURE() << error;
    return result.asset;
}

/// A world whose frame runs the animation and particle systems.
class RenderWorld : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60;

    RenderWorld() {
        log.SetEcho(false);
        world.Provide<AnimationSystem>(animation);
        world.AddSystem(animation);
        world.Provide<ParticleSimulation>(particles);
        world.AddSystem(particles);
    }

    /// An object "Level/<name>" with a sprite renderer and an animator playing `json`.
    Animator& MakeAnimator(const std::string& json, const std::string& name = "Hero") {
        if (!level) level = &world.CreateObject("Level");
        SceneObject& object = world.CreateObject(name, level);
        object.AddComponent<SpriteRenderer>();
        Animator& animator = object.AddComponent<Animator>();
        animator.controller = Controller(json);
        return animator;
    }
    void Run(int frames, double seconds = kFrame) {
        for (int i = 0; i < frames; ++i) world.RunFrame(seconds);
    }
    int CountLog(LogLevel level, const std::string& part) const {
        int count = 0;
        for (const LogEntry& entry : log.Entries()) {
            count += entry.level == level && entry.message.find(part) != std::string::npos ? 1 : 0;
        }
        return count;
    }

    Log log;
    AnimationSystem animation;
    ParticleSimulation particles;
    World world{log};
    SceneObject* level = nullptr;
};

}  // namespace ember::test
