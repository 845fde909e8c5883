/*
 * Alternates a beam and its emitter on two countdowns. OnFrame runs both down, but only the one
 * belonging to the current phase decides anything; the other may sink below zero, as it is
 * refilled when its own phase begins.
 */
#include "bosses/laser_attack2.hpp"

#include "platform/core/scene_object.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"

namespace ember {

void LaserAttack2::Describe(TypeBuilder<LaserAttack2>& t) {
    t.Field("laser", &LaserAttack2::laser).Required()
        .Field("laserBase", &LaserAttack2::laserBase)
        .Field("laserActivoDuracion", &LaserAttack2::laserActivoDuracion)
        .Field("cooldownDuracion", &LaserAttack2::cooldownDuracion)
        .Field("tiempoHastaActivacion", &LaserAttack2::tiempoHastaActivacion)
        .Field("tiempoHastaCooldown", &LaserAttack2::tiempoHastaCooldown)
        .Field("laserActivo", &LaserAttack2::laserActivo);
}

// Leaves the beam and emitter as the scene has them; SetBeam first runs at the first change of
// phase.
void LaserAttack2::OnStart() {
    tiempoHastaActivacion = laserActivoDuracion;
    tiempoHastaCooldown = cooldownDuracion;
}

void LaserAttack2::OnFrame() {
    const float dt = GetWorld().Clock().FrameTime();
    tiempoHastaActivacion -= dt;
    tiempoHastaCooldown -= dt;
    if (laserActivo) {
        if (tiempoHastaActivacion > 0) return;
        SetBeam(false);
        // Refilled in full, without carrying over any overshoot: with a cooldown of 1 and frames
        // of 0.3 seconds, the beam returns after four frames, or 1.2 seconds.
        tiempoHastaCooldown = cooldownDuracion;
        laserActivo = false;
    }
    // Checked in the same frame the beam went off: a zero cooldown turns it straight back on.
    if (!laserActivo && tiempoHastaCooldown <= 0) {
        SetBeam(true);
        laserActivo = true;
        tiempoHastaActivacion = laserActivoDuracion;
    }
}

void LaserAttack2::SetBeam(bool on) {
    if (laser) laser->SetActive(on);
    if (laserBase) laserBase->SetActive(!on);
}

EMBER_REGISTER_COMPONENT(LaserAttack2);

}  // namespace ember
