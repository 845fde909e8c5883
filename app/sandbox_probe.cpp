/*
 * Moves its object at a set velocity, logs its position at a time interval and stores its frame
 * count at a frame interval. OnFrame drives all three and calls WriteLogLine, which also draws a
 * random number and measures the distance to an optional anchor. The store and the random
 * generator are looked up at each use, and the component does without either when the world has
 * none.
 */
#include "app/sandbox_probe.hpp"

#include <array>
#include <charconv>
#include <glm/geometric.hpp>

#include "platform/core/scene_object.hpp"
#include "platform/core/world.hpp"
#include "platform/store/store.hpp"
#include "platform/system/log.hpp"
#include "platform/system/random.hpp"

namespace ember {

namespace {

// Log lines go into reports, which must not depend on the C library's locale or float printing.
std::string Number(float value) {
    std::array<char, 32> text{};
    auto written = std::to_chars(text.data(), text.data() + text.size(), value);
    return std::string(text.data(), written.ptr);
}

}  // namespace

void SandboxProbe::Describe(TypeBuilder<SandboxProbe>& t) {
    t.Field("velocity", &SandboxProbe::velocity)
        .Field("logInterval", &SandboxProbe::logInterval)
        .Field("storeEveryFrames", &SandboxProbe::storeEveryFrames)
        .Field("storeKey", &SandboxProbe::storeKey)
        .Field("moving", &SandboxProbe::moving)
        .Field("anchor", &SandboxProbe::anchor)
        .Field("framesSeen", &SandboxProbe::framesSeen)
        .Field("lastDraw", &SandboxProbe::lastDraw)
        .Method("Stop", &SandboxProbe::Stop);
}
EMBER_REGISTER_COMPONENT(SandboxProbe);

void SandboxProbe::OnFrame() {
    const float seconds = GetWorld().Clock().FrameTime();
    ++framesSeen;
    if (moving) GetTransform().Translate(ToVector3(velocity * seconds), Space::World);
    sinceLog_ += seconds;
    if (logInterval > 0 && sinceLog_ >= logInterval) {
        // Subtracting keeps the overshoot: with logInterval 1 and frames of 0.4 seconds, the sum
        // reaches 1.2, one line is written and 0.2 carries over. However long a frame was, it
        // writes at most one line.
        sinceLog_ -= logInterval;
        WriteLogLine();
    }
    Store* store = GetWorld().Find<Store>();
    // The test for > 0 must come before the %, which is undefined for zero. With 30, the count is
    // stored at 30, 60, 90 and so on.
    if (store && storeEveryFrames > 0 && framesSeen % storeEveryFrames == 0)
        store->SetInt(storeKey, framesSeen);
}

void SandboxProbe::WriteLogLine() {
    // Without a Random service, lastDraw keeps its old value and is logged again.
    if (Random* random = GetWorld().Find<Random>()) lastDraw = random->Value01();
    const Vector3 at = GetTransform().Position();
    std::string line =
        GetObject().Name() + " at (" + Number(at.x) + ", " + Number(at.y) + "), draw " + Number(lastDraw);
    if (const SceneObject* target = anchor.Get()) {
        const Vector3 offset = at - target->GetTransform().Position();
        line += ", " + Number(glm::length(offset)) + " from " + target->Name();
    }
    GetWorld().GetLog().Info(line);
}

}  // namespace ember
