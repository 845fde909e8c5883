/*
 * Fills a drop-down from text ids on start, then compares the language version each frame and
 * refills only when it has moved.
 */
#include "menus/localized_options.hpp"

#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/locale/localization.hpp"
#include "platform/ui/dropdown.hpp"

namespace ember {

void LocalizedOptions::Describe(TypeBuilder<LocalizedOptions>& t) {
    t.Field("dropdown", &LocalizedOptions::dropdown).Field("textIds", &LocalizedOptions::textIds);
}
EMBER_REGISTER_COMPONENT(LocalizedOptions);

void LocalizedOptions::OnStart() { Fill(); }

void LocalizedOptions::OnFrame() {
    const Localization* localization = GetWorld().Find<Localization>();
    if (localization && localization->Version() != shownVersion_) Fill();
}

void LocalizedOptions::Fill() {
    Localization* localization = GetWorld().Find<Localization>();
    Dropdown* list = dropdown.Get();
    if (!localization || !list) return;
    // Recorded before the comparison below, so a new version with the same texts is not looked up
    // again every frame.
    shownVersion_ = localization->Version();
    std::vector<std::string> texts;
    for (const std::string& id : textIds) texts.push_back(localization->Text(id));
    // `filled_` lets the first fill through even when the texts already match.
    if (filled_ && texts == list->Options()) return;
    filled_ = true;
    // Read before the list is cleared, then put back silently so that change handlers do not run.
    const int chosen = list->Value();
    list->ClearOptions();
    list->AddOptions(texts);
    list->SetValueSilently(chosen);
    list->RefreshCaption();
}

}  // namespace ember
