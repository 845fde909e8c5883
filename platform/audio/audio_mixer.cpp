/*
 * Turns decibel levels, set by parameter name, into one linear gain per group. The constructor
 * flattens a checked definition into a list of groups and a list of parameters that refer to
 * groups by index. Each successful SetFloat recomputes all gains, so GroupGain only reads a stored
 * number. The scheme rests on one order, a parent standing before its children: Check enforces it,
 * and the constructor and RecomputeGains depend on it.
 */
#include "platform/audio/audio_mixer.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

#include "platform/system/assertion.hpp"
#include "platform/system/log.hpp"

namespace ember {
namespace {

std::string GroupPlace(const AudioMixerDef& def, std::size_t index) {
    return "groups[" + std::to_string(index) + "] \"" + def.groups[index].name + "\"";
}

// Looks only at entries before `index`, so a group that names itself or a later group as its
// parent is refused. That also rules out cycles.
bool ComesBefore(const AudioMixerDef& def, std::size_t index, const std::string& name) {
    for (std::size_t i = 0; i < index; ++i) {
        if (def.groups[i].name == name) return true;
    }
    return false;
}

// Returns "" when the parent is valid. Index 0 must have none and every other group must name one,
// which leaves exactly one root.
std::string CheckParent(const AudioMixerDef& def, std::size_t index) {
    const std::string& parent = def.groups[index].parent;
    std::string place = GroupPlace(def, index) + ": field \"parent\": ";
    if (index == 0) return parent.empty() ? "" : place + "the first group is the root and has no parent";
    if (parent.empty()) return place + "missing; only the first group is a root";
    if (!ComesBefore(def, index, parent)) return place + "no group \"" + parent + "\" before it";
    return "";
}

// Two gain stages in a row. A silent stage silences the chain however loud the others are
// (infinity times 0 would be NaN), and the product saturates at the largest float.
float Chain(float a, float b) {
    if (a == 0.0f || b == 0.0f) return 0.0f;
    return std::min(a * b, std::numeric_limits<float>::max());
}

}  // namespace

float AudioMixer::DecibelsToGain(float decibels) {
    // The negated comparison sends NaN to 0 as well. Exactly -80 dB is silent, -20 dB gives 10^-1
    // = 0.1, and 0 dB gives 1.
    if (!(decibels > kSilenceDecibels)) return 0.0f;
    // An absurd level (1e30 dB) saturates instead of overflowing to infinity.
    return std::min(std::pow(10.0f, decibels / 20.0f), std::numeric_limits<float>::max());
}

AudioMixerDef AudioMixer::DefaultDef() {
    return {{{"Master", "", {{"VolumeMaster", 0.0f}}},
             {"Effects", "Master", {{"sound", 0.0f}, {"volSfx", 0.0f}}},
             {"Music", "Master", {{"music", 0.0f}, {"volMusic", 0.0f}}}}};
}

std::string AudioMixer::Check(const AudioMixerDef& def) {
    if (def.groups.empty()) return "field \"groups\": needs at least one group";
    std::set<std::string> groupNames;
    // One set serves all groups, because SetFloat and GetFloat look a parameter up by name alone
    // and stop at the first match.
    std::set<std::string> parameterNames;
    for (std::size_t i = 0; i < def.groups.size(); ++i) {
        const AudioMixerGroupDef& group = def.groups[i];
        if (group.name.empty()) return "groups[" + std::to_string(i) + "]: field \"name\": empty";
        if (!groupNames.insert(group.name).second) return GroupPlace(def, i) + ": field \"name\": used twice";
        if (std::string error = CheckParent(def, i); !error.empty()) return error;
        for (const auto& [name, decibels] : group.parameters) {
            std::string place = GroupPlace(def, i) + ": field \"parameters\": \"" + name + "\": ";
            if (name.empty()) return GroupPlace(def, i) + ": field \"parameters\": a parameter without a name";
            if (!parameterNames.insert(name).second) return place + "a parameter of that name exists already";
            // The file reader passes levels beyond the float range on as infinities; they are
            // refused here.
            if (!std::isfinite(decibels)) return place + "expected a level in decibels";
        }
    }
    return "";
}

AudioMixer AudioMixer::LoadOrDefault(const std::filesystem::path& file, Log& log) {
    std::error_code code;
    // With an error code this call does not throw, and a path whose status cannot be read counts
    // as not found.
    if (!std::filesystem::exists(file, code)) {
        log.Info(file.string() + ": not found; the mixer uses its built-in groups");
        return AudioMixer();
    }
    std::string error;
    std::optional<AudioMixerDef> def = LoadDef(file, error);
    if (!def) {
        log.Error(error + " (the mixer uses its built-in groups)");
        return AudioMixer();
    }
    return AudioMixer(*def);
}

AudioMixer::AudioMixer(const AudioMixerDef& def) {
    // An unknown parent would come back from FindGroup as -1, and the group would then pass for a
    // root.
    EMBER_ASSERT(Check(def).empty(), "mixer definition must pass AudioMixer::Check");
    for (const AudioMixerGroupDef& group : def.groups) {
        int index = static_cast<int>(groups_.size());
        // FindGroup sees just the groups added so far, which is enough because parents come first.
        // The gain of 1 holds until RecomputeGains runs below.
        groups_.push_back({group.name, group.parent.empty() ? -1 : FindGroup(group.parent), 1.0f});
        for (const auto& [name, decibels] : group.parameters) parameters_.push_back({name, index, decibels});
    }
    RecomputeGains();
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    // Without this test NaN would turn into silence and positive infinity into the largest gain.
    if (!std::isfinite(decibels)) return false;
    for (Parameter& p : parameters_) {
        if (p.name != parameter) continue;
        p.decibels = decibels;
        RecomputeGains();
        return true;
    }
    return false;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& out) const {
    for (const Parameter& p : parameters_) {
        if (p.name != parameter) continue;
        out = p.decibels;
        return true;
    }
    return false;
}

int AudioMixer::FindGroup(std::string_view name) const {
    for (std::size_t i = 0; i < groups_.size(); ++i) {
        if (groups_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

const std::string& AudioMixer::GroupName(int group) const {
    EMBER_ASSERT(group >= 0 && group < GroupCount(), "a group index of this mixer");
    return groups_[static_cast<std::size_t>(group)].name;
}

float AudioMixer::GroupGain(int group) const {
    EMBER_ASSERT(group >= 0 && group < GroupCount(), "a group index of this mixer");
    return groups_[static_cast<std::size_t>(group)].gain;
}

// Works in two passes: first each group's own stages, then the parents' gains. With "sound" and
// "volSfx" at -20 dB, Effects gets 0.1 x 0.1 = 0.01; with "VolumeMaster" also at -20 dB, the
// second pass makes it 0.001.
void AudioMixer::RecomputeGains() {
    // The stages are multiplied in, so without this reset each call would build on the previous
    // result.
    for (Group& group : groups_) group.gain = 1.0f;
    for (const Parameter& p : parameters_) {
        float& gain = groups_[static_cast<std::size_t>(p.group)].gain;
        gain = Chain(gain, DecibelsToGain(p.decibels));
    }
    // Parents come before their children, so one pass in order carries the chain down.
    for (Group& group : groups_) {
        if (group.parent >= 0) group.gain = Chain(group.gain, groups_[static_cast<std::size_t>(group.parent)].gain);
    }
}

}  // namespace ember
