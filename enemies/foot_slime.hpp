#pragma once
#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"

namespace ember {

class AudioSource;
template <class T>
class TypeBuilder;

/// The slime's footstep; its walk animation calls playFoot.
class foot_slime final : public Behaviour {
public:
    Ref<AudioSource> FootFX;  ///< the footstep's source; this object's own when left empty

    static void Describe(TypeBuilder<foot_slime>& t);
    void OnStart() override;
    void playFoot();
};

}  // namespace ember
