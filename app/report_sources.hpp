#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/math.hpp"

namespace ember {

class SceneObject;

/// One sound that played, as the report lists it.
struct SoundRecord {
    int frame = 0;
    std::string clip;    ///< the clip's name
    std::string source;  ///< path of the object that played it
    float volume = 1;    ///< source volume x one-shot scale x mixer gain when it started
    std::string group;   ///< the mixer group it played through
};

/// What modules other than the core add to reports and traces. Each is optional: an empty function
/// means the module is not there yet and the report leaves that part empty.
struct ReportSources {
    /// Every sound played so far, in order (the headless audio's recording backend).
    std::function<std::vector<SoundRecord>()> sounds;
    /// The body velocity of `object` in units per second, or nothing when it has no rigid body.
    std::function<std::optional<Vector2>(const SceneObject& object)> velocity;
};

}  // namespace ember
