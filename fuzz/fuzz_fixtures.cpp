/*
 * Supplies a small, mostly valid set of game data for fuzz targets that need files to refer to.
 * The constants hold prefabs, a sprite sheet, an animator controller, a tileset and layer names,
 * and WriteGameFixtures puts them under the data root at the paths they use for one another.
 * Renaming a path or an object in one of them therefore means changing the others that mention it.
 */
#include "fuzz/fuzz_fixtures.hpp"

#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_data_root.hpp"

namespace ember::fuzz {

// The prefabs below name these types as text, so they have to be registered for a loader to find
// them.
EMBER_REGISTER_COMPONENT(FuzzTarget);
EMBER_REGISTER_COMPONENT(FuzzKinds);

namespace {

// The two references take different forms: "other" gives a path from the root by object names,
// while "target" gives the child's id after a "#".
constexpr std::string_view kCoin = R"({"name": "Coin", "tag": "Coin", "layer": "Pickups",
  "components": [{"type": "FuzzKinds", "fields": {"count": 1, "other": "Coin/Sparkle",
                  "target": "#sparkle", "sprite": "sprites/bat.json"}}],
  "children": [{"name": "Sparkle", "id": "sparkle", "transform": {"position": [0, 0.25]},
                "components": [{"type": "FuzzTarget"},
                               {"type": "SpriteRenderer", "fields": {"color": "#ffe080"}}]}]})";
// The layer is given by number here and by name in the coin; kLayers defines both 10 and
// "Pickups".
constexpr std::string_view kBat = R"({"name": "Bat", "layer": 10,
  "components": [{"type": "Rigidbody2D", "fields": {"mass": 2, "gravityScale": 0}},
                 {"type": "BoxCollider2D", "fields": {"size": [0.5, 0.5]}},
                 {"type": "SpriteRenderer"},
                 {"type": "Animator", "fields": {"controller": "animations/bat.json"}},
                 {"type": "AudioSource", "fields": {"clip": "audio/sfx/jump.wav", "playOnStart": true}}]})";
// The override keys need the coin's own structure: "." addresses its root, which must carry
// FuzzKinds with a count, and "Sparkle" its child.
constexpr std::string_view kVariant = R"({"prefab": "Coin", "name": "BigCoin",
  "overrides": {".": {"FuzzKinds.count": 10}, "Sparkle": {"active": false}}})";
// This prefab is based on itself, so a loader that follows bases must detect the cycle to finish.
constexpr std::string_view kLoop = R"({"prefab": "Loop"})";
constexpr std::string_view kSheet = R"({"image": "sprites/bat.png", "pixelsPerUnit": 16,
  "frameWidth": 16, "frameHeight": 16})";
// Frames 0 to 2 exist because the sheet cuts a 128x16 image into eight 16x16 frames.
constexpr std::string_view kController = R"({"parameters": [{"name": "go", "type": "trigger"}],
  "clips": [{"name": "fly", "sheet": "sprites/bat.json", "frames": [0, 1, 2], "loop": true,
             "events": [{"time": 0, "method": "Ping"}]}],
  "states": [{"name": "Idle", "clip": "fly"}, {"name": "Go", "clip": "fly", "speed": 2}],
  "transitions": [{"from": "Idle", "to": "Go", "conditions": [{"parameter": "go"}]}]})";

// A WAV of 8 silent mono 16-bit frames at 8 kHz.
std::string TinyWav() {
    // WAV numbers are stored lowest byte first: 8000 in 4 bytes is 40 1F 00 00.
    auto le = [](std::uint32_t value, int bytes) {
        std::string out;
        for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xff);
        return out;
    };
    // The fields depend on each other: 8000 frames of 2 bytes make 16000 bytes per second, and one
    // 16-bit channel makes 2 bytes per frame.
    std::string fmt = le(1, 2) + le(1, 2) + le(8000, 4) + le(16000, 4) + le(2, 2) + le(16, 2);
    std::string body = "WAVEfmt " + le(16, 4) + fmt + "data" + le(16, 4) + std::string(16, '\0');
    // The RIFF size leaves out its own 8-byte header: the body is 52 bytes and the file 60.
    return "RIFF" + le(static_cast<std::uint32_t>(body.size()), 4) + body;
}

// The numbers agree with the image header written beside it: 64 / 16 gives 4 columns, 32 / 16
// gives 2 rows, so 8 tiles.
constexpr std::string_view kTileSet = R"({"type": "tileset", "tiledversion": "1.8.2", "version": "1.8",
  "name": "small_tiles", "image": "small_tiles.png", "imagewidth": 64, "imageheight": 32,
  "tilewidth": 16, "tileheight": 16, "columns": 4, "tilecount": 8, "margin": 0, "spacing": 0,
  "tiles": [{"id": 3, "properties": [{"name": "collides", "type": "bool", "value": false}]},
            {"id": 4, "type": "Coin"}]})";
constexpr std::string_view kLayers = R"({"layers": {"8": "Ground", "9": "Pickups", "10": "Player", "11": "Enemy"},
  "ignore": [["Player", "Pickups"]]})";

}  // namespace

void WriteGameFixtures(const FuzzDataRoot& data) {
    data.Write("prefabs/Coin.prefab.json", kCoin);
    data.Write("prefabs/enemies/Bat.prefab.json", kBat);
    data.Write("prefabs/Variant.prefab.json", kVariant);
    data.Write("prefabs/Loop.prefab.json", kLoop);
    // The text stops after a key, so this file exists but cannot be parsed, unlike a missing one.
    data.Write("prefabs/Broken.prefab.json", "{\"name\": ");
    data.Write("sprites/bat.json", kSheet);
    data.Write("sprites/bat.png", PngHeader(128, 16));
    data.Write("levels/small_tiles.png", PngHeader(64, 32));
    data.Write("animations/bat.json", kController);
    data.Write("audio/sfx/jump.wav", TinyWav());
    data.Write("levels/small_tiles.tsj", kTileSet);
    data.Write("physics/layers.json", kLayers);
}

}  // namespace ember::fuzz
