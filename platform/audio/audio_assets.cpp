/*
 * Connects audio files to the asset library and to the data checks. Clips load through
 * LoadAudioClip, and the mixer file is judged by AudioMixer::LoadDef, which LoadOrDefault also
 * uses, so both apply the same rules.
 */
#include "platform/audio/audio_assets.hpp"

#include "platform/audio/audio_mixer.hpp"
#include "platform/scene/data_file_kinds.hpp"

#include "platform/audio/audio_clip.hpp"
#include "platform/scene/asset_library.hpp"

namespace ember {

void AddAudioLoaders(AssetLibrary& assets) {
    assets.AddLoader("AudioClip", [](const std::filesystem::path& file, std::string& error) {
        // The library hands assets out as shared and read-only again.
        return std::const_pointer_cast<AudioClip>(LoadAudioClip(file, error));
    });
}

void AddAudioFileKinds(DataFileKinds& kinds) {
    kinds.AddLoaders(&AddAudioLoaders);
    // The checker returns an empty list for a readable file, else one entry: the problem at which
    // LoadDef stopped.
    kinds.Add({"mixer", "mixer.json", [](const DataCheckContext&) -> DataFileChecker {
                   return [](const std::filesystem::path& file, const std::string&) {
                       std::string error;
                       if (AudioMixer::LoadDef(file, error)) return std::vector<std::string>{};
                       return std::vector<std::string>{error};
                   };
               }});
}

}  // namespace ember
