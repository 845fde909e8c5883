#pragma once
#include "platform/core/behaviour.hpp"

namespace ember {

template <class T>
class TypeBuilder;

/// What ends a level when the player is out of respawns. The respawn stays below the in-level
/// screens (progress/ includes player/, never the other way), so it finds them through this.
class GameOverHandler : public Behaviour {
public:
    static void Describe(TypeBuilder<GameOverHandler>& t);

    /// Stops the game and shows the game-over screen.
    virtual void GameOver() = 0;
};

}  // namespace ember
