#pragma once
#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"

namespace ember {

class SceneObject;
template <class T>
class TypeBuilder;

/// A laser that blinks by itself: the beam off (its emitter shown) for `cooldownDuracion` seconds,
/// then on for `laserActivoDuracion`, in turn for as long as it exists.
class LaserAttack2 final : public Behaviour {
public:
    Ref<SceneObject> laser;           ///< the beam
    Ref<SceneObject> laserBase;       ///< the emitter, shown while the beam is off
    float laserActivoDuracion = 2;    ///< seconds the beam stays on
    float cooldownDuracion = 1;       ///< seconds the beam stays off
    float tiempoHastaActivacion = 0;  ///< seconds left in the on phase
    float tiempoHastaCooldown = 0;    ///< seconds left in the off phase
    bool laserActivo = false;         ///< the beam is on

    static void Describe(TypeBuilder<LaserAttack2>& t);
    void OnStart() override;
    void OnFrame() override;

private:
    void SetBeam(bool on);
};

}  // namespace ember
