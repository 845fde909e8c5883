#include "player/game_over_handler.hpp"

#include "platform/core/type_registry.hpp"

namespace ember {

// Registered so a level's reference that finds no handler names the kind it looked for.
void GameOverHandler::Describe(TypeBuilder<GameOverHandler>&) {}
EMBER_REGISTER_COMPONENT(GameOverHandler);

}  // namespace ember
