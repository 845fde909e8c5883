#pragma once
#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"

namespace ember {

class SceneObject;
template <class T>
class TypeBuilder;

/// A secret area: once the player steps in, its covering wall fades away for good.
class HiddenZone final : public Behaviour {
public:
    float alphaValue = 1;         ///< the wall's opacity now, 0 to 1
    float disappearRate = 1;      ///< opacity lost per second
    bool playerEnter = false;     ///< the player has entered; never reset
    bool toggleWall = false;      ///< read by nothing
    Ref<SceneObject> wall;        ///< the covering wall, with a tile map; its collision stays
    Ref<SceneObject> Light;       ///< the marker light, switched off once entered

    static void Describe(TypeBuilder<HiddenZone>& t);
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace ember
