/*
 * Registers a component type whose description lists no fields or methods.
 */
#include "enemies/run_rhino.hpp"

#include "platform/core/type_registry.hpp"

namespace ember {

void Run_Rhino::Describe(TypeBuilder<Run_Rhino>&) {}

EMBER_REGISTER_COMPONENT(Run_Rhino);

}  // namespace ember
