#pragma once
#include <string>

#include "platform/core/behaviour.hpp"
#include "platform/core/math.hpp"
#include "platform/core/object.hpp"
#include "platform/core/type_registry.hpp"

namespace ember {

/// A sandbox's test object: moves its object at a fixed velocity, logs where it is on a timer (with a
/// random draw, so a run shows its seed) and writes a store key every few frames. It exercises the
/// frame, the log, the store and the report without any gameplay module.
class SandboxProbe final : public Behaviour {
public:
    Vector2 velocity{1.0f, 0.5f};  ///< units per second of game time
    float logInterval = 0.25f;     ///< seconds of game time between log lines; <= 0: never
    int storeEveryFrames = 10;     ///< frames between store writes; <= 0: never
    std::string storeKey = "sandbox.frames";
    bool moving = true;
    Ref<SceneObject> anchor;  ///< log lines give the distance to it, when set
    int framesSeen = 0;       ///< frame calls so far (what the store key holds)
    float lastDraw = 0;       ///< the random draw of the last log line, in [0, 1]

    static void Describe(TypeBuilder<SandboxProbe>& t);

    void OnFrame() override;
    /// Stops the motion (callable by name).
    void Stop() { moving = false; }

private:
    void WriteLogLine();
    float sinceLog_ = 0;
};

}  // namespace ember
