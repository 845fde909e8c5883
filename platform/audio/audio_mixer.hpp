#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ember {

class Log;

/// One group of the mixer as data gives it.
struct AudioMixerGroupDef {
    std::string name;
    /// The group it feeds into; empty for the root. It must come earlier in the list.
    std::string parent;
    /// Exposed decibel parameters of this group and their starting values. Each one is a separate
    /// gain stage: the group's own gain is the product of theirs.
    std::vector<std::pair<std::string, float>> parameters;
};

/// The whole group tree. The first group is the root; every other group names an earlier parent.
struct AudioMixerDef {
    std::vector<AudioMixerGroupDef> groups;
};

/// The game's mixer: a tree of groups whose gains are set in decibels through named parameters
/// ("sound", "music"...). A world service; the settings screen writes it, voices read it.
///
/// The mixer file (data/audio/mixer.json) is one object with a single field "groups", a list:
///
///     {"groups": [
///         {"name": "Master", "parameters": {"VolumeMaster": 0}},
///         {"name": "Effects", "parent": "Master", "parameters": {"sound": 0, "volSfx": 0}},
///         {"name": "Music", "parent": "Master", "parameters": {"music": 0, "volMusic": 0}}]}
///
/// - "name" (string, required): unique among the groups.
/// - "parent" (string): an earlier group; required for all but the first group, which is the root
///   and must have none.
/// - "parameters" (object, optional): exposed parameter name -> starting level in decibels.
///   Names are unique across the whole mixer.
/// Any other field is an error, so a misspelt one is caught.
class AudioMixer final {
public:
    /// At or below this level a stage is silent: its gain is exactly 0.
    static constexpr float kSilenceDecibels = -80.0f;

    /// 10^(dB/20), and 0 at or below kSilenceDecibels.
    static float DecibelsToGain(float decibels);

    /// The groups the game expects (Master; Effects and Music under it) with the parameters
    /// "VolumeMaster", "sound" and "volSfx" (Effects), "music" and "volMusic" (Music), all at 0 dB.
    static AudioMixerDef DefaultDef();
    /// "" when `def` is usable, else the first problem, naming the group and the field.
    static std::string Check(const AudioMixerDef& def);
    /// Reads a mixer file. On failure returns nothing and sets `error`, naming the file and field.
    static std::optional<AudioMixerDef> LoadDef(const std::filesystem::path& file, std::string& error);
    /// The mixer of `file`; the built-in default when the file does not exist (logged as info) or
    /// is broken (logged as an error, so a bad file never leaves the game silent).
    static AudioMixer LoadOrDefault(const std::filesystem::path& file, Log& log);

    /// `def` must pass Check.
    explicit AudioMixer(const AudioMixerDef& def);
    AudioMixer() : AudioMixer(DefaultDef()) {}

    /// Sets an exposed parameter, in decibels. False, and nothing changes, for an unknown name or a
    /// level that is not a finite number.
    bool SetFloat(std::string_view parameter, float decibels);
    /// The parameter's current level in decibels; false for an unknown name (out untouched).
    bool GetFloat(std::string_view parameter, float& out) const;

    /// The group's index, or -1. Resolve names once and keep the index.
    int FindGroup(std::string_view name) const;
    /// Index 0: every group is under it.
    static constexpr int kRootGroup = 0;
    int GroupCount() const { return static_cast<int>(groups_.size()); }
    const std::string& GroupName(int group) const;
    /// The linear gain a voice in `group` gets: its own stages times every ancestor's.
    float GroupGain(int group) const;

private:
    struct Parameter {
        std::string name;
        int group;
        float decibels;
    };
    struct Group {
        std::string name;
        int parent;
        float gain;  // the whole chain, kept current
    };
    void RecomputeGains();

    std::vector<Group> groups_;
    std::vector<Parameter> parameters_;
};

}  // namespace ember
