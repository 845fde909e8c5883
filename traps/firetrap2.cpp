#include "traps/firetrap2.hpp"

#include <string>

#include "platform/core/scene_object.hpp"
#include "platform/core/tags.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/collider.hpp"
#include "platform/system/log.hpp"
#include "traps/firetrap.hpp"

namespace ember {

void Firetrap2::Describe(TypeBuilder<Firetrap2>& t) { t.Field("parent", &Firetrap2::parent).Required(); }

// The cycle runs here, not on the trap: it ends if this plate is switched off.
void Firetrap2::OnTriggerEnter(Collider& other) {
    if (!other.GetObject().CompareTag(tags::kPlayer)) return;
    Firetrap* trap = parent ? parent->GetComponent<Firetrap>() : nullptr;
    if (!trap) {
        GetWorld().GetLog().Error(GetObject().Path() + ": field Firetrap2.parent: no Firetrap to fire");
        return;
    }
    StartRoutine(trap->ActivateFiretrap());
}

EMBER_REGISTER_COMPONENT(Firetrap2);

}  // namespace ember
