#pragma once
#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"

namespace ember {

class AudioSource;
class Collider;
class SceneObject;
class varValues;
struct Collision;
template <class T>
class TypeBuilder;

/// A damaging beam: the player takes the tuning's enemy damage, an enemy 100, on each new contact.
/// Its hum loops for as long as it exists.
class Laser final : public Behaviour {
public:
    /// What one contact costs an ordinary enemy: any of them dies at once.
    static constexpr float kEnemyDamage = 100;

    Ref<AudioSource> laserSound;  ///< the beam's own source, taken on creation
    Ref<varValues> VarsValues;    ///< the beam's own tuning, looked up on start

    static void Describe(TypeBuilder<Laser>& t);
    void OnCreate() override;
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;

private:
    void StartHum();
    void Strike(SceneObject& target);
};

}  // namespace ember
