#include "platform/audio/audio_assets.hpp"

#include "platform/audio/audio_clip.hpp"
#include "platform/scene/asset_library.hpp"

namespace ember {

void AddAudioLoaders(AssetLibrary& assets) {
    assets.AddLoader("AudioClip", [](const std::filesystem::path& file, std::string& error) {
        // The library hands assets out as shared and read-only again.
        return std::const_pointer_cast<AudioClip>(LoadAudioClip(file, error));
    });
}

}  // namespace ember
