#pragma once
#include <string>
#include <string_view>

// The names of every key the game keeps in the store, the defaults its readers assume, and the
// difficulty values. Built names are a prefix and a number in decimal, without leading zeros.

namespace ember::keys {

// Progress.
inline constexpr std::string_view kDificulty = "dificulty";  // int, see ember::dificulty
inline constexpr std::string_view kActualLvl = "actualLvl";  // int, level chosen on the map
inline constexpr std::string_view kCoins = "coins";          // int, the coin balance

// Shop.
inline constexpr std::string_view kEquipedSkin = "equipedSkin";
inline constexpr std::string_view kEquipedWeapon = "equipedWeapon";
inline constexpr std::string_view kEquipedBonus = "equipedBonus";
inline constexpr std::string_view kSelectedSkin = "selectedSkin";
inline constexpr std::string_view kSelectedWeapon = "selectedWeapon";
inline constexpr std::string_view kSelectedBonus = "selectedBonus";

// Settings.
inline constexpr std::string_view kSound = "sound";                        // float, 0 to 1
inline constexpr std::string_view kMusic = "music";                        // float, 0 to 1
inline constexpr std::string_view kBrillo = "Brillo";                      // float, 0 to 1
inline constexpr std::string_view kFov = "FOV";                            // float, 10 to 20
inline constexpr std::string_view kQualityNumber = "qualityNumber";        // int
inline constexpr std::string_view kResolutionNumber = "resolutionNumber";  // int
inline constexpr std::string_view kLanguageNumber = "languageNumber";      // int
inline constexpr std::string_view kFps = "FPS";                            // int, frames per second
inline constexpr std::string_view kIntroStorySeen = "introStorySeen";      // int, 1 once the intro story showed
inline constexpr std::string_view kFullScreen = "fullScreen";              // int, 1 for full screen
// Assists, all off by default.
inline constexpr std::string_view kAssistSpeed = "assistSpeed";        // float, game speed 0.5 to 1
inline constexpr std::string_view kAssistRespawns = "assistRespawns";  // int, 1: unlimited respawns
inline constexpr std::string_view kAssistCalm = "assistCalm";          // int, 1: less shake and flashing
inline constexpr std::string_view kActualButton = "ActualButton";          // string, a control's tag
inline constexpr std::string_view kGhostRun = "ghostRun";  // int, 1: race the ghost of each level's best run

// Built names. Chest kinds run from 1 to 3; levels and item indexes from 0.

/// "Lv3": best star rating of the level, 0 to 3.
std::string LevelStarsKey(int level);
/// "Chest1-3": most chests of that kind taken in one run of the level.
std::string BestChestKey(int kind, int level);
/// "Chest1-Actual3": chests of that kind taken in the current run of the level.
std::string RunChestKey(int kind, int level);
/// "coins3": coins earned in the current run of the level.
std::string RunCoinsKey(int level);
/// "coinsTotal-3": coins ever earned in the level over completed runs.
std::string CoinsTotalKey(int level);
/// "lvl-3%": chest percentage of the level's last completed run, a string such as "27%".
std::string LevelPercentKey(int level);
/// "ownSkin2", "ownWeapon2", "ownBonus2": 1 when the item is owned.
std::string OwnSkinKey(int item);
std::string OwnWeaponKey(int item);
std::string OwnBonusKey(int item);
/// "skin0": written by the skin shop, read by nothing.
std::string SkinKey(int item);

}  // namespace ember::keys

/// What a reader assumes for an absent key, where that is not the store's 0, 0.0 or "".
namespace ember::defaults {

inline constexpr float kSound = 0.6f;
inline constexpr float kMusic = 0.4f;
inline constexpr float kBrillo = 0.5f;  // neutral brightness
// 11 of the setting's 10 to 20: the hero stands about 50 pixels tall on a 720-pixel screen, where
// 15 left it at 36, too small to read; one step of zoom in remains.
inline constexpr float kFov = 11.f;
inline constexpr int kQualityNumber = 3;
inline constexpr int kResolutionNumber = 0;
inline constexpr int kLanguageNumber = 1;
inline constexpr int kFps = 60;
/// On the difficulty screen, for a level never completed.
inline constexpr std::string_view kLevelPercent = "0%";

}  // namespace ember::defaults

/// The values of keys::kDificulty. Any other value, an absent key included, plays as extreme
/// tuning with unlimited respawns.
namespace ember::dificulty {

inline constexpr int kEasy = 1;
inline constexpr int kNormal = 2;
inline constexpr int kExtreme = 3;

}  // namespace ember::dificulty
