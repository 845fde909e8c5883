#pragma once
#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"

namespace ember {

class AudioSource;
template <class T>
class TypeBuilder;

/// On a child of the player: plays the footstep sound held by its audio source.
class Foot final : public Behaviour {
public:
    Ref<AudioSource> FootFX;  ///< the audio source on this object, taken on start

    static void Describe(TypeBuilder<Foot>& t);
    void OnStart() override;

    /// Plays the footstep from the start.
    void playFoot();
};

}  // namespace ember
