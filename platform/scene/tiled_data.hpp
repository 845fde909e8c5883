#pragma once
#include "platform/scene/scene_file.hpp"

namespace ember {

class AssetLibrary;
class DataCheckers;
class DataFileKinds;

/// Registers the loader of "TileSet" assets with `assets`: a Tiled tile set saved as JSON
/// (.tsj), its picture's size read from the PNG's header. Levels read their maps' tile sets
/// themselves; this lets a scene file give a hand-made TileMap its sets.
void AddTiledLoaders(AssetLibrary& assets);

/// Registers the data check of Tiled files with `checkers`: every ".tmj" map is read, checked
/// and built off-stage as a level would be (its tile sets and images, its prefabs and the field
/// values its properties set), and every ".tsj" tile set is read with its image. `context` is
/// what levels load with: the data root, the registry, the assets and the layer names.
void AddTiledCheckers(DataCheckers& checkers, SceneFileContext context);

/// The Tiled files as data file kinds: the tile set loader, and the checks above for ".tmj" and
/// ".tsj" made with the check's own context.
void AddTiledFileKinds(DataFileKinds& kinds);

}  // namespace ember
