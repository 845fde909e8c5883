#pragma once
#include "platform/audio/audio_clip.hpp"
#include "platform/core/asset.hpp"
#include "platform/core/behaviour.hpp"
#include "platform/core/layer_mask.hpp"
#include "platform/core/object.hpp"

namespace ember {

class SceneObject;
template <class T>
class TypeBuilder;

/// A pressure plate: while the player or a box tagged "Box" rests in its detection area, its
/// target is switched on (or, for a laser, off). It sets the target's state every frame.
class BaseBox final : public Behaviour {
public:
    LayerMask playerLayer{};
    LayerMask boxLayer{};
    float detectionWidth = 1;
    float detectionLength = 1;   ///< the area's height
    float gizmoOffsetX = 0;      ///< the area's centre from the plate's position
    float gizmoOffsetY = 0;
    bool laser = false;          ///< the target is switched off while pressed rather than on
    Ref<SceneObject> active;     ///< the target
    AssetRef<AudioClip> pressSfx;///< played through the shared sound manager as the plate goes down
    bool pressed = false;        ///< the plate test of the last frame

    static void Describe(TypeBuilder<BaseBox>& t);
    void OnFrame() override;

    /// True when the first collider in the area, on the player's or the boxes' layers, is tagged
    /// "Player" or "Box".
    bool PlayerInSight() const;
};

}  // namespace ember
