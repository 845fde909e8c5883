#pragma once
#include <vector>

#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"
#include "platform/core/static_instance.hpp"

namespace ember {

template <class T>
class TypeBuilder;
class CameraNoise;
class FollowCamera;
class SceneObject;

/// On the follow camera: frames the player, takes its size from the stored camera zoom every frame
/// and shakes through the noise on the same object, the shake fading out linearly.
class ShakeCamera final : public Behaviour {
public:
    static void Describe(TypeBuilder<ShakeCamera>& t);

    /// The current shaker (the last one started or framed); empty once it is destroyed.
    /// Only a ShakeCamera sets it.
    static inline StaticInstance<ShakeCamera> Instance;

    /// The follow camera on the same object, taken on start (else the level data's).
    Ref<FollowCamera> followCamera;
    /// That camera's noise, taken on start (else the level data's); empty: no shake.
    Ref<CameraNoise> cameraNoise;
    /// Seconds of shake left.
    float movementTime = 0;
    /// Length of the current shake, seconds.
    float totalTimeMovement = 0;
    /// Amplitude gain the current shake starts from.
    float initialIntensity = 0;
    /// Not used by the code; kept for the level data.
    std::vector<Ref<SceneObject>> players;
    /// The object tagged "Player".
    Ref<SceneObject> player;
    /// The camera size (half the view's height, world units) read on start.
    float sizeCamera = 0;

    /// Starts a shake of amplitude gain `intensity` and frequency gain `frecuency` that fades to
    /// still over `time` seconds, replacing any shake under way.
    void CameraMove(float intensity, float frecuency, float time);

    void OnStart() override;
    void OnFrame() override;

private:
    float StoredSize() const;
    float shakeShare_ = 1;  // of each shake's strength: below 1 with the calm-screen assist
};

}  // namespace ember
