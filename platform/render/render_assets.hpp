#pragma once

namespace ember {

class AssetLibrary;

/// Registers the loaders of the render module's asset kinds with `assets`:
/// - "SpriteSheet": a sheet description, data/sprites/<name>.json;
/// - "Sprite": frame 0 of the sheet at that path (a static picture is a one-frame sheet);
/// - "AnimatorController": data/animations/<name>.json, its clips' sheets loaded (and shared)
///   through `assets`.
/// A failed load's error holds every problem of the file, one per line.
void AddRenderLoaders(AssetLibrary& assets);

}  // namespace ember
