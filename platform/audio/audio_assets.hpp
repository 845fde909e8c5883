#pragma once

namespace ember {

class AssetLibrary;
class DataFileKinds;

/// Teaches `assets` to load sound clips (kind "AudioClip") for scene fields.
void AddAudioLoaders(AssetLibrary& assets);

/// The audio module's data: sound clips (loaded as assets) and the mixer file, checked by reading it.
void AddAudioFileKinds(DataFileKinds& kinds);

}  // namespace ember
