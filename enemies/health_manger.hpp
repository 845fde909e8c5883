#pragma once
#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"

namespace ember {

class Health;
class Image;
class SceneObject;
class varValues;
template <class T>
class TypeBuilder;

/// The boss's health bar: filled against the difficulty's full boss health, and mirrored back
/// when it hangs under a boss turned by a scale of exactly -1, so it never reads backwards.
class healthManger final : public Behaviour {
public:
    Ref<Health> playerHealth;     ///< the boss's
    Ref<Image> totalhealthbar;    ///< not changed here
    Ref<Image> currenthealBar;
    Ref<SceneObject> enemy;       ///< the boss
    Ref<varValues> VarsValues;    ///< healthBoss is the full bar

    static void Describe(TypeBuilder<healthManger>& t);
    void OnFrame() override;
    /// current / full, or 0 when the full health is not above 0 (a bar cannot be divided by none).
    static float Fill(float current, float full);
};

}  // namespace ember
