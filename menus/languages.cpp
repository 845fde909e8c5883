#include "menus/languages.hpp"

#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/locale/localization.hpp"
#include "platform/store/store.hpp"
#include "platform/ui/dropdown.hpp"
#include "save/store_keys.hpp"

namespace ember {

void languages::Describe(TypeBuilder<languages>& t) {
    t.Field("dropdown", &languages::dropdown)
        .Field("identifier", &languages::identifier)
        .Field("language", &languages::language);
}

void languages::OnCreate() {
    language = GetWorld().Get<Store>().GetInt(keys::kLanguageNumber, defaults::kLanguageNumber);
    Dropdown* list = dropdown.Get();
    if (!list) return;
    if (list->Options().empty()) {
        for (const LocaleInfo& locale : Localization::AvailableLocales()) list->AddOption(std::string(locale.nativeName));
    }
    // A number this version does not know would show as the nearest entry and be stored as that
    // the next frame, changing the language unasked: show the language the game speaks instead.
    int shown = language;
    if (!IsLocaleNumber(shown)) {
        const Localization* localization = GetWorld().Find<Localization>();
        shown = localization ? localization->SelectedLocale() : kEnglishLocale;
    }
    list->SetValue(shown);
    list->RefreshCaption();
}

void languages::OnFrame() {
    const Dropdown* list = dropdown.Get();
    // Without a list there is no choice; taking its empty value 0 would switch the game to Chinese.
    if (!list || list->Options().empty()) return;
    if (IsLocaleNumber(list->Value())) identifier = list->Value();
    SetLanguage(identifier);
}

void languages::SetLanguage(int number) {
    GetWorld().Get<Store>().SetInt(keys::kLanguageNumber, number);
    if (Localization* localization = GetWorld().Find<Localization>()) localization->SelectLocale(number);
}

EMBER_REGISTER_COMPONENT(languages);

}  // namespace ember
