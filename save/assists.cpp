/*
 * Reads the stored assist settings into one value, bringing the game speed into its allowed range.
 */
#include "save/assists.hpp"

#include <algorithm>
#include <cmath>

#include "platform/store/store.hpp"
#include "save/store_keys.hpp"

namespace ember {

Assists Assists::Read(const Store& store) {
    Assists assists;
    const float speed = store.GetFloat(keys::kAssistSpeed, 1);
    // NaN would pass through std::clamp unchanged, so finiteness is tested first; a stored 2
    // becomes 1.
    assists.gameSpeed = std::isfinite(speed) ? std::clamp(speed, kSlowestSpeed, 1.f) : 1.f;
    assists.unlimitedRespawns = store.GetInt(keys::kAssistRespawns) == 1;
    assists.calmScreen = store.GetInt(keys::kAssistCalm) == 1;
    return assists;
}

std::string Assists::NoteId() const { return AnyOn() ? "result.assisted" : std::string(); }

}  // namespace ember
