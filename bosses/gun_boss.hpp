#pragma once
#include <vector>

#include "platform/core/behaviour.hpp"
#include "platform/core/math.hpp"
#include "platform/core/object.hpp"

namespace ember {

class FireballBoss2;
class SceneObject;
template <class T>
class TypeBuilder;

/// One of the guns mounted around the first boss. Each shot is a fresh copy of the bullet template,
/// started level with the gun at the boss's x and flying along the gun's own right axis.
class GunBoss final : public Behaviour {
public:
    Ref<FireballBoss2> bullet;  ///< on the template object copied for every shot
    Ref<SceneObject> Boss;      ///< the boss body; bullets start at its x
    Vector2 direction{1, 0};    ///< the firing direction, the gun's right axis, worked out on start

    static void Describe(TypeBuilder<GunBoss>& t);
    void OnStart() override;

    /// Fires one bullet. Skipped (with an error in the log) when the gun has no bullet template.
    void Shoot();
    /// Removes this gun's bullets still in flight: a beaten boss's shots do not outlive it.
    void RemoveBullets();
    /// This gun's bullets still in flight.
    int BulletsInFlight() const;

private:
    std::vector<Ref<SceneObject>> inFlight_;
};

}  // namespace ember
