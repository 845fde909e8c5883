#include "menus/select_lvl_dificulty.hpp"

#include <algorithm>
#include <string>

#include "platform/core/scene_object.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/store/store.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/text_label.hpp"
#include "progress/count_labels.hpp"
#include "save/store_keys.hpp"

namespace ember {
namespace {

// The host's loads report 0.9 once the scene is ready; the bar is full from there.
constexpr float kReadyProgress = 0.9f;

struct LevelResults {
    int chests[3] = {0, 0, 0};
    int coins = 0;
    std::string percentage{defaults::kLevelPercent};
};

int StoredCount(const Store& store, const std::string& key) {
    return store.HasKey(key) ? store.GetInt(key) : 0;
}

// What the store keeps for the level; a missing key reads as nothing earned.
LevelResults StoredResults(const Store& store, int level) {
    LevelResults results;
    // Level keys exist only for levels 0 and up; a stored negative level reads as never played.
    if (level < 0) return results;
    for (int kind = 1; kind <= 3; ++kind) {
        results.chests[kind - 1] = StoredCount(store, keys::BestChestKey(kind, level));
    }
    results.coins = StoredCount(store, keys::CoinsTotalKey(level));
    if (store.HasKey(keys::LevelPercentKey(level)))
        results.percentage = store.GetString(keys::LevelPercentKey(level));
    return results;
}

}  // namespace

void SelectLVLDificulty::Describe(TypeBuilder<SelectLVLDificulty>& t) {
    t.Field("chest1collect", &SelectLVLDificulty::chest1collect)
        .Field("chest2collect", &SelectLVLDificulty::chest2collect)
        .Field("chest3collect", &SelectLVLDificulty::chest3collect)
        .Field("percentageText", &SelectLVLDificulty::percentageText)
        .Field("coinsText", &SelectLVLDificulty::coinsText)
        .Field("PantallaCarga", &SelectLVLDificulty::PantallaCarga)
        .Field("slider", &SelectLVLDificulty::slider)
        .Field("actualLvl", &SelectLVLDificulty::actualLvl)
        .Method("Easy", &SelectLVLDificulty::Easy)
        .Method("Normal", &SelectLVLDificulty::Normal)
        .Method("Extreme", &SelectLVLDificulty::Extreme)
        .Method("LoadLevel", &SelectLVLDificulty::LoadLevel)
        .Method("Back", &SelectLVLDificulty::Back);
}

void SelectLVLDificulty::OnStart() {
    const Store& store = GetWorld().Get<Store>();
    actualLvl = store.GetInt(keys::kActualLvl, 0);
    const LevelResults results = StoredResults(store, actualLvl);
    using count_labels::OfTotal;
    using count_labels::Show;
    Show(chest1collect, OfTotal(results.chests[0], kChests1));
    Show(chest2collect, OfTotal(results.chests[1], kChests2));
    Show(chest3collect, OfTotal(results.chests[2], kChests3));
    Show(coinsText, std::to_string(results.coins));
    Show(percentageText, results.percentage);
}

void SelectLVLDificulty::Easy() {
    ChooseDificulty(dificulty::kEasy);
}

void SelectLVLDificulty::Normal() {
    ChooseDificulty(dificulty::kNormal);
}

void SelectLVLDificulty::Extreme() {
    ChooseDificulty(dificulty::kExtreme);
}

void SelectLVLDificulty::ChooseDificulty(int dificulty) {
    GetWorld().Get<Store>().SetInt(keys::kDificulty, dificulty);
    StartRoutine(LoadAsync());
}

void SelectLVLDificulty::LoadLevel() {
    StartRoutine(LoadAsync());
}

void SelectLVLDificulty::Back() {
    GetWorld().Get<SceneManager>().LoadScene(kLevelMapScene);
}

Routine SelectLVLDificulty::LoadAsync() {
    std::shared_ptr<const SceneLoad> load =
        GetWorld().Get<SceneManager>().LoadSceneAsync(std::to_string(actualLvl) + "Game");
    load_ = load;
    if (PantallaCarga) PantallaCarga->SetActive(true);
    while (!load->IsDone()) {
        if (slider) slider->SetValue(std::clamp(load->Progress() / kReadyProgress, 0.0f, 1.0f));
        co_await NextFrame();
    }
    // A level that cannot be loaded (the scene manager logged why) would leave the player behind
    // a loading screen for good; take it down so Back and the other levels stay in reach. A load
    // replaced by a newer press is not this screen's failure.
    if (load->Failed() && load_ == load && PantallaCarga) PantallaCarga->SetActive(false);
}

EMBER_REGISTER_COMPONENT(SelectLVLDificulty);

}  // namespace ember
