/*
 * Carries the player's look through one text line per frame and back, then drives a ghost object
 * from those lines. PoseOf samples the live player, FormatPose writes the sample and ParsePose
 * reads it back, so the last two must agree on field order. GhostView::Load fills poses_, and
 * ShowFrame picks one by index to place the ghost; with no poses loaded the ghost stays hidden.
 */
#include "app/ghost_run.hpp"

#include <charconv>
#include <fstream>

#include "platform/core/scene_object.hpp"
#include "platform/core/transform.hpp"
#include "platform/render/sprite.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/scene/asset_library.hpp"
#include "platform/system/log.hpp"

namespace ember {

namespace {

constexpr std::string_view kPosePrefix = "# pose ";
// A see-through, cooler copy of the hero: readable beside it, never mistaken for it.
constexpr Color kGhostTint{0.7f, 0.95f, 1.0f, 0.55f};

// The shortest digits that read back to the same float, whatever the locale; 32 characters hold
// any float in this form.
std::string Number(float value) {
    char buffer[32];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, end);
}

// Takes one number off the front of `text`. from_chars accepts no leading blanks, so they are
// skipped first; on failure `out` keeps its value.
bool ReadFloat(std::string_view& text, float& out) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    if (error != std::errc()) return false;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return true;
}

}  // namespace

// An empty sprite is written as "-", because ParsePose refuses a line that ends after the flip: a
// hidden pose at (1.5, 2, 0) gives "# pose 1.5 2 0 1 1 0 -".
std::string FormatPose(const GhostPose& p) {
    return std::string(kPosePrefix) + Number(p.position.x) + " " + Number(p.position.y) + " " + Number(p.position.z) +
           " " + Number(p.scale.x) + " " + Number(p.scale.y) + " " + (p.flipX ? "1" : "0") + " " +
           (p.sprite.empty() ? "-" : p.sprite) + "\n";
}

std::optional<GhostPose> ParsePose(std::string_view line) {
    if (!line.starts_with(kPosePrefix)) return std::nullopt;
    line.remove_prefix(kPosePrefix.size());
    GhostPose pose;
    float flip = 0;
    if (!ReadFloat(line, pose.position.x) || !ReadFloat(line, pose.position.y) || !ReadFloat(line, pose.position.z) ||
        !ReadFloat(line, pose.scale.x) || !ReadFloat(line, pose.scale.y) || !ReadFloat(line, flip)) {
        return std::nullopt;
    }
    pose.flipX = flip != 0;
    while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
    if (line.empty()) return std::nullopt;
    // The rest of the line is the path, so it may hold spaces.
    if (line != "-") pose.sprite = std::string(line);
    return pose;
}

GhostPose PoseOf(const SceneObject& player) {
    GhostPose pose;
    const Transform& transform = player.GetTransform();
    pose.position = transform.Position();
    const Vector3 scale = transform.LossyScale();
    pose.scale = {scale.x, scale.y};
    // A player that draws nothing leaves the sprite empty, which ShowFrame takes as hidden; the
    // position is kept all the same.
    if (const SpriteRenderer* renderer = player.GetComponent<SpriteRenderer>();
        renderer && renderer->Enabled() && renderer->sprite && player.ActiveInScene()) {
        pose.flipX = renderer->flipX;
        pose.sprite = renderer->sprite->Path();
    }
    return pose;
}

GhostView::GhostView(AssetLibrary& assets, Log& log) : assets_(assets), log_(log), world_(log) {
    ghost_ = &world_.CreateObject("Ghost");
    renderer_ = &ghost_->AddComponent<SpriteRenderer>();
    renderer_->color = kGhostTint;
    renderer_->sortingOrder = 9;  // the hero's layer, just behind the live hero where they overlap
    renderer_->SetEnabled(false);
}

bool GhostView::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string line;
    poses_.clear();
    while (std::getline(in, line)) {
        if (std::optional<GhostPose> pose = ParsePose(line)) poses_.push_back(std::move(*pose));
    }
    return !poses_.empty();
}

// Failed loads are cached too, as null, so a missing sprite is tried and warned about once instead
// of on every frame.
AssetRef<Sprite> GhostView::SpriteAt(const std::string& path) {
    auto found = sprites_.find(path);
    if (found != sprites_.end()) return found->second;
    std::string error;
    AssetRef<Sprite> sprite = assets_.Load<Sprite>(path, error);
    if (!sprite) log_.Warning("the ghost cannot show sprite \"" + path + "\": " + error);
    sprites_.emplace(path, sprite);
    return sprite;
}

void GhostView::ShowFrame(int frame) {
    if (poses_.empty() || frame < 0) {
        renderer_->SetEnabled(false);
        return;
    }
    // With 3 poses, frame 10 shows pose 2. Negative frames are turned away above, since the cast
    // would make them huge and pick the last pose.
    const GhostPose& pose = poses_[std::min(static_cast<std::size_t>(frame), poses_.size() - 1)];
    AssetRef<Sprite> sprite = pose.sprite.empty() ? nullptr : SpriteAt(pose.sprite);
    renderer_->SetEnabled(sprite != nullptr);
    if (!sprite) return;
    renderer_->sprite = std::move(sprite);
    renderer_->flipX = pose.flipX;
    Transform& transform = ghost_->GetTransform();
    transform.SetPosition(pose.position);
    transform.SetLocalScale(Vector3(pose.scale, 1));
}

}  // namespace ember
