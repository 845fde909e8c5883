#pragma once
#include <filesystem>
#include <functional>
#include <string_view>

#include "platform/render/animator_controller.hpp"
#include "platform/render/load_result.hpp"
#include "platform/render/sprite_sheet.hpp"
#include "platform/render/state_behaviour_registry.hpp"

namespace ember {

/// Finds a sprite sheet by its path relative to the data root ("sprites/bat.json").
using SpriteSheetSource = std::function<LoadResult<SpriteSheet>(std::string_view path)>;

/// Reads an animator controller (format at the top of animator_controller_loader.cpp and in
/// docs/animation_format.md). `path` is the file's path relative to the data root; it names the
/// file in errors. Every problem is reported, not just the first; sheets that fail add their own.
LoadResult<AnimatorController> ParseAnimatorController(
    std::string_view path, std::string_view text, const SpriteSheetSource& sheets,
    const StateBehaviourRegistry& behaviours = StateBehaviourRegistry::Builtin());

/// Loads `path` (relative to `dataRoot`, "animations/bat.json").
LoadResult<AnimatorController> LoadAnimatorController(const std::filesystem::path& dataRoot,
                                                      std::string_view path, const SpriteSheetSource& sheets);

}  // namespace ember
