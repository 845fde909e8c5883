#pragma once

namespace ember {

class AssetLibrary;

/// Teaches `assets` to load sound clips (kind "AudioClip") for scene fields.
void AddAudioLoaders(AssetLibrary& assets);

}  // namespace ember
