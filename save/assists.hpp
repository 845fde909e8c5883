#pragma once
#include <string>

namespace ember {

class Store;

/// The assist options of the settings screen. All off, none of them changes a number of the game:
/// runs without them play exactly as before.
struct Assists {
    static constexpr float kSlowestSpeed = 0.5f;
    /// Camera shakes keep this share of their strength with the calm screen on.
    static constexpr float kCalmShake = 0.25f;

    float gameSpeed = 1;             ///< 0.5 to 1 of the normal speed
    bool unlimitedRespawns = false;  ///< checkpoints never run out
    bool calmScreen = false;         ///< weaker screen shake, no flashing when hurt

    bool AnyOn() const { return gameSpeed < 1 || unlimitedRespawns || calmScreen; }
    /// The text id of what the result dialog's title says ("Level complete, with assists"); empty
    /// when none is on.
    std::string NoteId() const;

    /// The stored choices (missing keys: off).
    static Assists Read(const Store& store);
};

}  // namespace ember
