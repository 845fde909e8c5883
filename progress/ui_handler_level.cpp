/*
 * Ends the level when the player reaches the zone: it reads the run's counts from the store, stops
 * time, books the results and opens the dialog. The run keys link it to ControllerChestsCount,
 * which writes them during play; this component zeroes them on creation and reads them at the end.
 * ShowLevelDialog drives the rest: starsAcheived stores coins, best counts and percentage, then
 * ShowRating lights the stars and stores the rating. The once-only flag is kept by OnTriggerEnter,
 * not by ShowLevelDialog.
 */
#include "progress/ui_handler_level.hpp"

#include <string>

#include "platform/core/scene_object.hpp"
#include "platform/core/tags.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/collider.hpp"
#include "platform/store/store.hpp"
#include "platform/system/log.hpp"
#include "platform/ui/text_label.hpp"
#include "player/sound_manager.hpp"
#include "progress/count_labels.hpp"
#include "progress/level_rating.hpp"
#include "save/assists.hpp"
#include "save/store_keys.hpp"
#include "save/store_ranges.hpp"

namespace ember {
namespace {

// Saturates: a balance near the top of an int must not wrap to a negative one.
void AddTo(Store& store, std::string_view key, int amount) {
    keys::AddToCounter(store, key, amount);
}

}  // namespace

void UiHandlerLevel::Describe(TypeBuilder<UiHandlerLevel>& t) {
    t.Field("levelDialog", &UiHandlerLevel::levelDialog)
        .Field("chest1Get", &UiHandlerLevel::chest1Get)
        .Field("chest2Get", &UiHandlerLevel::chest2Get)
        .Field("chest3Get", &UiHandlerLevel::chest3Get)
        .Field("chest1", &UiHandlerLevel::chest1)
        .Field("chest2", &UiHandlerLevel::chest2)
        .Field("chest3", &UiHandlerLevel::chest3)
        .Field("chest1Count", &UiHandlerLevel::chest1Count)
        .Field("chest2Count", &UiHandlerLevel::chest2Count)
        .Field("chest3Count", &UiHandlerLevel::chest3Count)
        .Field("levelStatus", &UiHandlerLevel::levelStatus)
        .Field("scoreText", &UiHandlerLevel::scoreText)
        .Field("stars", &UiHandlerLevel::stars)
        .Field("levelIndex", &UiHandlerLevel::levelIndex).Required()
        .Field("finishSfx", &UiHandlerLevel::finishSfx)
        .Method("ShowLevelDialog", &UiHandlerLevel::ShowLevelDialog);
}

void UiHandlerLevel::OnCreate() {
    // The first component keeps the slot; a second one leaves it alone and still zeroes its own
    // run keys.
    if (!instance) instance.Set(this);
    ZeroRunKeys();
}

void UiHandlerLevel::ZeroRunKeys() {
    Store& store = GetWorld().Get<Store>();
    // The store may still hold the last run of this level. Without the reset, a run that takes
    // nothing would end with the old counts and be paid the old coins.
    for (int kind = 1; kind <= 3; ++kind) store.SetInt(keys::RunChestKey(kind, levelIndex), 0);
    store.SetInt(keys::RunCoinsKey(levelIndex), 0);
}

void UiHandlerLevel::OnStart() {
    const World& world = GetWorld();
    // The same tags and the same moment as in ControllerChestsCount, so the dialog and the
    // heads-up texts show matching totals.
    chest1Count = count_labels::CountTagged(world, tags::kChest1);
    chest2Count = count_labels::CountTagged(world, tags::kChest2);
    chest3Count = count_labels::CountTagged(world, tags::kChest3);
}

void UiHandlerLevel::OnDestroy() {
    // Only the component that holds the slot may empty it; otherwise destroying a second one would
    // clear the first.
    if (instance.Get() == this) instance.Set(nullptr);
}

void UiHandlerLevel::OnTriggerEnter(Collider& other) {
    // Once: a player who pauses, resumes and walks back in must not be paid the run again.
    if (!other.GetObject().CompareTag(tags::kPlayer) || levelFinished_) return;
    levelFinished_ = true;
    SoundManager::PlayShared(finishSfx);
    ShowLevelDialog("");
}

void UiHandlerLevel::ShowLevelDialog(std::string scores) {
    (void)scores;
    const Store& store = GetWorld().Get<Store>();
    const int r1 = store.GetInt(keys::RunChestKey(1, levelIndex), 0);
    const int r2 = store.GetInt(keys::RunChestKey(2, levelIndex), 0);
    const int r3 = store.GetInt(keys::RunChestKey(3, levelIndex), 0);
    ShowRunCounts(r1, r2, r3);
    // UIManager takes stopped time without its own menu as a game held by another screen, so this
    // also keeps the pause menu from opening over the dialog.
    GetWorld().Clock().SetTimeScale(0);
    const float p = starsAcheived(r1, r2, r3);
    if (levelDialog) levelDialog->SetActive(true);
    count_labels::Show(scoreText, ShownPercentText(p));
    // A run helped by assists says so; without them the title stays the level data's.
    const Assists assists = Assists::Read(store);
    if (assists.AnyOn() && levelStatus) levelStatus->SetTextId(assists.NoteId());
}

void UiHandlerLevel::ShowRunCounts(int r1, int r2, int r3) {
    count_labels::Show(chest1, count_labels::OfTotal(r1, chest1Count));
    count_labels::Show(chest2, count_labels::OfTotal(r2, chest2Count));
    count_labels::Show(chest3, count_labels::OfTotal(r3, chest3Count));
}

float UiHandlerLevel::starsAcheived(int chest1, int chest2, int chest3) {
    Store& store = GetWorld().Get<Store>();
    // The run's coins go to the level's own total and to the balance the shop spends.
    const int coins = store.GetInt(keys::RunCoinsKey(levelIndex), 0);
    // The same amount goes to two counters: 12 coins turn a level total of 30 into 42 and, further
    // down, a balance of 5 into 17.
    AddTo(store, keys::CoinsTotalKey(levelIndex), coins);
    KeepBestCounts({chest1, chest2, chest3});
    // The divisor is the fixed 11, not the totals on the labels: 2, 3 and 3 chests make 72.7
    // percent, stored as "73%".
    const float p = rating::ChestPercent(chest1, chest2, chest3);
    // Written at every finish without a look at the stored value, unlike the chest counts and the
    // rating.
    store.SetString(keys::LevelPercentKey(levelIndex), StoredPercentText(p));
    AddTo(store, keys::kCoins, coins);
    ShowRating(p);
    return p;
}

// Each kind keeps its own best, so the three stored values can come from different runs: 2, 1, 0
// followed by 0, 4, 1 leaves 2, 4, 1.
void UiHandlerLevel::KeepBestCounts(const int (&run)[3]) {
    Store& store = GetWorld().Get<Store>();
    for (int kind = 1; kind <= 3; ++kind) {
        const std::string key = keys::BestChestKey(kind, levelIndex);
        if (run[kind - 1] > store.GetInt(key, 0)) store.SetInt(key, run[kind - 1]);
    }
}

int UiHandlerLevel::ShowRating(float percent) {
    // The unrounded percentage picks the row: 72.7 falls in the one from 66, which shows entries
    // 0, 1 and 5, two lit stars and one unlit.
    const rating::Rating& rated = rating::RatingFor(percent);
    for (int index : rated.shown) {
        if (index < static_cast<int>(stars.size()) && stars[static_cast<std::size_t>(index)]) {
            stars[static_cast<std::size_t>(index)]->SetActive(true);
        } else {
            // A missing star object costs only its picture; the loop goes on and the rating is
            // still stored below.
            GetWorld().GetLog().Error(GetObject().Path() +
                                      ": field UiHandlerLevel.stars: no object at entry " +
                                      std::to_string(index) + " (six are needed)");
        }
    }
    Store& store = GetWorld().Get<Store>();
    const std::string key = keys::LevelStarsKey(levelIndex);
    // The row's limit keeps a better result: a one-star run has limit 1, so a stored 2 stays,
    // while a two-star run replaces a stored 1. A stored 3 is above every limit and is never
    // rewritten.
    if (store.GetInt(key, 0) <= rated.replacesBestUpTo) store.SetInt(key, rated.stars);
    return rated.stars;
}

std::string UiHandlerLevel::StoredPercentText(float percent) {
    return rating::WholePercent(percent) + "%";
}

std::string UiHandlerLevel::ShownPercentText(float percent) {
    return rating::WholePercent(percent) + " %";
}

EMBER_REGISTER_COMPONENT(UiHandlerLevel);

}  // namespace ember
