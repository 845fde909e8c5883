/*
 * Registers a component without fields, so that level data can name it.
 */
#include "traps/light_hidden.hpp"

#include "platform/core/type_registry.hpp"

namespace ember {

void LightHidden::Describe(TypeBuilder<LightHidden>&) {}

EMBER_REGISTER_COMPONENT(LightHidden);

}  // namespace ember
