#pragma once
#include <string_view>

/// The tags the game's rules compare, exactly and case-sensitively. A tag is level data; these
/// are the spellings the code relies on.
namespace ember::tags {

inline constexpr std::string_view kPlayer = "Player";
inline constexpr std::string_view kEnemy = "Enemy";
inline constexpr std::string_view kEnemyThrowable = "EnemyThrowable";
inline constexpr std::string_view kBossHealth = "BOSS";  // a boss, for its starting health and fireball damage
inline constexpr std::string_view kBoss = "Boss";        // a boss, kept switched off after its death animation
inline constexpr std::string_view kTileMap = "TileMap";
inline constexpr std::string_view kMovingPlatform = "movingPlatform";
inline constexpr std::string_view kCheckpoint = "Checkpoint";
inline constexpr std::string_view kChest1 = "Chest1";
inline constexpr std::string_view kChest2 = "Chest2";
inline constexpr std::string_view kChest3 = "Chest3";
inline constexpr std::string_view kCoin = "coin";
inline constexpr std::string_view kStarChest = "starChest";
inline constexpr std::string_view kHealthCollectible = "HealthCollectible";
inline constexpr std::string_view kTraps = "traps";
inline constexpr std::string_view kFan = "Fan";
inline constexpr std::string_view kActiveZone = "ActiveZone";
inline constexpr std::string_view kJeweler = "Jeweler";
inline constexpr std::string_view kBoxFireTrap = "BoxFireTrap";
inline constexpr std::string_view kBalloon = "Balloon";
inline constexpr std::string_view kAreaBoss2 = "AreaBoss2";
inline constexpr std::string_view kFireballBoss = "FireballBoss";
inline constexpr std::string_view kFireballGoblin = "FireballGoblin";
inline constexpr std::string_view kBoss2AttackFireball = "Boss2AttackFireball";
inline constexpr std::string_view kDefensiveFireballBoss2 = "DefensiveFireballBoss2";
inline constexpr std::string_view kGlobo = "Globo";
inline constexpr std::string_view kBox = "Box";
inline constexpr std::string_view kJump = "Jump";
inline constexpr std::string_view kAttack = "Attack";
inline constexpr std::string_view kCollect = "Collect";
inline constexpr std::string_view kJoystick = "Joystick";
inline constexpr std::string_view kFollowCamera = "CvCam";
inline constexpr std::string_view kGameMusic = "GameMusic";

}  // namespace ember::tags
