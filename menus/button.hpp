#pragma once
#include "platform/audio/audio_clip.hpp"
#include "platform/core/asset.hpp"
#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"

namespace ember {

template <class T>
class TypeBuilder;
class AudioSource;

/// Hover and click sounds of one menu button; the widget's events call Hover and click.
class button final : public Behaviour {
public:
    static void Describe(TypeBuilder<button>& t);

    /// Plays both sounds.
    Ref<AudioSource> fx;
    AssetRef<AudioClip> hoverFx;
    AssetRef<AudioClip> clicFx;

    /// Plays hoverFx once (the pointer entered the button).
    void Hover();
    /// Plays clicFx once (the button was pressed).
    void click();
};

}  // namespace ember
