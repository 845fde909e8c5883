/*
 * Flips a stored 0 or 1 and shows the text that goes with it. The state lives only in the store
 * and is read anew each time, so Toggle has to write before it calls Show.
 */
#include "menus/ghost_toggle.hpp"

#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/store/store.hpp"
#include "platform/ui/text_label.hpp"
#include "save/store_keys.hpp"

namespace ember {

void GhostToggle::Describe(TypeBuilder<GhostToggle>& t) {
    t.Field("label", &GhostToggle::label)
        .Field("onTextId", &GhostToggle::onTextId)
        .Field("offTextId", &GhostToggle::offTextId)
        .Method("Toggle", &GhostToggle::Toggle);
}

// A missing entry counts as off.
bool GhostToggle::On() const { return GetWorld().Get<Store>().GetInt(keys::kGhostRun, 0) == 1; }

void GhostToggle::OnStart() { Show(); }

void GhostToggle::Toggle() {
    GetWorld().Get<Store>().SetInt(keys::kGhostRun, On() ? 0 : 1);
    Show();
}

void GhostToggle::Show() {
    if (label) label->SetTextId(On() ? onTextId : offTextId);
}

EMBER_REGISTER_COMPONENT(GhostToggle);

}  // namespace ember
