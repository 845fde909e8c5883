#pragma once
#include "platform/core/behaviour.hpp"

namespace ember {

template <class T>
class TypeBuilder;

/// Keeps the intro story to the first play: on creation it switches its own object (the story
/// overlay) off unless the player came to this level from the level map and has never seen the
/// story; otherwise it lets the story open and stores that it was seen. A level started directly
/// (a developer's --scene, a recorded play-through) starts without the story.
class IntroStoryGate final : public Behaviour {
public:
    static void Describe(TypeBuilder<IntroStoryGate>& t);

    /// The level the story opens; the level map stores the chosen one as "actualLvl".
    int levelIndex = 1;

    void OnCreate() override;
};

}  // namespace ember
