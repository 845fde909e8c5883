/*
 * Keeps one level button up to date each frame and handles its press. The frame first draws the
 * lock and stars from `unlocked`, then sets `unlocked` from the object's name, so a change of the
 * flag shows one frame later. A press passes the level on through the store, and the next scene
 * picks it up there.
 */
#include "menus/level_selection.hpp"

#include <charconv>
#include <cstddef>
#include <string>

#include "platform/core/scene_object.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/store/store.hpp"
#include "platform/system/log.hpp"
#include "platform/ui/image.hpp"
#include "save/store_keys.hpp"

namespace ember {
namespace {

// keys::LevelStarsKey takes a number; the map uses the button's name unchanged ("Lv" + "07" is
// "Lv07"), so the prefix is spelled here.
constexpr std::string_view kStarsKeyPrefix = "Lv";

// A whole decimal number that fits an int, optionally negative, nothing before or after it.
bool IsLevelNumber(const std::string& text) {
    int number = 0;
    const char* end = text.data() + text.size();
    // The parse stops at the first character that is not part of the number, so "12a" fails on
    // `stop`, while "+5" and a number too big for int fail on `error`. "07" passes.
    auto [stop, error] = std::from_chars(text.data(), end, number);
    return !text.empty() && error == std::errc() && stop == end;
}

}  // namespace

void LevelSelection::Describe(TypeBuilder<LevelSelection>& t) {
    t.Field("unlocked", &LevelSelection::unlocked)
        .Field("unlockImage", &LevelSelection::unlockImage)
        .Field("stars", &LevelSelection::stars)
        .Field("starSprite", &LevelSelection::starSprite)
        .Method("PressSelection", &LevelSelection::PressSelection);
}

void LevelSelection::OnFrame() {
    UpdateLevelImage();
    UpdateLevelStatus();
}

void LevelSelection::UpdateLevelImage() {
    if (unlockImage) unlockImage->GetObject().SetActive(!unlocked);
    // Stars are hidden along with the lock being shown, and a locked button returns before reading
    // the store.
    ShowStars(unlocked);
    if (!unlocked) return;
    const std::string key = std::string(kStarsKeyPrefix) + GetObject().Name();
    // A level with nothing stored reads as 0 and lights no star.
    LightStars(GetWorld().Get<Store>().GetInt(key, 0));
}

void LevelSelection::UpdateLevelStatus() {
    if (!IsLevelNumber(GetObject().Name())) {
        GetWorld().GetLog().Error("LevelSelection \"" + GetObject().Path() + "\": the object's name \"" +
                                  GetObject().Name() + "\" is not a level number; the button stays locked");
        return;
    }
    unlocked = true;
}

void LevelSelection::ShowStars(bool shown) {
    for (const Ref<SceneObject>& star : stars) {
        if (star) star->SetActive(shown);
    }
}

// A count above the number of pictures lights them all.
void LevelSelection::LightStars(int count) {
    // The index is cast to int so that a negative count compares as signed and lights nothing. A
    // count of 2 with 3 pictures lights indexes 0 and 1.
    for (std::size_t i = 0; static_cast<int>(i) < count && i < stars.size(); ++i) {
        if (!stars[i]) continue;
        if (Image* picture = stars[i]->GetComponent<Image>()) picture->sprite = starSprite;
    }
}

void LevelSelection::PressSelection(int level) {
    if (!unlocked) return;
    GetWorld().Clock().SetTimeScale(1);
    // Stored before the scene load, because LevelTitle reads this key when it starts.
    GetWorld().Get<Store>().SetInt(keys::kActualLvl, level);
    GetWorld().Get<SceneManager>().LoadScene(kDifficultyScene);
}

EMBER_REGISTER_COMPONENT(LevelSelection);

}  // namespace ember
