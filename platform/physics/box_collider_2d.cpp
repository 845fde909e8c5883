/*
 * Registers the box collider's size as a data field beside those of Collider.
 */
#include "platform/physics/box_collider_2d.hpp"

#include "platform/core/type_registry.hpp"

namespace ember {

void BoxCollider2D::Describe(TypeBuilder<BoxCollider2D>& t) { t.Base<Collider>().Field("size", &BoxCollider2D::size); }
EMBER_REGISTER_COMPONENT(BoxCollider2D);

}  // namespace ember
