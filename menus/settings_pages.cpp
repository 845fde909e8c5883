/*
 * Keeps one page of the settings screen active and decides what a step back means. Start, page
 * changes and Back's return to the first page all go through ShowPage.
 */
#include "menus/settings_pages.hpp"

#include "menus/key_rebinding.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/scene/scene_manager.hpp"

namespace ember {

void SettingsPages::Describe(TypeBuilder<SettingsPages>& t) {
    t.Field("pages", &SettingsPages::pages)
        .Field("rebinding", &SettingsPages::rebinding)
        .Field("shownPage", &SettingsPages::shownPage)
        .Method("ShowPage", &SettingsPages::ShowPage)
        .Method("Back", &SettingsPages::Back);
}
EMBER_REGISTER_COMPONENT(SettingsPages);

void SettingsPages::OnStart() { ShowPage(0); }

void SettingsPages::ShowPage(int page) {
    // An invalid page number is refused before anything else, so the shown page and a running key
    // capture stay untouched.
    if (page < 0 || page >= static_cast<int>(pages.size())) return;
    if (rebinding && rebinding->Busy()) rebinding->Cancel();
    shownPage = page;
    // Hide first, so the page shown is the one whose navigator takes the focus.
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (pages[i] && static_cast<int>(i) != page) pages[i]->SetActive(false);
    }
    if (pages[static_cast<std::size_t>(page)]) pages[static_cast<std::size_t>(page)]->SetActive(true);
}

// One call undoes one step: while a key is captured on page 1, the first cancels, the second shows
// page 0, the third loads the menu.
void SettingsPages::Back() {
    if (rebinding && rebinding->Busy()) {
        rebinding->Cancel();
    } else if (shownPage != 0) {
        ShowPage(0);
    } else {
        GetWorld().Get<SceneManager>().LoadScene(kMainMenuScene);
    }
}

}  // namespace ember
