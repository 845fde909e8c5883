#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "app/game_runtime.hpp"
#include "platform/system/log.hpp"

namespace ember::bench {

/// The game's data folder: $EMBERLINE_SOURCE_DIR/data, else the source tree's.
std::filesystem::path ShippedData();

/// A runtime with one shipped level built, as the game lists it (menu scenes and the level list),
/// at normal difficulty, its store in a temporary folder that goes with it.
class ShippedLevel final {
public:
    explicit ShippedLevel(const std::string& scene);
    ~ShippedLevel();
    ShippedLevel(const ShippedLevel&) = delete;
    ShippedLevel& operator=(const ShippedLevel&) = delete;

    /// Empty when the level was built; otherwise why not, for SkipWithError.
    const std::string& Problem() const { return problem_; }
    GameRuntime& Runtime() { return *runtime_; }
    World& GetWorld() { return runtime_->GetWorld(); }
    /// Runs `frames` frames of 1/60 s.
    void Run(int frames);

    static constexpr float kFrame = 1.0f / 60;

private:
    std::filesystem::path user_;
    Log log_;
    std::unique_ptr<GameRuntime> runtime_;
    std::string problem_;
};

}  // namespace ember::bench
