#pragma once
#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"

namespace ember {

template <class T>
class TypeBuilder;
class FollowCamera;
class Slider;

/// The camera zoom slider: slider 0 to 1 is an orthographic size of 10 to 20, stored as "FOV" (the
/// level camera reads it every frame) and given at once to this scene's follow camera, if any.
class FOV final : public Behaviour {
public:
    static void Describe(TypeBuilder<FOV>& t);

    Ref<Slider> slider;
    float sliderValue = 0;  ///< the stored size read on start
    float fovValue = 0;     ///< the size last chosen
    /// The follow camera of the object tagged "CvCam", found on start; none in a menu scene.
    Ref<FollowCamera> cvcam;

    /// Bound to the slider's change.
    void SetFovLevel();

    void OnStart() override;
};

}  // namespace ember
