#pragma once
#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"
#include "platform/ui/callback_list.hpp"

namespace ember {

template <class T>
class TypeBuilder;
class Slider;
class Toggle;

/// The assist options of the controls page: game speed (50 to 100 %), unlimited respawns and a
/// calmer screen (weaker shakes, no blinking when hurt). Each is stored as it changes; the speed
/// applies at once, the others from the next level on.
class AssistOptions final : public Behaviour {
public:
    static void Describe(TypeBuilder<AssistOptions>& t);

    Ref<Slider> speedSlider;  ///< 0.5 to 1
    Ref<Toggle> respawnsToggle;
    Ref<Toggle> calmToggle;

    void OnStart() override;
    void OnDestroy() override;

private:
    void SpeedChanged(float speed);
    CallbackId speedListener_ = 0, respawnsListener_ = 0, calmListener_ = 0;
};

}  // namespace ember
