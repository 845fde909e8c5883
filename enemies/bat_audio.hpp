#pragma once
#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"

namespace ember {

class AudioSource;
template <class T>
class TypeBuilder;

/// The bat's wing beat: its own audio source starts at once (the level data makes it loop).
class batAudio final : public Behaviour {
public:
    Ref<AudioSource> batSfx;  ///< this object's source, found on start

    static void Describe(TypeBuilder<batAudio>& t);
    void OnStart() override;
};

}  // namespace ember
