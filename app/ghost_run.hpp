#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/asset.hpp"
#include "platform/core/math.hpp"
#include "platform/core/world.hpp"

namespace ember {

class AssetLibrary;
class Log;
class SceneObject;
class Sprite;
class SpriteRenderer;

/// Where the player stood and how it looked on one frame of a kept run: what the ghost shows.
/// Written with the run as comment lines, "# pose X Y Z SX SY FLIP SPRITE", one per frame, so the
/// ghost costs one sprite to show and no second simulation.
struct GhostPose {
    Vector3 position{0, 0, 0};
    Vector2 scale{1, 1};
    bool flipX = false;
    std::string sprite;  ///< the sprite's asset path ("sprites/player_0.sheet.json#3"); empty: hidden
};

std::string FormatPose(const GhostPose& pose);
/// The pose of a "# pose ..." line, or nothing for any other line.
std::optional<GhostPose> ParsePose(std::string_view line);
/// The pose of the live player object (its transform and sprite renderer).
GhostPose PoseOf(const SceneObject& player);

/// The ghost of a level's best run: a translucent copy of the player taking the run's pose frame
/// by frame. It lives in a world of its own that the live world never sees; the draw pass shows
/// its sprite through the live world's cameras.
class GhostView final {
public:
    GhostView(AssetLibrary& assets, Log& log);
    GhostView(const GhostView&) = delete;
    GhostView& operator=(const GhostView&) = delete;

    /// Reads the poses of the kept run in `file`; false when it has none.
    bool Load(const std::filesystem::path& file);
    /// Takes the pose of frame `frame` of the run (counted from the level's first frame); after
    /// the run's last frame the ghost stays where it finished.
    void ShowFrame(int frame);
    const World& Companion() const { return world_; }

private:
    AssetRef<Sprite> SpriteAt(const std::string& path);

    AssetLibrary& assets_;
    Log& log_;
    World world_;
    SceneObject* ghost_ = nullptr;
    SpriteRenderer* renderer_ = nullptr;
    std::vector<GhostPose> poses_;
    std::unordered_map<std::string, AssetRef<Sprite>> sprites_;
};

}  // namespace ember
