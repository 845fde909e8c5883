/*
 * Restores the stored quality level into the list on start, then applies and stores whatever the
 * list shows, then and on later changes.
 */
#include "menus/qualities.hpp"

#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/render/display.hpp"
#include "platform/store/store.hpp"
#include "platform/ui/dropdown.hpp"
#include "save/store_keys.hpp"

namespace ember {

void Qualities::Describe(TypeBuilder<Qualities>& t) {
    t.Field("dropdown", &Qualities::dropdown)
        .Field("quality", &Qualities::quality)
        .Method("adjustQuality", &Qualities::adjustQuality);
}
EMBER_REGISTER_COMPONENT(Qualities);

void Qualities::OnStart() {
    quality = GetWorld().Get<Store>().GetInt(keys::kQualityNumber, defaults::kQualityNumber);
    // Set silently so the list's change does not call adjustQuality; the direct call below applies
    // it once.
    if (dropdown) dropdown->SetValueSilently(quality);
    adjustQuality();
}

void Qualities::adjustQuality() {
    // Without a list nothing is applied or stored, and `quality` keeps the value read on start.
    if (!dropdown) return;
    Display& display = GetWorld().Get<Display>();
    display.SetQualityLevel(dropdown->Value());
    // The display's own range: a list longer than its levels never stores a level it lacks.
    quality = display.QualityLevel();
    GetWorld().Get<Store>().SetInt(keys::kQualityNumber, quality);
}

}  // namespace ember
