#pragma once
#include "platform/core/behaviour.hpp"

namespace ember {

template <class T>
class TypeBuilder;

/// A second pair of volume setters: a widget hands its value, in decibels, straight to the mixer's
/// parameters "volSfx" and "volMusic" (the widget's range is the level data's).
class AudioSound final : public Behaviour {
public:
    static void Describe(TypeBuilder<AudioSound>& t);

    void SetSfxLevel(float sfxLvl);
    void SetMusicLevel(float musicLvl);
};

}  // namespace ember
