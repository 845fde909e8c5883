#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ember {

class DataFileKinds;

class PhysicsWorld;

/// The game's physics layers, from data/physics/layers.json:
///     {"layers": {"8": "Ground", "10": "Player"}, "ignore": [["Player", "PlayerFireball"]]}
/// names the layers (so scene files give masks by name) and lists pairs that never touch.
/// Returns every problem, each naming the file and the field; what is sound is applied anyway.
std::vector<std::string> ApplyLayerSettings(const std::filesystem::path& file, PhysicsWorld& physics);

/// Turns layer names into numbers with the world's names, for scene files ("Ground" -> 8).
std::function<std::optional<int>(std::string_view)> LayerLookupOf(const PhysicsWorld& physics);

/// Checks the file without a physics world (for --check-data).
std::vector<std::string> CheckLayerSettings(const std::filesystem::path& file, const std::string& label);

/// The physics module's data file: data/physics/layers.json, checked without a physics world.
void AddPhysicsFileKinds(DataFileKinds& kinds);

}  // namespace ember
