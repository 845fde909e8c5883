#pragma once

namespace ember {

class AssetLibrary;
class DataFileKinds;

/// Registers the loaders of the render module's asset kinds with `assets`:
/// - "SpriteSheet": a sheet description, data/sprites/<name>.json;
/// - "Sprite": frame 0 of the sheet at that path (a static picture is a one-frame sheet);
/// - "AnimatorController": data/animations/<name>.json, its clips' sheets loaded (and shared)
///   through `assets`.
/// A failed load's error holds every problem of the file, one per line.
void AddRenderLoaders(AssetLibrary& assets);

/// The render module's data files: sprite sheets (*.sheet.json) and animator controllers
/// (*.controller.json), loaded as assets and checked by loading them.
void AddRenderFileKinds(DataFileKinds& kinds);

}  // namespace ember
