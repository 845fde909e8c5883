#include "menus/level_title.hpp"

#include <string>

#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/store/store.hpp"
#include "platform/ui/text_label.hpp"
#include "save/store_keys.hpp"

namespace ember {

void LevelTitle::Describe(TypeBuilder<LevelTitle>& t) {
    t.Field("label", &LevelTitle::label).Required();
}

void LevelTitle::OnStart() {
    if (!label) return;
    constexpr std::string_view kMark = "{n}";
    const std::string number = std::to_string(GetWorld().Get<Store>().GetInt(keys::kActualLvl, 0));
    std::string text = label->Text();
    for (std::size_t at = text.find(kMark); at != std::string::npos; at = text.find(kMark, at + number.size()))
        text.replace(at, kMark.size(), number);
    label->SetText(std::move(text));
}

EMBER_REGISTER_COMPONENT(LevelTitle);

}  // namespace ember
