// The mixer file (data/audio/mixer.json): AudioMixer::LoadDef reads only files, so each input is
// written to one first. A definition that loads must make a mixer (its constructor asserts that
// the definition passed the checks) whose gains are all finite.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz/fuzz_data_root.hpp"
#include "platform/audio/audio_mixer.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const ember::fuzz::FuzzDataRoot root("audio_mixer");
    std::filesystem::path file =
        root.Write("audio/mixer.json", std::string_view(reinterpret_cast<const char*>(data), size));
    std::string error;
    std::optional<ember::AudioMixerDef> def = ember::AudioMixer::LoadDef(file, error);
    if (!def) {
        if (error.empty()) std::abort();  // refused without saying why
        return 0;
    }
    ember::AudioMixer mixer(*def);
    for (int group = 0; group < mixer.GroupCount(); ++group) {
        float gain = mixer.GroupGain(group);
        if (!std::isfinite(gain) || gain < 0) std::abort();
    }
    return 0;
}
