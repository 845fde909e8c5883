/*
 * Converts between a slider position and an orthographic camera size, with the store holding the
 * size between runs. OnStart goes from stored size to slider and camera; SetFovLevel goes the
 * other way, from slider to store and camera, using the camera that OnStart found.
 */
#include "menus/fov.hpp"

#include <algorithm>

#include "platform/core/scene_object.hpp"
#include "platform/core/tags.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/render/follow_camera.hpp"
#include "platform/store/store.hpp"
#include "platform/ui/slider.hpp"
#include "save/store_keys.hpp"

namespace ember {

void FOV::Describe(TypeBuilder<FOV>& t) {
    t.Field("slider", &FOV::slider)
        .Field("sliderValue", &FOV::sliderValue)
        .Field("fovValue", &FOV::fovValue)
        .Field("cvcam", &FOV::cvcam)
        .Method("SetFovLevel", &FOV::SetFovLevel);
}
EMBER_REGISTER_COMPONENT(FOV);

void FOV::OnStart() {
    sliderValue = GetWorld().Get<Store>().GetFloat(keys::kFov, defaults::kFov);
    // The inverse of the formula in SetFovLevel: a stored 15 puts the slider at 0.5, and 0.5 gives
    // 15 again.
    if (slider) slider->SetValueSilently((sliderValue - 10) / 10);
    if (SceneObject* holder = GetWorld().FindWithTag(tags::kFollowCamera)) {
        cvcam = holder->GetComponent<FollowCamera>();
        if (cvcam) cvcam->orthographicSize = sliderValue;
    }
}

void FOV::SetFovLevel() {
    if (!slider) return;
    fovValue = 10 + 10 * std::clamp(slider->Value(), 0.f, 1.f);
    GetWorld().Get<Store>().SetFloat(keys::kFov, fovValue);
    if (cvcam) cvcam->orthographicSize = fovValue;
}

}  // namespace ember
