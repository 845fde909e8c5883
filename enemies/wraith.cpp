/*
 * Registers a component type with an empty description.
 */
#include "enemies/wraith.hpp"

#include "platform/core/type_registry.hpp"

namespace ember {

void Wraith::Describe(TypeBuilder<Wraith>&) {}

EMBER_REGISTER_COMPONENT(Wraith);

}  // namespace ember
