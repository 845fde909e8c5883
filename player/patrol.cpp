#include "player/patrol.hpp"

#include "platform/core/type_registry.hpp"

namespace ember {

// Registered so a level's reference that finds no walk names the kind it looked for.
void Patrol::Describe(TypeBuilder<Patrol>&) {}
EMBER_REGISTER_COMPONENT(Patrol);

}  // namespace ember
